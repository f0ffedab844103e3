// Pop-ups whose items carry column breaks. A Qt menu lays its items out in one
// column (more only when the screen is too short), so while such a pop-up is
// open its item actions are taken out of it (hiding them would grey them) and
// one widget action shows them as a grid of cells painted as menu items. The
// grid keeps the item actions, which still hold state and carry commands; the
// layer finds them through ItemsOf, and they go back in order when it closes.
// A cell whose item opens a pop-up opens it beside itself, as a menu would.
#include "platform/menu_columns.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWidgetAction>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/layer_state.h"
#include "platform/menu_testing.h"
#include "platform/native.h"

namespace plat {
namespace {

// Marks the widget action that holds a grid.
constexpr const char* kGridProperty = "quillColumnGrid";

// QMenu with its style-option filler in reach, so cells paint as its own items do.
class LayerMenu : public QMenu {
 public:
  using QMenu::initStyleOption;
  using QMenu::QMenu;
};

class ColumnGrid;

// One item of a grid: a button, so the accessibility bridge names it and can
// press it, painted as a menu item. Hover and keys are the grid's.
class GridCell : public QAbstractButton {
 public:
  GridCell(ColumnGrid* grid, QAction* action, int hintWidth, int column, int row);
  QAction* action() const { return action_; }
  int column() const { return column_; }
  int row() const { return row_; }
  bool Selectable() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->ignore(); }
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Follow();
  QStyleOptionMenuItem Option(LayerMenu* menu) const;
  ColumnGrid* grid_;
  QPointer<QAction> action_;
  int hintWidth_;  // the widest key hint of the cell's column, so hints line up
  int column_, row_;
};

// The items of one pop-up in their columns, with the highlight and the keys of a
// menu: arrows move, Enter chooses, a letter chooses by mnemonic.
class ColumnGrid : public QWidget {
 public:
  ColumnGrid(LayerMenu* menu, const QList<QAction*>& items);
  LayerMenu* menu() const { return menu_; }
  QList<QAction*> items() const;
  GridCell* current() const { return current_; }
  bool checkable() const { return checkable_; }
  const std::vector<std::vector<GridCell*>>& columns() const { return columns_; }
  GridCell* CellOf(int id) const;
  void SetCurrent(GridCell* cell, bool byKey);
  void Activate(GridCell* cell);
  void Press(GridCell* cell);
  void CloseChain();
  bool SubFilter(QMenu* sub, QEvent* e);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void leaveEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* sub = qobject_cast<QMenu*>(watched);
    return sub && sub == openSub_ ? SubFilter(sub, e) : false;
  }

 private:
  std::vector<GridCell*> Order() const;
  bool Step(int direction);
  bool Across(int direction);
  bool Arrow(int key);
  bool ChooseByMnemonic(const QString& typed);
  void OpenSub(GridCell* cell, bool byKey);
  void CloseSub();
  void HoverSettled();
  GridCell* CellAt(const QPoint& global) const;
  QPointer<LayerMenu> menu_;
  QPointer<QMenu> openSub_;                // the pop-up a cell opened, while it shows
  std::vector<QPointer<QMenu>> followed_;  // the cells' pop-ups this grid listens to
  QTimer hoverTimer_;                      // a pop-up opens once the mouse rests on its cell
  std::vector<QPointer<QAction>> items_;   // the menu's own actions, in order
  std::vector<std::vector<GridCell*>> columns_;
  GridCell* current_ = nullptr;
  bool checkable_ = false;
};

// The mnemonic of an item text: the letter after a single "&", else its first
// character, upper-cased; a null character for an empty text.
QChar MnemonicOf(const QString& text) {
  QString label = text.section(u'\t', 0, 0);
  for (qsizetype i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != u'&') continue;
    if (label[i + 1] != u'&') return label[i + 1].toUpper();
    ++i;
  }
  return label.isEmpty() ? QChar() : label[0].toUpper();
}

// A cell for one item of the grid, at its column and row; it follows the item's
// text and state for as long as both live.
GridCell::GridCell(ColumnGrid* grid, QAction* action, int hintWidth, int column, int row)
    : QAbstractButton(grid),
      grid_(grid),
      action_(action),
      hintWidth_(hintWidth),
      column_(column),
      row_(row) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  Follow();
  // State and text set by command ID while the pop-up is open show at once.
  connect(action, &QAction::changed, this, [this] {
    Follow();
    update();
  });
  // The accessibility bridge presses a button through click().
  connect(this, &QAbstractButton::clicked, this, [this] { grid_->Activate(this); });
}

// Takes the item's text and greyed state. The mouse passes through a greyed
// cell to the grid, as Qt gives a disabled widget no mouse events.
void GridCell::Follow() {
  if (!action_) return;
  setText(action_->text().section(u'\t', 0, 0));
  bool enabled = action_->isEnabled() && !action_->isSeparator();
  setEnabled(enabled);
  setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

// True when the highlight may rest on the cell: an item, enabled unless the style
// lets menus highlight greyed items.
bool GridCell::Selectable() const {
  if (!action_ || action_->isSeparator()) return false;
  return action_->isEnabled() || style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled);
}

// The menu's own option for the item, with this cell's rectangle and highlight.
QStyleOptionMenuItem GridCell::Option(LayerMenu* menu) const {
  QStyleOptionMenuItem opt;
  menu->initStyleOption(&opt, action_);
  opt.rect = rect();
  opt.state &= ~QStyle::State_Selected;
  if (grid_->current() == this) opt.state |= QStyle::State_Selected;
  opt.reservedShortcutWidth = hintWidth_;
  opt.menuHasCheckableItems = grid_->checkable();
  return opt;
}

// Measured as the menu measures an item: the label's extent, given the style's
// item padding, plus the column's key-hint width.
QSize GridCell::sizeHint() const {
  LayerMenu* menu = grid_->menu();
  if (!action_ || !menu) return {};
  QStyleOptionMenuItem opt = Option(menu);
  QSize contents(2, 2);
  if (!action_->isSeparator()) {
    QString label = action_->text().section(u'\t', 0, 0);
    contents =
        opt.fontMetrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, label)
            .size();
    contents.setHeight(std::max(contents.height(), opt.fontMetrics.height()));
  }
  QSize size = style()->sizeFromContents(QStyle::CT_MenuItem, &opt, contents, menu);
  size.rwidth() += hintWidth_;
  return size;
}

// Paints as the menu paints its own item: the style's menu-item control.
void GridCell::paintEvent(QPaintEvent*) {
  LayerMenu* menu = grid_->menu();
  if (!action_ || !menu) return;
  QStyleOptionMenuItem opt = Option(menu);
  QPainter painter(this);
  style()->drawControl(QStyle::CE_MenuItem, &opt, &painter, menu);
}

// A menu chooses on release, also after a press elsewhere (on the menu title).
void GridCell::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (rect().contains(e->position().toPoint())) grid_->Press(this);
}

// Splits the items at each column break; the first item always starts a column.
ColumnGrid::ColumnGrid(LayerMenu* menu, const QList<QAction*>& items) : menu_(menu) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  hoverTimer_.setSingleShot(true);
  hoverTimer_.setInterval(style()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay, nullptr, menu));
  connect(&hoverTimer_, &QTimer::timeout, this, [this] { HoverSettled(); });
  std::vector<std::vector<QAction*>> split;
  for (QAction* a : items) {
    items_.emplace_back(a);
    if (split.empty() || (a->property(kNewColumnProperty).toBool() && !split.back().empty()))
      split.emplace_back();
    split.back().push_back(a);
    checkable_ = checkable_ || a->isCheckable();
  }
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QFontMetrics metrics(menu->font());
  for (int c = 0; c < static_cast<int>(split.size()); ++c) {
    int hintWidth = 0;
    for (QAction* a : split[c]) {
      QString hint = a->text().section(u'\t', 1);
      if (!hint.isEmpty()) hintWidth = std::max(hintWidth, metrics.horizontalAdvance(hint));
    }
    columns_.emplace_back();
    for (int r = 0; r < static_cast<int>(split[c].size()); ++r) {
      auto* cell = new GridCell(this, split[c][r], hintWidth, c, r);
      layout->addWidget(cell, r, c);
      columns_.back().push_back(cell);
    }
  }
}

// The item actions still alive, in their order.
QList<QAction*> ColumnGrid::items() const {
  QList<QAction*> alive;
  for (const QPointer<QAction>& a : items_) {
    if (a) alive.append(a.data());
  }
  return alive;
}

// The cell of the item with this command ID, or null.
GridCell* ColumnGrid::CellOf(int id) const {
  for (GridCell* cell : Order()) {
    QAction* a = cell->action();
    if (a && !a->isSeparator() && a->data().isValid() && a->data().toInt() == id) return cell;
  }
  return nullptr;
}

// Column by column, top to bottom: the order Up and Down walk.
std::vector<GridCell*> ColumnGrid::Order() const {
  std::vector<GridCell*> order;
  for (const auto& column : columns_) order.insert(order.end(), column.begin(), column.end());
  return order;
}

// Moves the highlight; a move by key is announced to the accessibility bridge as
// the focus, as a menu announces its highlighted item.
void ColumnGrid::SetCurrent(GridCell* cell, bool byKey) {
  if (cell == current_) return;
  if (current_) current_->update();
  current_ = cell;
  if (!cell) return;
  cell->update();
  if (byKey) {
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

// Closes this pop-up and those it was opened from, as choosing a menu item does,
// then triggers the item: a menu bar's item sends its command from its action, a
// tracked pop-up's goes back through TrackPopup. A greyed item does nothing and
// the menu stays open.
void ColumnGrid::Activate(GridCell* cell) {
  QPointer<QAction> a = cell ? cell->action() : nullptr;
  if (!a || a->isSeparator() || !a->isEnabled()) return;
  if (a->menu()) return OpenSub(cell, true);
  g_layer.columnChoice = a;
  CloseChain();
  if (a) a->activate(QAction::Trigger);
}

// Hides this pop-up and those it was opened from, and gives the keyboard back.
void ColumnGrid::CloseChain() {
  std::vector<QPointer<QMenu>> chain;
  for (QWidget* w = menu_; w; w = w->parentWidget()) {
    auto* m = qobject_cast<QMenu*>(w);
    if (!m) break;
    chain.emplace_back(m);
  }
  for (const QPointer<QMenu>& m : chain) {
    if (m) m->hide();
  }
  ReturnFocusFromMenuBar();
}

// Opens the cell's pop-up at the cell's right edge (Qt keeps it on the screen);
// opened from the keyboard it highlights its first item. An item chosen in it
// closes the whole chain, as it would in a menu of one column.
void ColumnGrid::OpenSub(GridCell* cell, bool byKey) {
  QMenu* sub = cell && cell->action() ? cell->action()->menu() : nullptr;
  if (!sub || !cell->action()->isEnabled()) return;
  SetCurrent(cell, byKey);
  if (openSub_ == sub && sub->isVisible()) return;
  CloseSub();
  openSub_ = sub;
  sub->installEventFilter(this);
  // The pop-up hides before it tells what was chosen in it.
  if (std::find(followed_.begin(), followed_.end(), sub) == followed_.end()) {
    followed_.emplace_back(sub);
    connect(sub, &QMenu::triggered, this, [this](QAction* chosen) {
      g_layer.columnChoice = chosen;
      CloseChain();
    });
    connect(sub, &QMenu::aboutToHide, this, [this, sub] {
      sub->removeEventFilter(this);
      if (openSub_ == sub) openSub_ = nullptr;
    });
  }
  sub->popup(cell->mapToGlobal(QPoint(cell->width(), 0)));
  if (byKey) {
    for (QAction* item : sub->actions()) {
      if (!item->isSeparator() && item->isEnabled()) {
        sub->setActiveAction(item);
        break;
      }
    }
  }
}

void ColumnGrid::CloseSub() {
  if (QMenu* sub = openSub_.data()) sub->hide();
  openSub_ = nullptr;
}

// A click on a cell: its pop-up opens with nothing highlighted, or its item is
// chosen.
void ColumnGrid::Press(GridCell* cell) {
  if (cell && cell->action() && cell->action()->menu()) return OpenSub(cell, false);
  Activate(cell);
}

// The mouse rested on a cell: its pop-up opens, or the one open for another cell
// closes. Nothing changes while the mouse is over the open pop-up, which it may
// have reached across other cells.
void ColumnGrid::HoverSettled() {
  if (!current_ || !isVisible()) return;
  if (QMenu* sub = openSub_.data(); sub && sub->geometry().contains(QCursor::pos())) return;
  if (current_->action() && current_->action()->menu()) {
    OpenSub(current_, false);
  } else {
    CloseSub();
  }
}

// The cell under a point of the screen, or null.
GridCell* ColumnGrid::CellAt(const QPoint& global) const {
  for (GridCell* cell : Order()) {
    if (cell->rect().contains(cell->mapFromGlobal(global))) return cell;
  }
  return nullptr;
}

// The open pop-up holds the mouse and the keys; the mouse over the grid goes on to
// it, so that moving to another cell or clicking one works as in a menu, and Left
// closes the pop-up and returns to its cell.
bool ColumnGrid::SubFilter(QMenu* sub, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Left) {
    sub->hide();
    return true;
  }
  bool mouse = e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress ||
               e->type() == QEvent::MouseButtonRelease;
  if (!mouse) return false;
  auto* m = static_cast<QMouseEvent*>(e);
  QPoint global = m->globalPosition().toPoint();
  if (sub->rect().contains(sub->mapFromGlobal(global))) return false;
  GridCell* under = CellAt(global);
  if (!under) return false;
  if (e->type() == QEvent::MouseMove) {
    SetCurrent(under->Selectable() ? under : nullptr, false);
    hoverTimer_.start();
  } else if (e->type() == QEvent::MouseButtonRelease) {
    Press(under);
  }
  return true;
}

// Down and Up walk every item in order, wrapping; true when the highlight moved.
bool ColumnGrid::Step(int direction) {
  std::vector<GridCell*> order = Order();
  int n = static_cast<int>(order.size());
  auto found = std::find(order.begin(), order.end(), current_);
  int at = found != order.end() ? static_cast<int>(found - order.begin()) : direction > 0 ? -1 : n;
  for (int i = 1; i <= n; ++i) {
    GridCell* cell = order[((at + direction * i) % n + n) % n];
    if (cell->Selectable()) {
      SetCurrent(cell, true);
      return true;
    }
  }
  return false;
}

// Right and Left go to the same row of the next column that has an item to
// highlight (its nearest row when it is shorter); false past the last or first
// column, where the menu itself takes the key.
bool ColumnGrid::Across(int direction) {
  if (!current_) return false;
  int count = static_cast<int>(columns_.size());
  for (int c = current_->column() + direction; c >= 0 && c < count; c += direction) {
    const std::vector<GridCell*>& column = columns_[c];
    int rows = static_cast<int>(column.size());
    int start = std::min(current_->row(), rows - 1);
    for (int d = 0; d < rows; ++d) {
      for (int r : {start - d, start + d}) {
        if (r >= 0 && r < rows && column[r]->Selectable()) {
          SetCurrent(column[r], true);
          return true;
        }
      }
    }
  }
  return false;
}

// A letter chooses the one enabled item it is the mnemonic of; with several, each
// press highlights the next of them. False when no item has it.
bool ColumnGrid::ChooseByMnemonic(const QString& typed) {
  if (typed.isEmpty() || !typed[0].isPrint() || typed[0].isSpace()) return false;
  QChar key = typed[0].toUpper();
  std::vector<GridCell*> matches;
  for (GridCell* cell : Order()) {
    QAction* a = cell->action();
    if (a && !a->isSeparator() && a->isEnabled() && MnemonicOf(a->text()) == key)
      matches.push_back(cell);
  }
  if (matches.empty()) return false;
  if (matches.size() == 1) {
    Activate(matches.front());
    return true;
  }
  auto it = std::find(matches.begin(), matches.end(), current_);
  SetCurrent(it == matches.end() || it + 1 == matches.end() ? matches.front() : *(it + 1), true);
  return true;
}

// An arrow key: with nothing highlighted, as the grid opens, any arrow highlights
// the first item, so the keyboard walks the grid from its start; then Down and Up
// walk the items and Right and Left the columns, Right opening an item's pop-up.
// False for Left in the first column and Right in the last.
bool ColumnGrid::Arrow(int key) {
  if (!current_) {
    Step(+1);
    return true;
  }
  switch (key) {
    case Qt::Key_Down:
      Step(+1);
      return true;
    case Qt::Key_Up:
      Step(-1);
      return true;
    case Qt::Key_Right:
      if (current_->action() && current_->action()->menu()) {
        OpenSub(current_, true);
        return true;
      }
      return Across(+1);
    default:
      return Across(-1);
  }
}

// Keys the grid does not take (Escape, Left in the first column, Right in the
// last) go on to the menu, which closes the pop-up or moves along the menu bar.
// Enter is always taken, and does nothing while no item is highlighted: the menu
// would choose the widget action itself.
void ColumnGrid::keyPressEvent(QKeyEvent* e) {
  bool taken = true;
  switch (e->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Left:
      taken = Arrow(e->key());
      break;
    case Qt::Key_Home:
      SetCurrent(nullptr, false);
      Step(+1);
      break;
    case Qt::Key_End:
      SetCurrent(nullptr, false);
      Step(-1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Activate(current_);
      break;
    case Qt::Key_Space:
      if (style()->styleHint(QStyle::SH_Menu_SpaceActivatesItem)) Activate(current_);
      break;
    case Qt::Key_Escape:
      taken = false;
      break;
    default:
      taken = ChooseByMnemonic(e->text());
      break;
  }
  if (!taken) e->ignore();
}

// The grid takes the pop-up's keys from the start; the menu would otherwise keep
// them, having no item of its own to move to. It opens with nothing highlighted.
void ColumnGrid::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  setFocus(Qt::PopupFocusReason);
}

// The highlight follows the mouse as in a menu; over a gap or an item it may not
// rest on, nothing is highlighted.
void ColumnGrid::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  GridCell* under = nullptr;
  for (GridCell* cell : Order()) {
    if (cell->geometry().contains(e->position().toPoint())) under = cell;
  }
  SetCurrent(under && under->Selectable() ? under : nullptr, false);
  hoverTimer_.start();
}

// Leaving the grid leaves nothing highlighted, as leaving a menu does.
void ColumnGrid::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  SetCurrent(nullptr, false);
}

// The widget action holding a menu's grid, or null when it shows none.
QWidgetAction* GridHolderOf(const QMenu* menu) {
  for (QAction* a : menu->actions()) {
    if (a->property(kGridProperty).toBool()) return qobject_cast<QWidgetAction*>(a);
  }
  return nullptr;
}

// The grid a menu shows, or null.
ColumnGrid* GridOf(const QMenu* menu) {
  QWidgetAction* holder = menu ? GridHolderOf(menu) : nullptr;
  return holder ? static_cast<ColumnGrid*>(holder->defaultWidget()) : nullptr;
}

// True when some item starts a new column.
bool HasColumnBreaks(const QMenu* menu) {
  for (QAction* a : menu->actions()) {
    if (a->property(kNewColumnProperty).toBool()) return true;
  }
  return false;
}

// Runs as the menu is about to show, before it measures itself: takes the items
// out and puts in the grid built from their present texts and states.
void ShowColumns(LayerMenu* menu) {
  if (GridHolderOf(menu) || !HasColumnBreaks(menu)) return;
  QList<QAction*> items = menu->actions();
  auto* grid = new ColumnGrid(menu, items);
  for (QAction* a : items) menu->removeAction(a);
  auto* holder = new QWidgetAction(menu);
  holder->setProperty(kGridProperty, true);
  holder->setDefaultWidget(grid);
  menu->addAction(holder);
}

// A screen reader finds the grid among the menu's items, as the one item that holds
// them all, and each cell below it as a menu item named by its text.
class GridFace : public QAccessibleInterface {
 public:
  explicit GridFace(QWidgetAction* holder) : holder_(holder) {}

  bool isValid() const override { return Grid() != nullptr; }
  QObject* object() const override { return holder_.data(); }
  QWindow* window() const override {
    ColumnGrid* grid = Grid();
    return grid ? grid->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    ColumnGrid* grid = Grid();
    return grid && grid->menu() ? QAccessible::queryAccessibleInterface(grid->menu()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override {
    std::vector<GridCell*> cells = Cells();
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(cells[index]);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (GridCell* cell : Cells()) {
      if (QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size()).contains(x, y))
        return QAccessible::queryAccessibleInterface(cell);
    }
    return nullptr;
  }
  int childCount() const override { return static_cast<int>(Cells().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    std::vector<GridCell*> cells = Cells();
    auto found = std::find(cells.begin(), cells.end(), child ? child->object() : nullptr);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
  }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    ColumnGrid* grid = Grid();
    return grid ? QRect(grid->mapToGlobal(QPoint(0, 0)), grid->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override { return {}; }

 private:
  ColumnGrid* Grid() const {
    QWidgetAction* holder = holder_.data();
    return holder ? static_cast<ColumnGrid*>(holder->defaultWidget()) : nullptr;
  }
  std::vector<GridCell*> Cells() const {
    std::vector<GridCell*> cells;
    if (ColumnGrid* grid = Grid()) {
      for (const auto& column : grid->columns())
        cells.insert(cells.end(), column.begin(), column.end());
    }
    return cells;
  }
  QPointer<QWidgetAction> holder_;
};

// A cell as a menu item: its label without the mnemonic mark as the name, its key
// hint as the shortcut, focused while highlighted; pressing it chooses it.
class CellFace : public QAccessibleWidget {
 public:
  explicit CellFace(GridCell* cell) : QAccessibleWidget(cell, QAccessible::MenuItem) {}

  QAccessibleInterface* parent() const override {
    QObject* holder = Cell()->parentWidget() ? HolderOfGrid(Cell()->parentWidget()) : nullptr;
    return holder ? QAccessible::queryAccessibleInterface(holder) : QAccessibleWidget::parent();
  }
  QString text(QAccessible::Text t) const override {
    QAction* a = Cell()->action();
    if (!a) return {};
    if (t == QAccessible::Name) return a->text().section(u'\t', 0, 0).remove(QLatin1Char('&'));
    if (t == QAccessible::Accelerator) return a->text().section(u'\t', 1);
    return {};
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    auto* grid = static_cast<ColumnGrid*>(Cell()->parentWidget());
    s.focusable = true;
    s.focused = grid && grid->current() == Cell();
    s.selected = s.focused;
    s.disabled = !Cell()->isEnabled();
    return s;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && Cell()->isEnabled()) Cell()->click();
  }

 private:
  GridCell* Cell() const { return static_cast<GridCell*>(widget()); }
  // The widget action of the menu that shows this grid.
  static QObject* HolderOfGrid(QWidget* grid) {
    auto* menu = qobject_cast<QMenu*>(grid->parentWidget());
    QWidgetAction* holder = menu ? GridHolderOf(menu) : nullptr;
    return holder && holder->defaultWidget() == grid ? holder : nullptr;
  }
};

}  // namespace

// After a fill that ran as the menu was about to show: the columns of the items
// it appended show from this opening on.
void ShowColumnsOf(QMenu* menu) {
  if (auto* layer = dynamic_cast<LayerMenu*>(menu)) ShowColumns(layer);
}

namespace {

// Runs as the menu hides: the items go back in their order, before any appended
// while it was open, and the grid goes. The grid may be handling the key or click
// that closed the menu, so it is deleted later.
void HideColumns(QMenu* menu) {
  QWidgetAction* holder = GridHolderOf(menu);
  if (!holder) return;
  QList<QAction*> items = static_cast<ColumnGrid*>(holder->defaultWidget())->items();
  menu->removeAction(holder);
  holder->deleteLater();
  QList<QAction*> appended = menu->actions();
  for (QAction* a : appended) menu->removeAction(a);
  menu->addActions(items);
  menu->addActions(appended);
}

}  // namespace

// The columns are built as the menu opens and taken down as it closes, so every
// opening shows the items' present texts and states.
QMenu* NewLayerMenu(const QString& title, QWidget* parent) {
  auto* menu = new LayerMenu(title, parent);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { ShowColumns(menu); });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { HideColumns(menu); });
  return menu;
}

// A menu's own actions, or, while it shows a grid, the items the grid holds;
// empty for null.
std::vector<QAction*> ItemsOf(const QWidget* menu) {
  if (!menu) return {};
  auto* m = qobject_cast<const QMenu*>(menu);
  ColumnGrid* grid = m ? GridOf(m) : nullptr;
  QList<QAction*> items = grid ? grid->items() : menu->actions();
  return {items.begin(), items.end()};
}

// The screen-reader faces of a grid's holder and of its cells; null for any other
// object.
QAccessibleInterface* MakeColumnGridFace(QObject* object) {
  if (auto* holder = qobject_cast<QWidgetAction*>(object)) {
    return holder->property(kGridProperty).toBool() ? new GridFace(holder) : nullptr;
  }
  if (auto* cell = dynamic_cast<GridCell*>(object)) return new CellFace(cell);
  return nullptr;
}

// Null when nothing was chosen in a grid since the last call.
QAction* TakeColumnChoice() {
  QAction* a = g_layer.columnChoice.data();
  g_layer.columnChoice = nullptr;
  return a;
}

}  // namespace plat

namespace plat::testing {
namespace {

// The topmost open pop-up when it is a menu, or null.
QMenu* TopPopup() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Sends a mouse event at a cell's centre as the window system delivers it to a
// pop-up: to the child there that takes the mouse, else to the pop-up.
void SendToCell(QWidget* cell, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
  QWidget* popup = cell->window();
  QPoint global = cell->mapToGlobal(cell->rect().center());
  QWidget* target = popup->childAt(popup->mapFromGlobal(global));
  if (!target) target = popup;
  QPointF local = target->mapFromGlobal(global);
  QMouseEvent e(type, local, global, button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &e);
}

}  // namespace

// True when a pop-up opened.
bool OpenBarMenu(Window w, int position) {
  QWidget* outer = OuterOf(w);
  auto* bar = outer ? outer->findChild<QMenuBar*>() : nullptr;
  if (!bar || position < 0 || position >= bar->actions().size()) return false;
  bar->setActiveAction(bar->actions().at(position));
  return TopPopup() != nullptr;
}

// As the window system delivers keys to a pop-up: to its focus widget, else to it.
bool SendMenuKey(int key) {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return false;
  QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
  QString text;
  if (key >= 'A' && key <= 'Z') text = QChar(key - 'A' + 'a');
  if ((key >= '0' && key <= '9') || key == KeySpace) text = QChar(key);
  QKeyEvent press(QEvent::KeyPress, QtKeyOf(key), Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  return true;
}

// Moves the mouse over the item's cell without a button held.
bool HoverShownItem(int id) {
  ColumnGrid* grid = GridOf(TopPopup());
  GridCell* cell = grid ? grid->CellOf(id) : nullptr;
  if (!cell) return false;
  SendToCell(cell, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  return true;
}

// Presses and releases the left button over the item's cell.
bool ClickShownItem(int id) {
  ColumnGrid* grid = GridOf(TopPopup());
  QPointer<GridCell> cell = grid ? grid->CellOf(id) : nullptr;
  if (!cell) return false;
  SendToCell(cell, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  if (cell) SendToCell(cell, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  return true;
}

// From the cells the grid laid out, so a fault in splitting the columns shows.
std::vector<std::string> ShownColumnHeads() {
  std::vector<std::string> heads;
  if (ColumnGrid* grid = GridOf(TopPopup())) {
    for (const auto& column : grid->columns()) {
      QAction* a = column.front()->action();
      heads.push_back(a ? FromQt(a->text()) : std::string());
    }
  }
  return heads;
}

// The command ID of the highlighted cell, or 0.
int ShownHighlight() {
  ColumnGrid* grid = GridOf(TopPopup());
  QAction* a = grid && grid->current() ? grid->current()->action() : nullptr;
  return a ? a->data().toInt() : 0;
}

// True while the application has an open pop-up.
bool MenuShown() {
  return QApplication::activePopupWidget() != nullptr;
}

// Each close takes the topmost pop-up; the count bounds the loop should one refuse.
void CloseMenus() {
  for (int i = 0; i < 16; ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    popup->close();
  }
}

}  // namespace plat::testing
