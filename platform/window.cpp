// Window handles, registered classes, messages sent and posted, and the window
// calls that do not depend on a control's kind.
#include "platform/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "platform/layer_state.h"
#include "platform/native.h"
#include "platform/x11_display.h"
#include "platform/xpm_image.h"

namespace plat {

namespace {

const ClassEntry* FindClass(const char* name) {
  if (!name) return nullptr;
  for (const auto& c : g_layer.classes) {
    if (c->name == name) return c.get();
  }
  return nullptr;
}

// A widget died (by Qt's parent chain or our deleteLater): forget it.
void ForgetWidget(const QWidget* widget) {
  auto it = g_layer.widgets.find(widget);
  if (it == g_layer.widgets.end()) return;
  Window w = it->second;
  g_layer.widgets.erase(it);
  if (w->client == widget || w->outer == widget) {
    w->alive = false;
    w->client = nullptr;
    w->outer = nullptr;
  }
}

void Track(QWidget* widget, Window w) {
  if (!widget || g_layer.widgets.count(widget)) return;
  g_layer.widgets[widget] = w;
  QObject::connect(widget, &QObject::destroyed, [widget] { ForgetWidget(widget); });
}

void ApplyClassLook(Window w, const WindowClass& cls, const WindowSpec& desc) {
  QWidget* client = w->client;
  QPalette pal = client->palette();
  QColor back = cls.background == SysColour::ButtonFace ? pal.color(QPalette::Button)
                                                        : pal.color(QPalette::Base);
  pal.setColor(QPalette::Window, back);
  client->setPalette(pal);
  client->setAutoFillBackground(true);
  if (!desc.parent) {
    w->outer->setWindowTitle(ToQt(desc.title));
    if (cls.icon) w->outer->setWindowIcon(QIcon(PixmapFromXpm(cls.icon)));
  }
}

// A top-level window opens no larger than its screen's available area (an 800 by
// 600 window at a scale of 2 would not fit a small screen); one made smaller so
// opens at the area's corner unless a place was asked for.
void FitToScreen(QWidget* top, bool placed) {
  QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = top->size().boundedTo(area.size());
  if (size == top->size()) return;
  top->resize(size);
  if (!placed) top->move(area.topLeft());
}

// Sizes and places a new window; kUseDefault leaves the system's choice.
void ApplyPlacement(Window w, const WindowSpec& desc) {
  if (desc.width != kUseDefault && desc.height != kUseDefault) {
    w->outer->resize(std::max(0, desc.width), std::max(0, desc.height));
  } else if (!desc.parent) {
    w->outer->resize(800, 600);
  }
  const bool placed = desc.x != kUseDefault && desc.y != kUseDefault;
  if (!desc.parent) FitToScreen(w->outer, placed);
  if (placed) w->outer->move(desc.x, desc.y);
}

void CollectChildren(Window w, std::vector<Window>& out) {
  for (const auto& h : g_layer.handles) {
    if (h->alive && h->parent == w && !h->destroying) {
      out.push_back(h.get());
      CollectChildren(h.get(), out);
    }
  }
}

}  // namespace

Window NewHandle(WindowKind kind, Window parent, int id) {
  g_layer.handles.push_back(std::make_unique<WindowObject>());
  Window w = g_layer.handles.back().get();
  w->kind = kind;
  w->parent = parent;
  w->id = id;
  w->proc = ControlProc;
  w->builtin = ControlProc;
  return w;
}

void BindWidgets(Window w, QWidget* outer, QWidget* client) {
  w->outer = outer;
  w->client = client;
  Track(outer, w);
  Track(client, w);
}

void AliasWidget(QWidget* widget, Window w) {
  Track(widget, w);
}

// Exact widget first, then its ancestors.
Window HandleOfWidget(const QWidget* widget) {
  for (const QWidget* p = widget; p; p = p->parentWidget()) {
    auto it = g_layer.widgets.find(p);
    if (it != g_layer.widgets.end()) return it->second->alive ? it->second : nullptr;
  }
  return nullptr;
}

QWidget* ClientOf(Window w) {
  return w && w->alive ? w->client : nullptr;
}
QWidget* OuterOf(Window w) {
  return w && w->alive ? w->outer : nullptr;
}

void FreeAllHandles() {
  g_layer.widgets.clear();
  g_layer.handles.clear();
}

QString ToQt(std::string_view cp1252) {
  return QString::fromUtf8(Cp1252ToUtf8(cp1252));
}
std::string FromQt(const QString& text) {
  return Utf8ToCp1252(text.toUtf8().toStdString());
}

// Registers a class under a new, non-empty name with a procedure.
bool AddWindowClass(const WindowClass& cls) {
  if (!cls.name || !*cls.name || !cls.proc || FindClass(cls.name)) return false;
  g_layer.classes.push_back(std::make_unique<ClassEntry>(ClassEntry{cls.name, cls}));
  g_layer.classes.back()->cls.name = g_layer.classes.back()->name.c_str();
  return true;
}

// Builds the widgets, attaches the class menu, sends Create; a -1 answer
// destroys the window again and gives null.
Window MakeWindow(const WindowSpec& desc) {
  const ClassEntry* entry = FindClass(desc.className);
  if (!entry || !qApp) return nullptr;
  if (desc.parent && !ClientOf(desc.parent)) return nullptr;
  Window w = NewHandle(WindowKind::ClassWindow, desc.parent, desc.id);
  w->cls = entry;
  w->proc = entry->cls.proc;
  w->builtin = entry->cls.proc;
  BuildFrameWidgets(w, desc.style, ClientOf(desc.parent), false);
  ApplyClassLook(w, entry->cls, desc);
  if (!entry->cls.menu.empty()) SetMenuBar(w, MakeMenuBar(entry->cls.menu));
  ApplyPlacement(w, desc);
  if (SendTo(w, Message::Create, desc.createData) == -1) {
    RemoveWindow(w);
    return nullptr;
  }
  if ((desc.style & StyleVisible) && IsWindowAlive(w)) w->outer->show();
  return IsWindowAlive(w) ? w : nullptr;
}

// Destroy goes to the window, then to its descendants; then the widgets go.
void RemoveWindow(Window w) {
  if (!IsWindowAlive(w) || w->destroying) return;
  std::vector<Window> family{w};
  CollectChildren(w, family);
  for (Window each : family) each->destroying = true;
  for (Window each : family) SendTo(each, Message::Destroy);
  QWidget* outer = w->outer;
  for (Window each : family) {
    if (MouseCaptor() == each) ReleaseMouse();
    each->alive = false;
  }
  if (outer) {
    outer->hide();
    outer->deleteLater();
  }
}

// True for a window not yet destroyed; false for null and stale handles.
bool IsWindowAlive(Window w) {
  return w && w->alive && w->outer;
}

Result SendTo(Window w, Message m, Param first, Param second) {
  if (!w || !w->alive || !w->proc) return 0;
  return w->proc(w, m, first, second);
}

// Runs from the event loop; the handle is checked again when the message is due.
bool PostTo(Window w, Message m, Param first, Param second) {
  if (!IsWindowAlive(w) || !qApp) return false;
  QTimer::singleShot(0, qApp, [w, m, first, second] { SendTo(w, m, first, second); });
  return true;
}

// Close destroys a class window; everything else needs nothing.
Result DefaultProc(Window w, Message m, Param first, Param second) {
  if (w && w->kind != WindowKind::ClassWindow && w->kind != WindowKind::Dialog) {
    return ControlProc(w, m, first, second);
  }
  if (m == Message::Close && w && w->kind == WindowKind::ClassWindow) RemoveWindow(w);
  return 0;
}

WindowProc SetWindowProc(Window w, WindowProc proc) {
  if (!w || !proc) return nullptr;
  WindowProc previous = w->proc;
  w->proc = proc;
  if (w->kind != WindowKind::ClassWindow && w->kind != WindowKind::Dialog) {
    RouteInputThroughProc(w);
  }
  return previous;
}

// The parent (or owner) a window was made with; null for none.
Window ParentOf(Window w) {
  return w ? w->parent : nullptr;
}

// The live child of a window with this ID; null when there is none.
Window ChildById(Window parent, int id) {
  for (const auto& h : g_layer.handles) {
    if (h->alive && h->parent == parent && h->id == id) return h.get();
  }
  return nullptr;
}

// The ID a child window was made with; 0 for null.
int IdOf(Window w) {
  return w ? w->id : 0;
}

void PlaceWindow(Window w, int x, int y, int width, int height) {
  if (QWidget* o = OuterOf(w)) o->setGeometry(x, y, std::max(0, width), std::max(0, height));
}

void MoveWindowTo(Window w, int x, int y) {
  if (QWidget* o = OuterOf(w)) o->move(x, y);
}

void SetClientSize(Window w, Size s) {
  QWidget* o = OuterOf(w);
  QWidget* c = ClientOf(w);
  if (!o || !c) return;
  // A window not shown yet has its client laid out only now.
  if (o->layout()) o->layout()->setGeometry(o->rect());
  o->resize(o->width() + s.width - c->width(), o->height() + s.height - c->height());
}

namespace {
// The top-level window a window belongs to: itself, or its last ancestor.
Window TopLevelOf(Window w) {
  while (w->parent && IsWindowAlive(w->parent)) w = w->parent;
  return w;
}

// A hidden child window must not keep the keyboard, or keys would go on acting on a
// pane nobody sees: the focus goes to its top-level window.
void HideKeepingFocusVisible(Window w, QWidget* outer) {
  QWidget* focus = QApplication::focusWidget();
  bool hadFocus = focus && (focus == outer || outer->isAncestorOf(focus));
  outer->hide();
  Window top = TopLevelOf(w);
  if (hadFocus && top != w) SetFocusTo(top);
}
}  // namespace

// Shows, hides, maximizes or minimizes a window; a hidden child gives up the keyboard to its
// top-level window. Null and dead windows are ignored.
// A top-level window shown goes to the display at once, so that the server maps it
// while the program goes on with what it has to do before the first paint.
void ShowWindow(Window w, ShowMode mode) {
  QWidget* o = OuterOf(w);
  if (!o) return;
  switch (mode) {
    case ShowMode::Hide:
      HideKeepingFocusVisible(w, o);
      break;
    case ShowMode::Maximized:
      o->showMaximized();
      break;
    case ShowMode::Minimized:
      o->showMinimized();
      break;
    case ShowMode::NoActivate:
      o->setAttribute(Qt::WA_ShowWithoutActivating);
      o->show();
      break;
    case ShowMode::Normal:
      if (o->isWindow() && (o->isMaximized() || o->isMinimized())) o->showNormal();
      o->show();
      break;
  }
  if (o->isWindow() && mode != ShowMode::Hide) SendToDisplayNow();
}

// True when the window and all its parents are shown.
bool IsVisible(Window w) {
  return OuterOf(w) && OuterOf(w)->isVisible();
}
// True when a top-level window is maximized.
bool IsMaximized(Window w) {
  return OuterOf(w) && OuterOf(w)->isMaximized();
}

// The width and height of a window's client area in pixels; zero for a dead window.
Size ClientSize(Window w) {
  QWidget* c = ClientOf(w);
  return c ? Size{c->width(), c->height()} : Size{};
}

Rect OuterRect(Window w) {
  QWidget* o = OuterOf(w);
  if (!o) return {};
  QRect r = o->isWindow() ? o->frameGeometry() : QRect(o->mapToGlobal(QPoint(0, 0)), o->size());
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rect NormalRect(Window w) {
  QWidget* o = OuterOf(w);
  if (!o) return {};
  QRect r = o->isWindow() ? o->normalGeometry() : o->geometry();
  if (!r.isValid()) r = o->geometry();
  // Placed as MakeWindow places it: by the frame's corner, so it does not creep.
  if (o->isWindow()) r.translate(o->frameGeometry().topLeft() - o->geometry().topLeft());
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The size of the primary screen in pixels; 800 x 600 without a screen.
Size ScreenSize() {
  QScreen* s = qApp ? QGuiApplication::primaryScreen() : nullptr;
  if (!s) return {800, 600};
  return {s->geometry().width(), s->geometry().height()};
}

// A point of a window's client area in screen pixels; the point itself for a dead window.
Point ClientToScreen(Window w, Point p) {
  QWidget* c = ClientOf(w);
  if (!c) return p;
  QPoint g = c->mapToGlobal(QPoint(p.x, p.y));
  return {g.x(), g.y()};
}

// Marks the whole client area for painting when the loop next runs; the erase flag is not needed,
// as every paint fills the background.
void Invalidate(Window w, bool) {
  if (QWidget* c = ClientOf(w)) c->update();
}

namespace {
// A top-level window just shown is mapped by the display server a moment later;
// until then nothing painted reaches the screen. Waits for that, a second at most,
// handling only the display's own events meanwhile.
void AwaitExposure(QWidget* top) {
  QWindow* handle = top->windowHandle();
  if (!handle || handle->isExposed() || TestModeOn()) return;
  QElapsedTimer waited;
  waited.start();
  while (!handle->isExposed() && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
}
}  // namespace

// Paints now what is invalid; a top-level window just shown is first waited for
// until the screen shows it, so a window shown before a long job is seen painted.
void UpdateNow(Window w) {
  QWidget* c = ClientOf(w);
  if (!c || !c->isVisible()) return;
  AwaitExposure(c->window());
  c->repaint();
}

// A top-level window just shown before a long job: its picture becomes its
// background on the display, which the server draws as soon as the window is
// mapped, with no wait for the display; where that cannot be done, UpdateNow.
void PaintOnDisplayNow(Window w) {
  QWidget* c = ClientOf(w);
  if (!c || !c->isVisible()) return;
  if (TestModeOn() || !PictureAsBackground(c->window())) UpdateNow(w);
}

// Activates the top-level window first: Qt gives the focus only inside the active one.
void SetFocusTo(Window w) {
  QWidget* c = ClientOf(w);
  if (!c) return;
  if (c->window() && !c->window()->isActiveWindow()) c->window()->activateWindow();
  c->setFocus(Qt::OtherFocusReason);
}

// The window that has the keyboard focus, or null.
Window FocusedWindow() {
  QWidget* f = qApp ? QApplication::focusWidget() : nullptr;
  if (!f) return nullptr;
  auto it = g_layer.widgets.find(f);
  return it != g_layer.widgets.end() && it->second->alive ? it->second : nullptr;
}

// Qt reports focus moves once; the windows hear KillFocus, then SetFocus.
namespace {

// The menu bar and open menus take the keyboard focus while the keyboard works
// them; for the program's windows the focus stays where it was, as it does while
// a menu is open, so a pane keeps its selection and its focus-dependent items.
bool IsMenuFocus(QWidget* w) {
  return w && (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w->window()));
}

// Edit fields, combo and list boxes and rich edits tell their parent when they get
// or lose the focus. Buttons do not: a dialog procedure that reads only the ID of a
// Command would take the focus reaching its OK button for a press of it.
bool ReportsFocus(Window w) {
  if (w->kind == WindowKind::RichEdit) return true;
  if (w->kind != WindowKind::Control) return false;
  switch (w->control) {
    case ControlKind::Edit:
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
    case ControlKind::ComboSimple:
    case ControlKind::ListBox:
      return true;
    default:
      return false;
  }
}
}  // namespace

void DeliverFocusChange(QWidget* old, QWidget* now) {
  if (now && !IsMenuFocus(now)) g_layer.lastFocusOutsideMenus = now;
  if (IsMenuFocus(now)) {
    if (!IsMenuFocus(old)) g_layer.focusBeforeMenu = old;
    return;
  }
  if (IsMenuFocus(old)) old = std::exchange(g_layer.focusBeforeMenu, nullptr);
  auto find = [](QWidget* x) -> Window {
    auto it = x ? g_layer.widgets.find(x) : g_layer.widgets.end();
    return it != g_layer.widgets.end() && it->second->alive ? it->second : nullptr;
  };
  Window lost = find(old), gained = find(now);
  if (lost == gained) return;
  if (lost) {
    SendTo(lost, Message::KillFocus, reinterpret_cast<Param>(gained));
    if (ReportsFocus(lost)) NotifyParentCommand(lost, CommandCode::LostFocus);
  }
  if (gained) {
    SendTo(gained, Message::SetFocus, reinterpret_cast<Param>(lost));
    if (ReportsFocus(gained)) NotifyParentCommand(gained, CommandCode::GotFocus);
  }
}

// Qt leaves a menu bar opened by its mnemonic holding the keyboard until one of its
// own menus chooses an item; a menu the layer closes (the column grid's choice)
// must hand the keyboard back itself, or the keys after the command go nowhere.
void ReturnFocusFromMenuBar() {
  if (!qobject_cast<QMenuBar*>(QApplication::focusWidget())) return;
  if (QWidget* before = g_layer.lastFocusOutsideMenus.data(); before && before->isVisible())
    before->setFocus(Qt::MenuBarFocusReason);
}

// Enables or disables a window and everything inside it for input.
void SetEnabled(Window w, bool enabled) {
  if (QWidget* o = OuterOf(w)) o->setEnabled(enabled);
}

// True when the window takes input; false for null and dead windows.
bool IsEnabled(Window w) {
  return OuterOf(w) && OuterOf(w)->isEnabled();
}

void SetScrollRange(Window w, int min, int max) {
  if (IsWindowAlive(w) && w->scrollBar) w->scrollBar->setRange(min, std::max(min, max));
}

// Moves the thumb of a window's own scroll bar, within its range; windows without one are ignored.
void SetScrollPosition(Window w, int position) {
  if (IsWindowAlive(w) && w->scrollBar) w->scrollBar->setValue(position);
}

// The thumb position of a window's own scroll bar; 0 without one.
int ScrollPosition(Window w) {
  return IsWindowAlive(w) && w->scrollBar ? w->scrollBar->value() : 0;
}

}  // namespace plat
