#pragma once
// The layout walk of the passage window. One walk over the text stream from the
// top verse serves painting, measuring a page (to find its last visible verse) and
// hit testing a point, through a small measuring and drawing seam, so that the
// three passes cannot drift apart and tests can run it with fixed metrics.
#include <vector>

#include "strongs/strongs_data.h"
#include "views/selection.h"

// Number: the small font of the Strong's numbers, drawn at the line's top so that
// they stand raised beside the text.
enum class RunFont { Regular, Bold, Italic, Number };

// What the walk needs of a device context.
class PassageSurface {
 public:
  virtual ~PassageSurface() = default;
  // Width in pixels of length bytes of text in a font.
  virtual int TextWidth(RunFont font, const char* text, int length) = 0;
  // Character-cell height of the bold font.
  virtual int LineHeight() = 0;
  // Draws a run with its top left corner at (x, y), opaque, in the normal colours
  // or, when selected, in the two swapped.
  virtual void DrawRun(RunFont font, int x, int y, const char* text, int length, bool selected) = 0;
};

enum class WalkPass { Paint, Measure, HitTest };

// What the measuring walks of one page-up search share (FindPageUpTop). From a
// verse that begins a line whatever came before it (a new chapter, a paragraph,
// or any verse with one verse per line), the layout no longer depends on the top
// verse, only its place on the page does. The first walk that reaches such a verse
// records the rest of its page from there; a walk from an earlier top that reaches
// the same verse takes its page's end from the record instead of laying it out.
struct PageTailStep {
  int y;      // the walk's line top, from the line of the tail verse's label
  int verse;  // the verse that became the last visible one there
};
struct PageTail {
  int verse = -1;  // the verse the record starts at; -1 before one is recorded
  std::vector<PageTailStep> steps;
};

struct PassageWalk {
  WalkPass pass = WalkPass::Measure;
  int topVerse = 0;
  int width = 0;  // client area
  int height = 0;
  int paragraphFormat = 0;
  int italics = 0;
  bool (*hasNote)(int verse) = nullptr;  // null: no verse has a note
  bool showSelection = false;            // paint: a passage selection is shown
  TextPosition selStart = NoPosition;    // in reading order
  TextPosition selEnd = NoPosition;
  int pointX = 0;  // hit test
  int pointY = 0;
  // Measuring for page up: the walk may stop as soon as its last visible verse is
  // past this one, since the search only asks whether the page ends before, at or
  // after it. -1 walks the whole page.
  int stopPastVerse = -1;
  // Measuring for page up: the record the search's walks share, or null.
  PageTail* tail = nullptr;
  // The Strong's numbers: the spans of a verse (VerseSpans, strongs_data.h), each
  // span's number shown after it in the Number font; null shows none.
  SpanRun (*verseSpans)(int verse) = nullptr;
};

struct PassageWalkResult {
  int lineHeight = 0;
  int lastVisibleVerse = 0;  // with the end rule: never the top verse below 31101
  bool hit = false;          // hit test: a label or word was found
  TextPosition position = NoPosition;
  // Hit test: the point lies on the word's own letters (not on the space after it,
  // nor beside a line's end), and their box, one line high.
  bool onLetters = false;
  int lettersLeft = 0, lettersTop = 0, lettersRight = 0;
};

PassageWalkResult WalkPassage(const PassageWalk& walk, PassageSurface& surface);

// The label of a verse: full reference for the top verse, its number for later
// ones, with the note mark and the paragraph indent. Returns true when the label
// takes the place of a paragraph mark at the start of the text.
bool FormatVerseLabel(int verse, bool top, int paragraphFormat, bool note, char* out, int size);

// Page up from oldTop, whose page ends at lastVisible: the earliest top verse whose
// page ends exactly at oldTop, measured with page (its pass and top are replaced),
// else the first top whose page ends before it. Returns oldTop at verse 0; writes
// the last visible verse of the returned top's page to *newLastVisible.
int FindPageUpTop(int oldTop, int lastVisible, const PassageWalk& page, PassageSurface& surface,
                  int* newLastVisible);
