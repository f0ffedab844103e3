#pragma once
// The messages the layer delivers to window and dialog procedures, with the meaning
// of their two parameters, and the key, notification and command codes they carry.
#include "platform/types.h"

namespace plat {

struct WindowObject;
using Window = WindowObject*;

enum class Message : std::uint32_t {
  Create,            // first: the create data given to MakeWindow; result -1 refuses
  Destroy,           // window is going away; children still exist
  Size,              // first: SizeType; second: PackWords(client width, client height)
  Paint,             // call BeginPaint/EndPaint inside
  SetFocus,          // first: (Param) window that lost the focus, or 0
  KillFocus,         // first: (Param) window that gains the focus, or 0
  KeyDown,           // first: Key; second: Modifiers held
  Char,              // first: the cp1252 byte typed
  VerticalScroll,    // first: PackWords(ScrollRequest, thumb position); second: 0
  LeftDown,          // first: MouseFlags; second: PackWords(x, y) in client pixels
  LeftUp,            // same parameters as LeftDown
  LeftDoubleClick,   // same parameters as LeftDown
  RightDown,         // same parameters as LeftDown
  RightUp,           // same parameters as LeftDown
  MouseMove,         // same parameters as LeftDown
  Command,           // first: PackWords(command or control ID, CommandCode); second: control
  Notify,            // first: control ID; second: (Param) const NotifyHeader* (or larger)
  Close,             // asked to close; first: CloseForced from a termination signal, else 0
  InitDialog,        // dialogs only: first: 0; second: the init parameter; result: true
  ClipboardChanged,  // to windows that listen to the clipboard (clipboard.h)
  HoverTip,          // first: PackWords(x, y) in client pixels; second: (Param) HoverTipRequest*;
                     // a result other than 0 shows the tip filled in
  Timer,             // reserved; the program uses no timers
  User = 0x400,      // the program's own messages start here
};

// Close's first parameter when a termination signal asks: nobody may be there to
// answer a question, so the window closes without one.
constexpr Param CloseForced = 1;

enum class SizeType : int { Restored = 0, Minimized = 1, Maximized = 2 };

// Key codes: letters and digits are their upper-case ASCII codes.
enum Key : int {
  KeyBack = 8,
  KeyTab = 9,
  KeyEnter = 13,
  KeyEscape = 27,
  KeySpace = 32,
  KeyPageUp = 33,
  KeyPageDown = 34,
  KeyEnd = 35,
  KeyHome = 36,
  KeyLeft = 37,
  KeyUp = 38,
  KeyRight = 39,
  KeyDown = 40,
  KeyInsert = 45,
  KeyDelete = 46,
  KeyMenu = 93,  // the Menu key, which opens a context menu
  Key0 = '0',
  KeyA = 'A',
  KeyF1 = 112,  // F1..F12 are KeyF1 + 0..11
  KeyF12 = 123,
  KeyBrowserBack = 166,     // the keyboard's Back key; the mouse's back button acts as it
  KeyBrowserForward = 167,  // the Forward key and the mouse's forward button
  KeyPlus = 187,            // the "=" and "+" key, and the keypad's "+"
  KeyMinus = 189,           // the "-" key and the keypad's "-"
  KeyShift = 160,
  KeyControl = 161,
  KeyAlt = 162,
  KeyOther = 255,
};

// Modifier keys held, as bits.
enum Modifiers : int { ModNone = 0, ModShift = 1, ModControl = 2, ModAlt = 4 };

// Mouse message flags, as bits.
enum MouseFlags : int {
  MouseLeft = 1,
  MouseRight = 2,
  MouseShift = 4,
  MouseControl = 8,
  MouseMiddle = 16
};

enum class ScrollRequest : int {
  LineUp = 0,
  LineDown = 1,
  PageUp = 2,
  PageDown = 3,
  ThumbPosition = 4,
  ThumbTrack = 5,
  Top = 6,
  Bottom = 7,
  EndScroll = 8,
};

// The code in the high word of a Command message from a control; menus,
// accelerators and toolbar buttons send Clicked (0).
enum class CommandCode : int {
  Clicked = 0,      // button pressed, menu item or accelerator chosen
  SelectionChange,  // list or combo box selection changed by the user
  DoubleClick,      // list box item double-clicked
  EditChange,       // edit field or combo edit text changed by the user
  GotFocus,
  LostFocus,
};

enum class NotifyCode : int {
  TabSelectionChanged,  // tab control: the user selected another tab
  TooltipText,          // toolbar: fill TooltipRequest::text for its command
  SelectionChanged,     // rich edit: SelectionNotice
};

struct NotifyHeader {
  Window from = nullptr;
  int id = 0;
  NotifyCode code = NotifyCode::TabSelectionChanged;
};

// Sent by a toolbar to its owner for the button under the mouse.
struct TooltipRequest {
  NotifyHeader header;
  int command = 0;
  char text[80] = {};
};

// Sent by the layer to a class window when the mouse has rested on it for the
// desktop's tooltip delay: the window fills in the tip's text (UTF-8, as it stands)
// and the part of its client area the tip is about; the tip goes when the mouse
// leaves that part, a key is pressed or a button clicked.
struct HoverTipRequest {
  char text[256] = {};
  Rect area;
};

// Sent by a rich edit to its parent: byte positions of the new selection.
struct SelectionNotice {
  NotifyHeader header;
  int first = 0;
  int end = 0;
};

// A window procedure; a dialog procedure has the same shape and returns non-zero
// for a message it handled.
using WindowProc = Result (*)(Window, Message, Param, Param);

}  // namespace plat
