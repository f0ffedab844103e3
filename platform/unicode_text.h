#pragma once
// Text beyond Windows-1252 (Hebrew, Greek, their transliterations) for the few
// places that show it: labels and buttons, list items, a rich edit and the
// clipboard, all as UTF-8; and the font and direction a control draws it in.
#include <string>
#include <string_view>

#include "platform/dc.h"
#include "platform/messages.h"

namespace plat {

// The UTF-8 text of a label, button, text field, combo box, group box or
// top-level window's title, as SetWindowText sets it (a rich edit's: RichSetTextUtf8).
void SetWindowTextUtf8(Window w, std::string_view utf8);
// That text back as UTF-8 (a rich edit's with "\n" line breaks); empty for others.
std::string WindowTextUtf8(Window w);

// Appends a UTF-8 item to a list box; returns its index, -1 for no list box.
int ListAddUtf8(Window list, std::string_view utf8);
// An item as UTF-8; empty when out of range.
std::string ListItemUtf8(Window list, int index);

// Sets a rich edit's text from UTF-8 ("\r\n", "\n" and "\r" each one line break).
// Such an edit copies its selection as UTF-8 with CR LF line ends (RichCopy).
void RichSetTextUtf8(Window edit, std::string_view utf8);

// Replaces the clipboard with UTF-8 text; false when it cannot be opened.
bool ClipboardPutUtf8(std::string_view utf8);
// The clipboard's text as UTF-8; false when it holds none or cannot be opened.
bool ClipboardGetUtf8(std::string& utf8);

// Draws a control's text in a font, which stays the caller's (it must outlive
// the control or be replaced first).
void SetControlFont(Window control, Font f);
// Lays a control's text out right to left and aligns it to the right (Hebrew),
// or back to left to right.
void SetRightToLeft(Window control, bool rightToLeft);

}  // namespace plat
