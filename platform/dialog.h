#pragma once
// Dialogs from templates held as data: controls with IDs, kinds, texts and
// positions in dialog units; modal and modeless dialogs with a dialog procedure;
// item access by control ID; message boxes.
#include <span>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/messages.h"

namespace plat {

struct DialogItem {
  ControlKind kind = ControlKind::Label;
  int id = -1;
  const char* text = "";                    // cp1252; labels use "&" for the mnemonic
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  unsigned style = StyleChild | StyleVisible;
  const char* const* picture = nullptr;  // Picture items: XPM
};

// Dialog style bits.
enum DialogStyle : unsigned {
  DialogCaption = 1u << 0,
  DialogSystemMenu = 1u << 1,
  DialogModalFrame = 1u << 2,
  DialogTopmost = 1u << 3,
  DialogCentreOnScreen = 1u << 4,
  // The user can drag the dialog larger; the template's size is its smallest, and
  // the dialog procedure places its items on Size (PlaceAnchoredItems).
  DialogResizable = 1u << 5,
};

struct DialogTemplate {
  const char* name = "";      // resource name, e.g. "GotoVerse"
  const char* caption = "";   // cp1252
  int width = 0, height = 0;  // dialog units
  int fontPoints = 10;
  const char* fontFace = "MS Serif";
  unsigned style = DialogCaption | DialogSystemMenu | DialogModalFrame;
  std::span<const DialogItem> items;
};

// Runs a modal dialog owned by owner (disabled meanwhile); InitDialog carries
// initParam. Returns the EndDialog result, -1 when the dialog cannot be made.
int RunModalDialog(const DialogTemplate& t, Window owner, WindowProc proc, Param initParam = 0);
// Creates a modeless dialog, visible at once; null when it cannot be made.
Window OpenModelessDialog(const DialogTemplate& t, Window owner, WindowProc proc,
                          Param initParam = 0);
// Ends a modal dialog with a result, or destroys a modeless one.
void EndDialog(Window dialog, int result);
// Converts a dialog-unit rectangle to pixels for this template's font.
Rect DialogUnitsToPixels(const DialogTemplate& t, const Rect& units);
// Starts measuring the template's font on a thread of its own, so that a dialog
// made a little later does not wait for the font to load; DialogUnitsToPixels
// waits for the measure when it comes first.
void PrepareDialogUnits(const DialogTemplate& t);

// How an item of a resizable dialog follows the dialog's growth beyond its
// template size: each edge moves by this percentage of the growth across (left,
// right) or down (top, bottom). 0 keeps an edge in place, 100 keeps it at its
// distance from the right or bottom side; equal shares keep the item's size.
struct ItemAnchor {
  int id = -1;
  int left = 0, top = 0, right = 0, bottom = 0;
  Rect units{};  // dialog units, for an item the template does not hold (a rich edit)
};
// Places each anchored item of the dialog at its template place moved by its
// edges' shares of the client area's growth beyond the template's size (none
// below it). Items that do not move their edges by the same share at a shared
// edge never overlap, as every share is rounded down alike.
void PlaceAnchoredItems(Window dialog, const DialogTemplate& t,
                        std::span<const ItemAnchor> anchors);

Window DialogItemWindow(Window dialog, int id);
void SetItemText(Window dialog, int id, std::string_view cp1252);
// The item's text cut to maxBytes - 1 bytes, as a fixed buffer would hold it.
std::string ItemText(Window dialog, int id, int maxBytes);
// False when the item is a text field whose text holds a character that cp1252 has
// no byte for, which ItemText gives as "?".
bool ItemTextFitsCp1252(Window dialog, int id);
void CheckItem(Window dialog, int id, bool checked);
bool IsItemChecked(Window dialog, int id);

enum class MessageIcon : int { None, Stop, Information, Question, Exclamation };
enum class MessageButtons : int { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
// AnswerHelp is also the ID of a dialog's Help button, which F1 presses.
enum Answer : int {
  AnswerOk = 1,
  AnswerCancel = 2,
  AnswerRetry = 4,
  AnswerYes = 6,
  AnswerNo = 7,
  AnswerHelp = 9
};

// Shows a message box and returns the Answer pressed. A null caption gives "Error".
int ShowMessage(Window owner, std::string_view cp1252Text, const char* caption, MessageIcon icon,
                MessageButtons buttons = MessageButtons::Ok);

}  // namespace plat
