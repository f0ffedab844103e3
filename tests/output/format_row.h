#pragma once
// The copy/save format options in one row of a test table, for the rendering tests
// and the tests of the running program alike.

// Label styles, place, line breaks, paragraph marks, brackets.
struct Format {
  int first, subsequent, location, lineBreaks, marks, brackets;
};
// Makes f the current format.
void Use(const Format& f);
