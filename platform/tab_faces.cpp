// What screen readers see of a tab control's tab row: a page tab list whose tabs
// are page tabs named by their accessible names, selected while current, and
// focused only while the row itself has the keyboard (Qt's own tab faces call the
// current tab focused in every row at once).
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <QWindow>
#include <map>

#include "platform/native.h"

namespace plat {
namespace {

// One tab of a row, by its index; it lives as long as the row's face.
class TabFace : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabFace(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  bool isValid() const override { return bar_ && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QTabBar* bar = bar_.data();
    return bar ? bar->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return bar_ ? QAccessible::queryAccessibleInterface(bar_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // The name given for screen readers, else the label without its mnemonic mark;
  // the description is the tab's tooltip.
  QString text(QAccessible::Text t) const override {
    QTabBar* bar = bar_.data();
    if (!bar || index_ >= bar->count()) return {};
    if (t == QAccessible::Name) {
      QString name = bar->accessibleTabName(index_);
      return name.isEmpty() ? bar->tabText(index_).remove(QLatin1Char('&')) : name;
    }
    if (t == QAccessible::Description) return bar->tabToolTip(index_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QTabBar* bar = bar_.data();
    if (!bar || index_ >= bar->count()) return {};
    QRect r = bar->tabRect(index_);
    return QRect(bar->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    QTabBar* bar = bar_.data();
    if (!bar || index_ >= bar->count()) return s;
    bool current = bar->currentIndex() == index_;
    s.selectable = true;
    s.selected = current;
    s.focusable = bar->focusPolicy() != Qt::NoFocus;
    s.focused = current && bar->hasFocus();
    s.disabled = !bar->isTabEnabled(index_);
    s.invisible = !bar->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    QTabBar* bar = bar_.data();
    if (action == pressAction() && bar && index_ < bar->count()) bar->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// The row: its tabs are its children (the row of a tab control has no scroll
// buttons); each tab's face is made once and goes with the row's.
class TabRowFace : public QAccessibleWidget {
 public:
  explicit TabRowFace(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TabRowFace() override {
    for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
  }

  // Named by its current tab, as a reader announces the row.
  QString text(QAccessible::Text t) const override {
    QAccessibleInterface* current = child(Bar()->currentIndex());
    if (t == QAccessible::Name && current) return current->text(t);
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return Bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Bar()->count()) return nullptr;
    auto found = tabs_.find(index);
    if (found != tabs_.end()) return QAccessible::accessibleInterface(found->second);
    auto* face = new TabFace(Bar(), index);
    tabs_[index] = QAccessible::registerAccessibleInterface(face);
    return face;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : tabs_) {
      if (QAccessible::accessibleInterface(id) == child) return index;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < Bar()->count(); ++i) {
      QAccessibleInterface* tab = child(i);
      if (tab && tab->rect().contains(x, y)) return tab;
    }
    return nullptr;
  }

 private:
  QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
  mutable std::map<int, QAccessible::Id> tabs_;
};

}  // namespace

// Ours for the tab row of a tab control of the layer, which carries the property;
// null for any other object.
QAccessibleInterface* MakeTabRowFace(QObject* object) {
  auto* bar = qobject_cast<QTabBar*>(object);
  if (!bar || !bar->property(TabRowProperty).toBool()) return nullptr;
  return new TabRowFace(bar);
}

// Gives a tab row its interface, dropping one that Qt may have made before the row
// carried the property.
void AdoptTabRow(QTabBar* bar) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
  if (face && !dynamic_cast<TabRowFace*>(face)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
  }
}

}  // namespace plat
