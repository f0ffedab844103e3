#pragma once
// The layout walk of the verse list. One walk over the entries from the top entry
// serves painting, measuring a page (for page up) and hit testing a point, through
// a small measuring and drawing seam, so that the three passes cannot drift apart
// and tests can run it with fixed metrics. It knows no window and no device.
#include "views/selection.h"

enum class ListFont { Regular, Bold, Italic, BoldItalic };
// How a run is coloured: the window colours, the two swapped for the selection, or
// the key-highlight colour on the window colour for a key word.
enum class ListInk { Normal, Selected, Key };

// What the walk needs of a device context.
class VerseListSurface {
 public:
  virtual ~VerseListSurface() = default;
  // Width in pixels of length bytes of text in a font.
  virtual int TextWidth(ListFont font, const char* text, int length) = 0;
  // Character-cell height of the bold font: the height of every line.
  virtual int LineHeight() = 0;
  // Draws a run opaque with its top left corner at (x, y).
  virtual void DrawRun(ListFont font, ListInk ink, int x, int y, const char* text, int length) = 0;
  // Painting starts the label of the entry at this list position.
  virtual void BeginEntry(int position) { (void)position; }
};

enum class ListPass { Paint, Measure, HitTest };

struct VerseListWalk {
  ListPass pass = ListPass::Measure;
  const int* list = nullptr;  // verse indexes ended by -1
  int count = 0;              // entries in list
  int top = 0;                // list position at the top
  int width = 0;              // client area
  int height = 0;
  int italics = 0;                       // 0 italic runs, 1 brackets, 2 neither
  bool (*hasNote)(int verse) = nullptr;  // null: no verse has a note
  bool showSelection = false;            // paint: a verse-list selection is shown
  TextPosition selStart = NoPosition;    // in reading order
  TextPosition selEnd = NoPosition;
  int pointX = 0;  // hit test
  int pointY = 0;
  // Measuring for page up may stop once the page reaches past this position; -1
  // walks the whole page.
  int stopPastItem = -1;
};

struct VerseListWalkResult {
  int lineHeight = 0;
  int lastVisibleItem = 0;  // with the end rule
  bool hit = false;         // hit test: a label or word was found
  TextPosition position = NoPosition;
};

VerseListWalkResult WalkVerseList(const VerseListWalk& walk, VerseListSurface& surface);

// The label of an entry: "*%s %d:%d " with a note, else "%s %d:%d ", abbreviated.
void FormatListLabel(int verse, bool note, char* out, int size);

// Page up over list positions from oldTop, whose page ends at lastVisible, with the
// page's settings (pass and top are replaced). Writes the new page's last visible
// entry to *newLastVisible and returns the new top.
int FindListPageUpTop(int oldTop, int lastVisible, const VerseListWalk& page,
                      VerseListSurface& surface, int* newLastVisible);
