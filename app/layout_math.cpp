// The arithmetic of the main window's layout and of dialog centring.
#include "app/layout_math.h"

#include <algorithm>

namespace {

// Both layout fractions are single-precision constants: the products are made in
// float and truncated toward zero, which decides the odd pixel at some sizes.
constexpr float PassageFraction = 0.5f;
constexpr float UpperBandFraction = 0.55f;

// value x fraction in single precision, truncated toward zero.
int TruncFloat(int value, float fraction) {
  return static_cast<int>(static_cast<float>(value) * fraction);
}

// A pane whose computed size is negative (a window smaller than its bars) is
// placed with size 0 instead, so no control is ever handed a negative size.
PaneRect Pane(int x, int y, int width, int height, bool shown) {
  return PaneRect{x, y, width < 0 ? 0 : width, height < 0 ? 0 : height, shown};
}

}  // namespace

// Places the three panes for a client area of W x H: the verse list and the passage
// share the upper band side by side (the passage starting at half the width), the
// notes pane takes the rest below. Hidden panes come back with shown == false and
// their other fields zero.
LayoutResult ComputeLayout(const LayoutInput& in) {
  const int W = in.clientWidth;
  const int T = in.toolbarShown ? in.toolbarHeight + 2 : 0;
  const int A = in.clientHeight - in.statusHeight - T;
  const int split = TruncFloat(A, UpperBandFraction);
  const int upperHeight = in.notesShown ? split : A;
  LayoutResult out{T, {}, {}, {}};
  if (in.verseListShown) {
    const int w = in.passageShown ? TruncFloat(W, PassageFraction) : W;
    out.verseList = Pane(0, T, w, upperHeight, true);
  }
  if (in.passageShown) {
    const int x = in.verseListShown ? TruncFloat(W, PassageFraction) : 0;
    out.passage = Pane(x, T, W - x, upperHeight, true);
  }
  if (in.notesShown) {
    const int y = (in.passageShown || in.verseListShown) ? split : 0;
    out.notes = Pane(0, T + y, W, A - y, true);
  }
  return out;
}

// Fills edges with the right edges of the summary, entry, note and passage parts; the
// range's part runs to the border. The products are made in double precision: 640
// gives 145, 287, 352, 494.
void ComputeStatusEdges(int w, int edges[StatusPartRange]) {
  const double d = w;
  edges[StatusPartSummary] = static_cast<int>((d * 0.4 - 1) * 0.57);
  edges[StatusPartEntry] = static_cast<int>(d * 0.45 - 1);
  edges[StatusPartNote] = static_cast<int>(d * 0.55);
  edges[StatusPartPassage] = static_cast<int>(d * 0.4 * 0.43 + d * 0.6);
}

// From the range's part leftwards, each part's left edge moves left until the part
// is need pixels wide, and stays where it is when the part is wide enough; no edge
// goes below 0, so when the texts need more than w the parts on the left shrink to
// nothing first. With room enough for every text the edges are unchanged, which
// they are at the default size and font.
void FitStatusEdges(int w, const int need[StatusPartCount], int edges[StatusPartRange]) {
  int right = w;
  for (int part = StatusPartRange; part > StatusPartSummary; --part) {
    edges[part - 1] = std::max(0, std::min(edges[part - 1], right - need[part]));
    right = edges[part - 1];
  }
}

// Centres horizontally on the reference rectangle and vertically within its upper
// nine tenths (divisions by two round toward zero), then keeps the dialog on the
// screen: a start left of or above the screen becomes 0 (tested first), a far edge
// past the screen's is moved back to meet it.
DialogPlace ComputeCenteredPlace(int w, int h, int refLeft, int refTop, int refWidth, int refHeight,
                                 int screenWidth, int screenHeight) {
  int x = refLeft + (refWidth - w) / 2;
  int y = refTop + (static_cast<int>(refHeight * 0.9) - h) / 2;
  if (x < 0) {
    x = 0;
  } else if (x + w > screenWidth) {
    x = screenWidth - w;
  }
  if (y < 0) {
    y = 0;
  } else if (y + h > screenHeight) {
    y = screenHeight - h;
  }
  return DialogPlace{x, y};
}
