// The layout arithmetic: pane rectangles, status part edges and dialog centring.
#include "app/layout_math.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct LayoutCase {
  int W, H, status, toolbar;
  bool list, passage, notes, bar;
  PaneRect vl, pa, no;
};

constexpr PaneRect Off{0, 0, 0, 0, false};

// T = toolbar + 2 when shown; A = H - S - T; split = trunc(A * 0.55f).
const LayoutCase LayoutCases[] = {
    // clang-format off
    // all shown: T 28, A 432, split 237
    {640, 480, 20, 26, true, true, true, true, {0, 28, 320, 237, true}, {320, 28, 320, 237, true}, {0, 265, 640, 195, true}},
    // odd width: the passage gets the wider half
    {641, 479, 20, 26, true, true, true, true, {0, 28, 320, 237, true}, {320, 28, 321, 237, true}, {0, 265, 641, 194, true}},
    // toolbar off: panes start at the top; A 460, split 253
    {640, 480, 20, 26, true, true, true, false, {0, 0, 320, 253, true}, {320, 0, 320, 253, true}, {0, 253, 640, 207, true}},
    // only the notes: they fill the whole area under the toolbar
    {640, 480, 20, 26, false, false, true, true, Off, Off, {0, 28, 640, 432, true}},
    // no notes: the upper band takes the whole height
    {801, 600, 22, 24, true, true, false, true, {0, 26, 400, 552, true}, {400, 26, 401, 552, true}, Off},
    // only the passage: full width from the left edge
    {640, 480, 20, 26, false, true, false, true, Off, {0, 28, 640, 432, true}, Off},
    // verse list and notes: the list takes the full width of the upper band
    {640, 480, 20, 26, true, false, true, true, {0, 28, 640, 237, true}, Off, {0, 265, 640, 195, true}},
    // everything hidden
    {640, 480, 20, 26, false, false, false, true, Off, Off, Off},
    // a window smaller than its bars: no negative sizes
    {30, 20, 20, 26, true, true, true, true, {0, 28, 15, 0, true}, {15, 28, 15, 0, true}, {0, 13, 30, 0, true}},
    // clang-format on
};

void ExpectPane(const PaneRect& got, const PaneRect& want, const char* name, int row) {
  EXPECT_EQ(got.shown, want.shown) << name << " row " << row;
  if (!want.shown) return;
  EXPECT_EQ(got.x, want.x) << name << " row " << row;
  EXPECT_EQ(got.y, want.y) << name << " row " << row;
  EXPECT_EQ(got.width, want.width) << name << " row " << row;
  EXPECT_EQ(got.height, want.height) << name << " row " << row;
}

TEST(LayoutMath, PanesFollowTheFractionsAndFlags) {
  int row = 0;
  for (const LayoutCase& c : LayoutCases) {
    const LayoutResult r = ComputeLayout(
        LayoutInput{c.W, c.H, c.status, c.toolbar, c.list, c.passage, c.notes, c.bar});
    ExpectPane(r.verseList, c.vl, "verse list", row);
    ExpectPane(r.passage, c.pa, "passage", row);
    ExpectPane(r.notes, c.no, "notes", row);
    ++row;
  }
}

TEST(LayoutMath, StatusEdgesTruncateTowardZero) {
  // The right edges of the parts before the range's, which runs to the border.
  using Edges = std::array<int, StatusPartRange>;
  struct Row {
    int w;
    Edges edges;
  };
  const Row rows[] = {
      {640, {145, 287, 352, 494}},
      {1000, {227, 449, 550, 772}},
      {333, {75, 148, 183, 257}},
      {0, {0, -1, 0, 0}},  // (0 - 1) * 0.57 truncates to 0
  };
  for (const Row& r : rows) {
    Edges e{};
    ComputeStatusEdges(r.w, e.data());
    EXPECT_EQ(e, r.edges) << r.w;
  }
}

// Parts that need more room than the fractions give take it from the parts on their
// left; the summary keeps the rest, never less than nothing.
TEST(LayoutMath, StatusPartsMakeRoomForTheirTexts) {
  struct Row {
    int w;
    int need[StatusPartCount];
    int e0, e1, e2, e3;
  };
  const Row rows[] = {
      {640, {0, 60, 60, 60, 120}, 145, 287, 352, 494},     // room enough: as the fractions
      {640, {0, 60, 60, 60, 200}, 145, 287, 352, 440},     // the range's part grows leftwards
      {640, {0, 100, 100, 100, 200}, 140, 240, 340, 440},  // every part pushes the next
      {640, {0, 300, 300, 300, 300}, 0, 0, 40, 340},       // more than the width
      {800, {0, 95, 95, 95, 195}, 181, 345, 440, 605},     // a 16 point font at 800 pixels
  };
  for (const Row& r : rows) {
    int e[StatusPartRange];
    ComputeStatusEdges(r.w, e);
    FitStatusEdges(r.w, r.need, e);
    EXPECT_EQ(e[0], r.e0) << r.w << " " << r.need[4];
    EXPECT_EQ(e[1], r.e1) << r.w << " " << r.need[4];
    EXPECT_EQ(e[2], r.e2) << r.w << " " << r.need[4];
    EXPECT_EQ(e[3], r.e3) << r.w << " " << r.need[4];
  }
}

TEST(LayoutMath, DialogsCentreAndStayOnTheScreen) {
  struct Row {
    int w, h, left, top, width, height, x, y;
  };
  // screen 1920 x 1080
  const Row rows[] = {
      {200, 100, 100, 100, 800, 600, 400, 320},    // centred, upper nine tenths
      {200, 100, 1800, 100, 800, 600, 1720, 320},  // past the right edge
      {200, 100, -500, 100, 100, 600, 0, 320},     // left of the screen
      {200, 100, 100, 1000, 800, 600, 400, 980},   // past the bottom edge
      {200, 100, 100, -300, 800, 100, 400, 0},     // above the screen
      {200, 100, 1000, 100, 101, 600, 951, 320},   // (101 - 200) / 2 rounds toward zero
      {2000, 100, 0, 100, 1920, 600, 0, 320},      // wider than the screen: left test first
  };
  for (const Row& r : rows) {
    const DialogPlace p =
        ComputeCenteredPlace(r.w, r.h, r.left, r.top, r.width, r.height, 1920, 1080);
    EXPECT_EQ(p.x, r.x) << r.left << "," << r.top;
    EXPECT_EQ(p.y, r.y) << r.left << "," << r.top;
  }
}

}  // namespace
