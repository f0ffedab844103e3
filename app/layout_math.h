#pragma once
// The arithmetic of the main window's layout, apart from any window, so that the
// fractions and truncations can be checked on their own.
#include "res/window_ids.h"

struct PaneRect {
  int x, y, width, height;
  bool shown;
};

struct LayoutInput {
  int clientWidth, clientHeight;
  int statusHeight;   // the status bar's client height
  int toolbarHeight;  // the toolbar's client height
  bool verseListShown, passageShown, notesShown, toolbarShown;
};

struct LayoutResult {
  int top;  // T: where the panes start
  PaneRect verseList, passage, notes;
};

LayoutResult ComputeLayout(const LayoutInput& in);

// Right edges of the status parts before the range's for a status bar of client
// width w.
void ComputeStatusEdges(int w, int edges[StatusPartRange]);
// Moves those edges left where the parts after the summary need more room for their
// texts than the fractions give them (need[part], in pixels); the summary keeps what
// is left.
void FitStatusEdges(int w, const int need[StatusPartCount], int edges[StatusPartRange]);

struct DialogPlace {
  int x, y;
};
// Where a dialog of outer size w x h goes when centred on the reference rectangle
// and kept on a screen of screenWidth x screenHeight.
DialogPlace ComputeCenteredPlace(int w, int h, int refLeft, int refTop, int refWidth, int refHeight,
                                 int screenWidth, int screenHeight);
