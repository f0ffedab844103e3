#pragma once
// Private to the layer's .cpp files: the object behind a window handle and the
// links between handles, Qt widgets and cp1252 text. Nothing outside platform/
// includes this file; Qt types are only named here, never included.
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/printing.h"

class QAccessibleInterface;
class QObject;
class QWidget;
class QString;
class QEvent;
class QKeyEvent;
class QScrollBar;
class QTabBar;
class QMenu;
class QPainter;
class QImage;
class QPrinter;
class QFont;
class QAction;
class QHelpEvent;

namespace plat {

enum class WindowKind : int { ClassWindow, Dialog, Control, Toolbar, StatusBar, Tabs, RichEdit };

struct ClassEntry;

// One window. Handles stay valid (alive = false) after the window is destroyed,
// so a stale handle is harmless; they are freed when the application stops.
struct WindowObject {
  QWidget* outer = nullptr;   // what PlaceWindow moves
  QWidget* client = nullptr;  // what paints, gets input and parents the children
  WindowKind kind = WindowKind::ClassWindow;
  WindowProc proc = nullptr;
  WindowProc builtin = nullptr;  // the control's own procedure, for subclassing
  Window parent = nullptr;
  int id = 0;
  bool alive = true;
  bool destroying = false;
  int dialogResult = 0;
  bool dialogEnded = false;
  bool modal = false;
  QScrollBar* scrollBar = nullptr;           // StyleVScroll windows
  WindowProc dialogProc = nullptr;           // dialogs: the program's dialog procedure
  void* loop = nullptr;                      // modal dialogs: the QEventLoop running them
  const ClassEntry* cls = nullptr;           // class windows
  ControlKind control = ControlKind::Label;  // Control windows
};

// Handle bookkeeping (window.cpp).
Window NewHandle(WindowKind kind, Window parent, int id);
void BindWidgets(Window w, QWidget* outer, QWidget* client);
// The handle of a widget, or of the nearest ancestor that has one; null for none.
Window HandleOfWidget(const QWidget* widget);
// Registers one more widget (a control's inner part) as belonging to a handle.
void AliasWidget(QWidget* widget, Window w);
QWidget* ClientOf(Window w);  // null for dead or null handles
QWidget* OuterOf(Window w);
// Frees every handle (StopApplication).
void FreeAllHandles();
// Makes a control send its mouse and key input through its procedure (subclassing).
void RouteInputThroughProc(Window w);
// The built-in procedure of controls.
Result ControlProc(Window w, Message m, Param first, Param second);
// Sends Command(PackWords(id, code), control) to the control's parent.
void NotifyParentCommand(Window control, CommandCode code);

// cp1252 text at the Qt edge (window.cpp).
QString ToQt(std::string_view cp1252);
std::string FromQt(const QString& text);
// The text SetWindowText and WindowText give and read, rich edits aside: a
// top-level window's or dialog's title, a button's, label's, line edit's,
// combo box's or group box's text (controls.cpp); nothing or empty for others.
void SetQtText(Window w, const QString& text);
QString QtText(Window w);

// Tells the windows about a focus change (window.cpp; wired by application.cpp).
void DeliverFocusChange(QWidget* old, QWidget* now);
// After the layer itself closed a menu opened from the keyboard, gives the keyboard
// back from the menu bar to the widget that had it before (window.cpp).
void ReturnFocusFromMenuBar();

// Test mode (testing.cpp): true once StartTestApplication ran.
bool TestModeOn();

// The message-loop key filter decides about accelerators (application.cpp).
void InstallKeyFilter();
// The font the user's desktop gives the application, when it names one (application.cpp).
bool UsersApplicationFont(QFont* font);
// True when a text field or editor keeps this key for itself (field_keys.cpp).
bool TextFieldTakesKey(const QWidget* widget, const QKeyEvent* e);

}  // namespace plat

namespace plat {

// Builds the frame and client widgets of a class window or dialog (window_widgets.cpp).
// parentClient is the parent's client widget or null for a top-level window.
void BuildFrameWidgets(Window w, unsigned style, QWidget* parentClient, bool dialog);
// Attaches a menu bar widget to a top-level frame (window_widgets.cpp).
void AttachMenuWidget(Window w, QWidget* menuBar);
// The widget that paints right now inside a Paint message, or null (window_widgets.cpp).
QWidget* PaintingWidget();
// Answers the tooltip event of a class window's client with the tip its procedure
// gives for the point, or hides any tip (hover_tip.cpp).
void AnswerHoverTip(Window w, QWidget* client, QHelpEvent* e);
// Screen-reader interfaces of class windows (accessibility.cpp): the factory, once
// per process, and a window's own interface as soon as its widgets are bound.
void InstallAccessibleFactory();
void AdoptAccessibleClient(Window w);
void AdoptRichEditFace(Window w);  // a rich edit's face with real character places
// Toolbar buttons carry their command in this property; AdoptToolButton gives them
// the interface that names them by their tips.
constexpr const char* ToolCommandProperty = "quillCommand";
void AdoptToolButton(QWidget* button);
// The links of the help text for screen readers (help_links.cpp): the interface of
// the text's viewport (null for any other object), its adoption once the help
// window is built, and the new links of each topic shown.
QAccessibleInterface* MakeHelpTextFace(QObject* object);
// The tab rows of tab controls carry this property (tab_faces.cpp): their interface
// (null for any other object) and its adoption once the row carries it.
constexpr const char* TabRowProperty = "quillTabRow";
QAccessibleInterface* MakeTabRowFace(QObject* object);
void AdoptTabRow(QTabBar* bar);
void AdoptHelpText();
void HelpTextShown();
// The pop-up menu TrackPopup shows for a window, for screen readers; null when it closed.
void SetTrackedPopup(Window owner, QWidget* menu);

}  // namespace plat

namespace plat {
// Deletes the widgets of menus never attached and forgets all menus (menu.cpp).
void FreeAllMenus();
// Waits for the template fonts still being measured and forgets every measure
// (dialog.cpp).
void ForgetDialogUnits();
// In test mode: records the pop-up's rows and returns the scripted choice (testing.cpp).
QAction* ScriptedPopupChoice(QMenu* popup);
}  // namespace plat

namespace plat {

enum class DcKind : int { Paint, Measure, Image, Print };

// A device context: a painter on a widget, an image or a printer (dc.cpp,
// printing.cpp).
struct DcObject {
  DcKind kind = DcKind::Measure;
  QPainter* painter = nullptr;  // owned; null when nothing can be drawn
  QImage* image = nullptr;      // owned by Image and Measure contexts
  QPrinter* printer = nullptr;  // Print contexts: the kept choice's printer
  Font font = nullptr;          // selected, or null for the default font
  Colour text = 0;
  Colour back = 0xFFFFFF;
  BackMode mode = BackMode::Opaque;
  AbortProc abort = nullptr;
  bool documentOpen = false;
  bool pageOpen = false;
  int pagesStarted = 0;
  std::string outputFile;
  bool outputWriteFailed = false;  // a write of the printout's file was refused
};

// The QFont of a font handle, or the default font for null (dc.cpp).
const QFont& QtFontOf(Font f);
// Frees the painter and owned image of a context, not the object (dc.cpp).
void EndDcPainting(Dc dc);

// Test seams read by the drawing code (testing.cpp).
struct FixedMetrics {
  int charWidth = 0;
  int height = 0;
  int descent = 0;
};
// The fixed metrics in force, or null for real fonts.
const FixedMetrics* ActiveFixedMetrics();
bool RecordingTexts();
void RecordText(int x, int y, std::string_view text, const FontSpec& font, Colour textColour,
                Colour backColour, bool opaque, bool printer);

}  // namespace plat

namespace plat {
// Clipboard seams (testing.cpp owns the failure switch, clipboard.cpp the memory).
bool ClipboardFailing();
void ResetMemoryClipboard();
// Fills the in-memory clipboard of test mode: its cp1252 text, and the UTF-8 text
// it was given, when it was (clipboard.cpp).
void PutMemoryClipboard(std::string cp1252, std::optional<std::string> utf8);
// The selection of a rich edit given UTF-8 text, as UTF-8 with CR LF line ends;
// nullopt for other windows (unicode_text.cpp).
std::optional<std::string> RichSelectionUtf8(Window edit);
}  // namespace plat

namespace plat {
// Key codes and modifier bits both ways (key_codes.cpp): ours for Qt's input, Qt's
// for the input the tests send. KeyOther, Key_unknown: a key the other side lacks.
int KeyOf(int qtKey);
int ModifiersOf(int qtModifiers);
namespace testing {
int QtKeyOf(int key);
int QtModifiersOf(int mods);
}  // namespace testing

// Test-mode answers (testing.cpp). Each records what was asked and returns the
// scripted answer.
int ScriptedMessageAnswer(std::string_view text, const char* caption, MessageIcon icon,
                          MessageButtons buttons, bool hadOwner);
// Runs the next dialog driver on a modal dialog just initialised; records the name.
void DriveModalDialog(Window dialog, const char* name);
// The next scripted common-dialog answers; nullopt for Cancel. Each records the kind.
std::optional<FontSpec> TakeFontAnswer();
std::optional<Colour> TakeColourAnswer();
std::optional<std::string> TakeSaveFileAnswer();
std::optional<std::string> TakePrintAnswer();  // the PDF file to print into
struct PageMargins {
  int left, top, right, bottom;
};
std::optional<PageMargins> TakePageSetupAnswer();
// The first page of a document that fails to start, 0 for none (testing.cpp).
int FailingPage();
}  // namespace plat
