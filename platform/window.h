#pragma once
// Windows: registered classes with a window procedure, windows as opaque handles,
// direct and queued messages, geometry, visibility, focus, text, the vertical
// scroll bar, the caret, mouse capture and the wait cursor.
#include <span>
#include <string>
#include <string_view>

#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/types.h"

namespace plat {

// The system colours the program paints with.
enum class SysColour : int {
  WindowBack,
  WindowText,
  ButtonFace,
  ButtonText,
  Highlight,
  HighlightText,
  GrayText,
};

struct WindowClass {
  const char* name = nullptr;
  WindowProc proc = nullptr;
  SysColour background = SysColour::WindowBack;
  const char* const* icon = nullptr;  // XPM picture, or null
  std::span<const MenuItem> menu;     // the menu bar of windows of this class, or empty
};

// Window styles, as bits.
enum Style : unsigned {
  StyleChild = 1u << 0,
  StyleVisible = 1u << 1,
  StyleVScroll = 1u << 2,
  StyleSunken = 1u << 3,      // sunken client edge
  StyleOverlapped = 1u << 4,  // caption, system menu, sizing border, min/max boxes
  StylePopup = 1u << 5,
  StyleTopmost = 1u << 6,
};

// Position or size meaning "let the system choose".
constexpr int kUseDefault = -0x80000000;

struct WindowSpec {
  const char* className = nullptr;
  const char* title = "";
  unsigned style = 0;
  int x = 0, y = 0, width = 0, height = 0;
  Window parent = nullptr;
  int id = 0;
  Param createData = 0;  // first parameter of the Create message
};

enum class ShowMode : int { Hide, Normal, Maximized, Minimized, NoActivate };

// Registers a class; false when the name is empty, already taken or has no procedure.
bool AddWindowClass(const WindowClass& cls);
// Creates a window of a registered class; null when the class is unknown or the
// procedure answered -1 to Create (the window is then destroyed again).
Window MakeWindow(const WindowSpec& desc);
// Destroys a window and its children (Destroy goes to each); null is ignored.
void RemoveWindow(Window w);
bool IsWindowAlive(Window w);

// Calls the window's procedure now and returns its result; 0 for a dead window.
Result SendTo(Window w, Message m, Param first = 0, Param second = 0);
// Queues the message for the message loop; false for a dead window.
bool PostTo(Window w, Message m, Param first = 0, Param second = 0);
// What a class window does with a message its procedure does not handle.
Result DefaultProc(Window w, Message m, Param first, Param second);
// Replaces the procedure (subclassing) and returns the previous one.
WindowProc SetWindowProc(Window w, WindowProc proc);

Window ParentOf(Window w);
Window ChildById(Window parent, int id);
int IdOf(Window w);

void PlaceWindow(Window w, int x, int y, int width, int height);  // relative to parent
void MoveWindowTo(Window w, int x, int y);                        // keeps the size
// Sizes the window so that its client area has this size, held at its smallest.
void SetClientSize(Window w, Size s);
void ShowWindow(Window w, ShowMode mode);
bool IsVisible(Window w);
bool IsMaximized(Window w);
Size ClientSize(Window w);
// Outer rectangle in screen pixels.
Rect OuterRect(Window w);
// Restored (normal-state) rectangle of a top-level window, in screen pixels, in the
// terms WindowSpec places a window: the frame's top-left corner and the window's size.
Rect NormalRect(Window w);
Size ScreenSize();
Point ClientToScreen(Window w, Point p);

void Invalidate(Window w, bool erase = true);
void UpdateNow(Window w);  // paints now if anything is invalid
// Puts a top-level window just shown on the screen painted, also while the
// program is then busy, without waiting for the display.
void PaintOnDisplayNow(Window w);

void SetFocusTo(Window w);
Window FocusedWindow();
void SetEnabled(Window w, bool enabled);
bool IsEnabled(Window w);

void SetWindowText(Window w, std::string_view cp1252);
std::string WindowText(Window w);

// The window's own vertical scroll bar (StyleVScroll).
void SetScrollRange(Window w, int min, int max);
void SetScrollPosition(Window w, int position);
int ScrollPosition(Window w);

// One caret per process, as the focus owner shows it.
void CaretCreate(Window w, int width, int height);
void CaretMove(int x, int y);
void CaretShow();
void CaretDestroy();

void CaptureMouse(Window w);
void ReleaseMouse();
Window MouseCaptor();

// Nested: the cursor is the wait cursor while any BeginWait is unmatched.
void BeginWaitCursor();
void EndWaitCursor();

// For screen readers: the text a self-painting window shows, in reading order with
// '\n' between its lines, and its name (empty: the window's title).
void SetAccessibleText(Window w, std::string_view cp1252, std::string_view name);
// The selected part [start, end) of that text, in its bytes; start == end for none.
void SetAccessibleSelection(Window w, int start, int end);
// The name screen readers give a control that has no label of its own.
void SetAccessibleName(Window w, std::string_view cp1252);

}  // namespace plat
