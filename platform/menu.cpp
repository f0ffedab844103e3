// Menus over QMenuBar and QMenu. A command ID lives in each action's data; check
// marks are the program's to set, so a chosen item keeps the mark it had. Pop-ups
// with column breaks show their columns through menu_columns.cpp.
#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/layer_state.h"
#include "platform/menu_columns.h"
#include "platform/menu_testing.h"
#include "platform/native.h"

namespace plat {
namespace {

void RunFill(PendingFill* p) {
  if (p->done || !p->menu) return;
  p->done = true;
  p->fill(p->handle, p->tag);
}

// The window whose menu bar holds the action; null for pop-ups tracked alone.
Window WindowOfAction(const QAction* a) {
  for (const QObject* p = a->parent(); p; p = p->parent()) {
    auto it = g_layer.barOwners.find(p);
    if (it != g_layer.barOwners.end()) return it->second;
  }
  return nullptr;
}

constexpr const char* kCheckedProperty = "quillChecked";

QWidget* WidgetOf(Menu m) {
  if (!m) return nullptr;
  if (m->bar) return m->bar.data();
  return m->popup.data();
}

// Marks or unmarks; only a marked item is checkable, so unmarked items show no box.
void MarkChecked(QAction* a, bool checked) {
  a->setProperty(kCheckedProperty, checked);
  a->setCheckable(checked);
  a->setChecked(checked);
}

QAction* NewAction(QWidget* owner, int id, std::string_view text, unsigned flags) {
  auto* a = new QAction(ToQt(text), owner);
  a->setData(id);
  // A new action is enabled and unmarked: only the other states are set, since each
  // setting costs an event.
  if (flags & MenuGreyed) a->setEnabled(false);
  if (flags & MenuChecked) MarkChecked(a, true);
  if (flags & MenuNewColumn) a->setProperty(kNewColumnProperty, true);
  QObject::connect(a, &QAction::triggered, a, [a] {
    a->setChecked(a->property(kCheckedProperty).toBool());
    if (Window w = WindowOfAction(a)) {
      SendTo(w, Message::Command, PackWords(a->data().toInt(), 0), 0);
    }
  });
  owner->addAction(a);
  return a;
}

void Fill(QMenu* menu, std::span<const MenuItem> items);

void AddRow(QWidget* owner, const MenuItem& item) {
  if (item.flags & MenuSeparator) {
    auto* sep = new QAction(owner);
    sep->setSeparator(true);
    owner->addAction(sep);
    return;
  }
  if (item.children.empty()) {
    NewAction(owner, item.id, item.text, item.flags);
    return;
  }
  QMenu* sub = NewLayerMenu(ToQt(item.text), owner);
  Fill(sub, item.children);
  QAction* a = sub->menuAction();
  a->setEnabled(!(item.flags & MenuGreyed));
  if (item.flags & MenuNewColumn) a->setProperty(kNewColumnProperty, true);
  owner->addAction(a);
}

void Fill(QMenu* menu, std::span<const MenuItem> items) {
  for (const MenuItem& item : items) AddRow(menu, item);
}

// Depth-first search over the menu and its pop-ups; a pop-up showing its
// columns has its items in the grid meanwhile, which ItemsOf reaches.
QAction* FindAction(QWidget* w, int id) {
  if (!w) return nullptr;
  for (QAction* a : ItemsOf(w)) {
    if (a->isSeparator()) continue;
    if (QMenu* sub = a->menu()) {
      if (QAction* found = FindAction(sub, id)) return found;
    } else if (a->data().isValid() && a->data().toInt() == id) {
      return a;
    }
  }
  return nullptr;
}

Menu NewMenu() {
  g_layer.menus.push_back(std::make_unique<MenuObject>());
  return g_layer.menus.back().get();
}

}  // namespace

Menu MakeMenuBar(std::span<const MenuItem> items) {
  Menu m = NewMenu();
  m->bar = new QMenuBar();
  m->bar->setNativeMenuBar(false);
  for (const MenuItem& item : items) AddRow(m->bar, item);
  return m;
}

Menu MakePopupMenu(std::span<const MenuItem> items) {
  Menu m = NewMenu();
  m->popup = NewLayerMenu(QString(), nullptr);
  Fill(m->popup, items);
  return m;
}

// A menu attached to a window belongs to it and goes with it.
void DeleteMenu(Menu m) {
  if (!m || m->window || m->owned) return;
  delete WidgetOf(m);
}

Menu MenuOf(Window w) {
  auto it = g_layer.bars.find(w);
  return it == g_layer.bars.end() || !IsWindowAlive(w) ? nullptr : it->second;
}

// Attaches the bar and routes every chosen item to the window as a Command.
void SetMenuBar(Window w, Menu m) {
  if (!IsWindowAlive(w) || !m || !m->bar) return;
  m->window = w;
  g_layer.bars[w] = m;
  g_layer.barOwners[m->bar.data()] = w;
  AttachMenuWidget(w, m->bar);
}

void AppendItem(Menu m, int id, std::string_view cp1252, unsigned flags) {
  if (QWidget* w = WidgetOf(m)) NewAction(w, id, cp1252, flags);
}

// Adds a separator row at the end of a menu; a null menu is ignored.
void AppendSeparator(Menu m) {
  if (QWidget* w = WidgetOf(m)) AddRow(w, MenuItem{0, "", MenuSeparator, {}});
}

// Adds a pop-up at the end of a menu under a cp1252 title, greyed or in a new column as the flags
// say; the menu owns the pop-up from then on. Null menus are ignored.
void AppendPopup(Menu m, Menu popup, std::string_view cp1252, unsigned flags) {
  QWidget* w = WidgetOf(m);
  if (!w || !popup || !popup->popup) return;
  QMenu* sub = popup->popup.data();
  sub->setTitle(ToQt(cp1252));
  sub->setParent(w, Qt::Popup);
  sub->menuAction()->setEnabled(!(flags & MenuGreyed));
  if (flags & MenuNewColumn) sub->menuAction()->setProperty(kNewColumnProperty, true);
  popup->owned = true;
  w->addAction(sub->menuAction());
}

int ItemState(Menu m, int id) {
  QAction* a = FindAction(WidgetOf(m), id);
  if (!a) return -1;
  int state = a->isEnabled() ? 0 : static_cast<int>(MenuGreyed);
  if (a->property(kCheckedProperty).toBool()) state |= MenuChecked;
  return state;
}

bool SetItemGreyed(Menu m, int id, bool greyed) {
  QAction* a = FindAction(WidgetOf(m), id);
  if (a) a->setEnabled(!greyed);
  return a;
}

bool SetItemChecked(Menu m, int id, bool checked) {
  QAction* a = FindAction(WidgetOf(m), id);
  if (a) MarkChecked(a, checked);
  return a;
}

// Changes the cp1252 text of the item with this command; false when the menu has none.
bool SetItemText(Menu m, int id, std::string_view cp1252) {
  QAction* a = FindAction(WidgetOf(m), id);
  if (a) a->setText(ToQt(cp1252));
  return a;
}

std::string ItemText(Menu m, int id) {
  QAction* a = FindAction(WidgetOf(m), id);
  return a ? FromQt(a->text()) : std::string();
}

// A handle of its own for the bar's pop-up; the bar keeps owning the widget.
Menu TopLevelPopup(Menu bar, int position) {
  QWidget* w = WidgetOf(bar);
  if (!w || position < 0 || position >= w->actions().size()) return nullptr;
  QMenu* sub = w->actions().at(position)->menu();
  if (!sub) return nullptr;
  Menu m = NewMenu();
  m->popup = sub;
  m->owned = true;
  return m;
}

// The fill runs from the pop-up's first aboutToShow, before Qt measures it; the
// items it appends show in their columns from that first opening.
void FillPopupOnFirstOpen(Menu popup, PopupFill fill, int tag) {
  if (!popup || !popup->popup || !fill) return;
  g_layer.fills.push_back(
      std::make_unique<PendingFill>(PendingFill{popup->popup, popup, fill, tag}));
  PendingFill* p = g_layer.fills.back().get();
  QObject::connect(popup->popup.data(), &QMenu::aboutToShow, popup->popup.data(), [p] {
    if (p->done) return;
    RunFill(p);
    if (p->menu) ShowColumnsOf(p->menu.data());
  });
}

bool RemoveTopLevel(Menu m, int position) {
  QWidget* w = WidgetOf(m);
  if (!w || position < 0 || position >= w->actions().size()) return false;
  QAction* a = w->actions().at(position);
  w->removeAction(a);
  if (QMenu* sub = a->menu())
    sub->deleteLater();
  else
    a->deleteLater();
  return true;
}

// The number of top-level entries of a menu bar or pop-up; 0 for a null menu.
int TopLevelCount(Menu m) {
  QWidget* w = WidgetOf(m);
  return w ? static_cast<int>(w->actions().size()) : 0;
}

// The text of the top-level entry at a position; empty when there is none.
std::string TopLevelText(Menu m, int position) {
  QWidget* w = WidgetOf(m);
  if (!w || position < 0 || position >= w->actions().size()) return {};
  return FromQt(w->actions().at(position)->text());
}

// exec() runs its own loop; the chosen ID reaches the owner after the menu closed.
// An item chosen in a column grid is not exec()'s own choice, so it is asked for.
int TrackPopup(Menu m, int screenX, int screenY, Window owner) {
  if (!m || !m->popup) return 0;
  QMenu* popup = m->popup.data();
  std::function<void()> live = std::exchange(g_layer.liveTrack, nullptr);
  QAction* chosen = nullptr;
  if (TestModeOn() && !live) {
    chosen = ScriptedPopupChoice(popup);
  } else {
    TakeColumnChoice();
    if (live) {
      QTimer::singleShot(0, popup, [popup, live] {
        live();
        if (popup->isVisible()) popup->hide();
      });
    }
    // An item pressed through the accessibility bus is triggered without the menu
    // choosing it; it ends the tracking as a click on it would.
    QAction* pressed = nullptr;
    auto onTrigger =
        QObject::connect(popup, &QMenu::triggered, popup, [&pressed, popup](QAction* a) {
          pressed = a;
          popup->hide();
        });
    SetTrackedPopup(owner, popup);
    chosen = popup->exec(QPoint(screenX, screenY));
    SetTrackedPopup(owner, nullptr);
    QObject::disconnect(onTrigger);
    if (!chosen) chosen = pressed;
    if (!chosen || !chosen->data().isValid()) chosen = TakeColumnChoice();
  }
  if (!chosen || !chosen->data().isValid()) return 0;
  int id = chosen->data().toInt();
  SendTo(owner, Message::Command, PackWords(id, 0), 0);
  return id;
}

void FreeAllMenus() {
  for (auto& m : g_layer.menus) {
    if (!m->window && !m->owned) delete WidgetOf(m.get());
  }
  g_layer.menus.clear();
  g_layer.bars.clear();
  g_layer.barOwners.clear();
  g_layer.liveTrack = nullptr;
  g_layer.fills.clear();
}

}  // namespace plat

namespace plat::testing {

// Pop-ups of windows that are gone or going (deleted later) are skipped: their menu
// bar's window is no longer shown.
int FillUnopenedPopups() {
  int filled = 0;
  for (size_t i = 0; i < g_layer.fills.size(); ++i) {
    PendingFill* p = g_layer.fills[i].get();
    if (p->done || !p->menu) continue;
    QWidget* top = p->menu.data();
    while (top->parentWidget()) top = top->parentWidget();
    if (!top->isVisible()) continue;
    RunFill(p);
    ++filled;
  }
  return filled;
}

// Only the next TrackPopup takes it; FreeAllMenus forgets one never taken.
void TrackNextPopupLive(std::function<void()> whileShown) {
  g_layer.liveTrack = std::move(whileShown);
}

}  // namespace plat::testing
