#pragma once
// Test seams of the layer: the recording device context, fixed font metrics,
// scripted answers for message boxes and common dialogs, a driver for the next
// modal dialog, the in-memory clipboard, per-test folders, and helpers that start
// the application offscreen, pump events, send input and grab windows.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace plat::testing {

// Starts the application once per process with QT_QPA_PLATFORM defaulted to
// "offscreen" and turns test mode on: message boxes and common dialogs answer from
// their scripts and never wait for a user, the clipboard lives in memory.
void StartTestApplication();
// Forgets every script, record and driver, restores real metrics and lifts the
// core's test switches (allocation and file-call filters, the test date).
void ResetSeams();

// --- Recording device context: every PutText of every context while on.
struct DrawnText {
  int x = 0, y = 0;
  std::string text;  // cp1252
  FontSpec font;
  Colour textColour = 0;
  Colour backColour = 0;
  bool opaque = false;
  bool printer = false;  // drawn into a printer context
};
void StartRecording();
void StopRecording();
const std::vector<DrawnText>& RecordedTexts();
void ClearRecording();

// --- Fixed metrics: every font measures charWidth per byte, cell height `height`
// (ascent = height - descent), whatever its face or size; 0 restores real fonts.
void UseFixedMetrics(int charWidth, int height, int descent = 0);

// --- The application font, as a desktop's settings would give it (face, points);
// nullopt gives back the font Qt chooses without such settings, as ResetSeams does.
void UseApplicationFont(std::optional<std::pair<std::string, int>> faceAndPoints);

// --- Message boxes: answers are taken in order; with none left the box answers
// its first button (Ok, Yes or Retry). Every box is recorded.
struct ShownMessage {
  std::string text;     // cp1252
  std::string caption;  // "Error" when none was given
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  bool hadOwner = false;
};
void ScriptMessageAnswers(std::vector<int> answers);
const std::vector<ShownMessage>& ShownMessages();

// --- Common dialogs: one answer per call, in order; nullopt means Cancel, and with
// no answer left the dialog is cancelled. The kind of each dialog shown is recorded.
enum class CommonDialog : int { Font, Colour, SaveFile, Print, PageSetup };
void ScriptFontAnswer(std::optional<FontSpec> answer);
void ScriptColourAnswer(std::optional<Colour> answer);
void ScriptSaveFileAnswer(std::optional<std::string> cp1252Name);
// OK prints into this PDF file.
void ScriptPrintAnswer(std::optional<std::string> pdfPath);
struct Margins {
  int left = 1000, top = 1000, right = 1000, bottom = 1000;
};
void ScriptPageSetupAnswer(std::optional<Margins> answer);
const std::vector<CommonDialog>& ShownCommonDialogs();

// --- Printing: from the nth page of a document on (1-based), starting a page fails
// as a printer out of order would; 0 lets every page start.
void FailPagesFrom(int nth);

// --- Modal dialogs: each driver is called once, in order, with the next modal
// dialog after its InitDialog; it may fill items and press buttons. A dialog still
// open after its driver (or without one) ends with AnswerCancel (2). The names of
// the dialogs run are recorded.
using DialogDriver = std::function<void(Window dialog)>;
void DriveNextDialog(DialogDriver driver);
const std::vector<std::string>& RunDialogNames();
// Presses the button with this ID as a click would.
void PressButton(Window dialog, int id);
// True once the dialog was ended (EndDialog), while its driver still holds it.
bool DialogEnded(Window dialog);

// --- Pop-up menus: TrackPopup records the rows of the menu it was given and
// chooses the scripted ID (0: dismissed; an ID not enabled in it: dismissed too).
struct PopupRow {
  int id = 0;  // 0 for separators and pop-ups
  std::string text;
  bool greyed = false;
  bool checked = false;
  int depth = 0;  // 0 for the menu's own rows, 1 inside its pop-ups, ...
};
void ScriptPopupChoice(int id);
const std::vector<PopupRow>& LastPopupRows();

// --- Clipboard: in test mode it is in memory; a forced failure makes it refuse to open.
void FailClipboard(bool fail);

// --- Folders: a fresh working folder (made current) and profile folder, removed
// with their contents at the end of the object's life.
class TestFolders {
 public:
  TestFolders();
  ~TestFolders();
  TestFolders(const TestFolders&) = delete;
  TestFolders& operator=(const TestFolders&) = delete;
  const std::string& work() const { return work_; }
  const std::string& profile() const { return profile_; }

 private:
  std::string root_;
  std::string work_;
  std::string profile_;
  std::string previous_;
};

// --- Input and output.
// Handles every waiting event and posted message.
void PumpEvents();
// Sends a key press and release to a window as the keyboard would, so the
// accelerators see it first.
void SendKey(Window w, int key, int modifiers = ModNone);
// Puts UTF-8 text into a dialog's text field as a user types it, characters that
// cp1252 lacks included; nothing for another kind of item.
void TypeItemTextUtf8(Window dialog, int id, std::string_view utf8);
void SendChar(Window w, char cp1252);
enum class Button : int { Left, Right, Back, Forward };
void Click(Window w, int x, int y, Button b = Button::Left);
void DoubleClick(Window w, int x, int y);
// Chooses a menu item of a window's menu bar as a click would: a greyed item does nothing.
bool ChooseMenuItem(Window w, int id);

// --- Hover tips: HoverAt rests the mouse on a client point of a class window as
// the desktop's tooltip delay ends and returns the tip then shown (UTF-8), "" for
// none; MoveMouseTo moves it there without a button; ShownHoverTip is the tip
// shown now, "" when none is.
std::string HoverAt(Window w, int x, int y);
void MoveMouseTo(Window w, int x, int y);
std::string ShownHoverTip();

// --- Screen readers: what the accessibility interface of a window's widget reports,
// with its children, as a reader walks it (accessibility_testing.cpp).
struct AccessibleNode {
  std::string role;  // "status bar", "label", "push button", "check box", "text", "list",
                     // "list item", "separator", or the role's number
  std::string name;  // cp1252
  std::string text;  // the text interface's whole text, when it has one
  int selStart = 0, selEnd = 0;  // its selection; equal when none
  bool checked = false;
  std::vector<AccessibleNode> children;
};
AccessibleNode AccessibleTreeOf(Window w);

}  // namespace plat::testing
