#include "views/selection.h"

SelectionPane SelectionOwner = SelectNone;
TextPosition SelectionAnchor = NoPosition;
TextPosition SelectionEnd = NoPosition;
bool DragSelecting = false;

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
