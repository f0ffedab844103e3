// Reading the selection shared by the passage, the verse list and the notes pane.
#include "views/selection.h"

// Writes the anchor and the end in reading order; a drag upwards has its anchor
// later than its end, and every reader of the selection wants start first.
void OrderedSelection(TextPosition* start, TextPosition* end) {
  if (PositionBefore(SelectionEnd, SelectionAnchor)) {
    *start = SelectionEnd;
    *end = SelectionAnchor;
  } else {
    *start = SelectionAnchor;
    *end = SelectionEnd;
  }
}
