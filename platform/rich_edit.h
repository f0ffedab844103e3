#pragma once
// The rich-edit control, plain text only. Positions are byte offsets into the
// cp1252 text with each line break counted as the two bytes CR LF, so that they
// index the text as RichText returns it.
#include <string>
#include <string_view>

#include "platform/dc.h"
#include "platform/messages.h"

namespace plat {

// Rich-edit style bits, beside the window Style bits.
enum RichStyle : unsigned {
  RichReadOnly = 1u << 16,
  RichMultiLine = 1u << 17,
  RichAutoVScroll = 1u << 18,
  RichWantReturn = 1u << 19,  // Enter inserts a line break
};

// Creates a rich edit child; it reports selection changes to its parent through
// Notify(SelectionNotice) once SetSelectionEvents is on.
Window MakeRichEdit(Window parent, int id, unsigned style);
void SetSelectionEvents(Window edit, bool on);

// Sets the text: "\r\n", "\n" and "\r" each become one line break.
void RichSetText(Window edit, std::string_view cp1252);
// The text with every line break as CR LF, at most maxBytes bytes (-1: all).
std::string RichText(Window edit, int maxBytes = -1);
int RichLength(Window edit);  // in bytes, line breaks counted twice

struct TextRange {
  int first = 0;
  int end = 0;  // one past the last selected byte; first == end for a caret
};
TextRange RichSelection(Window edit);
// Selects [first, end); a position inside a CR LF pair moves to the pair's start.
void RichSetSelection(Window edit, int first, int end);
void RichScrollToCaret(Window edit);
void RichSetFont(Window edit, Font f);

// Clipboard requests; each does nothing when it cannot apply.
void RichCut(Window edit);
void RichCopy(Window edit);
void RichPaste(Window edit);
bool RichCanPaste(Window edit);

}  // namespace plat
