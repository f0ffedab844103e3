#pragma once
// The verse a command acts on in the passage window or the verse list: the verse of
// the selection's anchor when that pane owns a selection lying within what it shows,
// otherwise the pane's top verse or entry.

int PassageTargetVerse();
// The verse of the verse list's target entry; call only while the list has entries.
int VerseListTargetVerse();
