// The toolbar with tooltips asked of its owner, the status bar with parts drawn
// at the program's edges, and the tab control whose pages are its children.
#include "platform/bars.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <vector>

#include "platform/native.h"
#include "platform/xpm_image.h"

namespace plat {
namespace {

// --- Toolbar.

QAction* ToolAction(Window toolbar, int command) {
  auto* bar = qobject_cast<QToolBar*>(ClientOf(toolbar));
  if (!bar) return nullptr;
  for (QAction* a : bar->actions()) {
    if (!a->isSeparator() && a->data().toInt() == command) return a;
  }
  return nullptr;
}

// The owner's answer to a tip request for one command; empty when none.
std::string AskTip(Window toolbar, int command) {
  TooltipRequest req;
  req.header = {toolbar, IdOf(toolbar), NotifyCode::TooltipText};
  req.command = command;
  SendTo(ParentOf(toolbar), Message::Notify, IdOf(toolbar), reinterpret_cast<Param>(&req));
  req.text[sizeof req.text - 1] = '\0';
  return req.text;
}

// Shows the owner's tip for the button under the mouse; also the button's
// accessible description, so screen readers say the same.
class TipFilter : public QObject {
 public:
  TipFilter(Window toolbar, int command, QObject* parent)
      : QObject(parent), toolbar_(toolbar), command_(command) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::ToolTip) return false;
    QString tip = ToQt(AskTip(toolbar_, command_));
    if (auto* w = qobject_cast<QWidget*>(o)) w->setAccessibleDescription(tip);
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip);
    return true;
  }

 private:
  Window toolbar_;
  int command_;
};

void ApplyToolState(QAction* a, int state) {
  a->setProperty("quillState", state);
  a->setEnabled((state & ToolEnabled) && !(state & ToolIndeterminate));
  if (a->isCheckable()) a->setChecked(state & ToolChecked);
}

void AddToolButton(Window w, QToolBar* bar, const QPixmap& strip, int imageSize,
                   const ToolButton& b) {
  if (b.style == ToolStyle::Separator) {
    bar->addSeparator();
    return;
  }
  QPixmap image = strip.copy(b.image * imageSize, 0, imageSize, imageSize);
  QAction* a = bar->addAction(QIcon(image), QString());
  a->setData(b.command);
  a->setCheckable(b.style == ToolStyle::CheckButton);
  ApplyToolState(a, b.state);
  int command = b.command;
  QObject::connect(a, &QAction::triggered, bar, [w, command] {
    SendTo(ParentOf(w), Message::Command, PackWords(command, 0), reinterpret_cast<Param>(w));
  });
  if (QWidget* button = bar->widgetForAction(a)) {
    button->installEventFilter(new TipFilter(w, command, button));
    button->setProperty(ToolCommandProperty, command);
    AdoptToolButton(button);
  }
}

// --- Status bar.

class StatusWidget : public QWidget {
 public:
  using QWidget::QWidget;
  std::vector<int> edges{-1};
  std::vector<QString> texts{QString()};

  QSize sizeHint() const override { return {200, fontMetrics().height() + 8}; }

  // One label per part shows its text, so that screen readers hear the parts as
  // the status bar's children, left to right, and hear each change.
  void Relabel() {
    while (labels_.size() < texts.size()) {
      auto* label = new QLabel(this);
      label->setTextFormat(Qt::PlainText);
      label->show();
      labels_.push_back(label);
    }
    while (labels_.size() > texts.size()) {
      delete labels_.back();
      labels_.pop_back();
    }
    PlaceLabels();
  }

 protected:
  // Each part is a sunken panel from the previous edge to its own.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (size_t i = 0; i < edges.size(); ++i) {
      QStyleOptionFrame frame;
      frame.initFrom(this);
      frame.rect = Cell(i);
      frame.state |= QStyle::State_Sunken;
      frame.lineWidth = 1;
      style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
    }
  }
  void resizeEvent(QResizeEvent*) override { PlaceLabels(); }

 private:
  QRect Cell(size_t i) const {
    int left = i == 0 ? 0 : Right(i - 1);
    return QRect(left, 2, std::max(0, Right(i) - left - 2), height() - 3);
  }
  int Right(size_t i) const { return edges[i] < 0 ? width() : std::min(edges[i], width()); }
  void PlaceLabels() {
    for (size_t i = 0; i < labels_.size() && i < edges.size(); ++i) {
      labels_[i]->setGeometry(Cell(i).adjusted(3, 1, -2, -1));
      ShowText(labels_[i], texts[i]);
    }
  }
  // A text wider than its part ends in an ellipsis, and the whole of it is the
  // part's tooltip; a screen reader always hears the whole text as the name.
  static void ShowText(QLabel* label, const QString& text) {
    QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    if (label->text() != shown) label->setText(shown);
    QString tip = shown == text ? QString() : text;
    if (label->toolTip() != tip) label->setToolTip(tip);
    if (label->accessibleName() != text) label->setAccessibleName(text);
  }
  std::vector<QLabel*> labels_;
};

StatusWidget* StatusOf(Window w) {
  return dynamic_cast<StatusWidget*>(ClientOf(w));
}

// --- Tab control.

class TabsWidget : public QWidget {
 public:
  // Tabs that do not fit the row shrink with their labels elided, so that every
  // tab stays in sight and reachable; a row of scroll arrows would hide some.
  explicit TabsWidget(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {
    bar->setExpanding(false);
    bar->setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideRight);
    bar->setDrawBase(true);
    bar->setProperty(TabRowProperty, true);
    bar->installEventFilter(this);
  }
  QTabBar* bar;
  bool programmatic = false;

 protected:
  // A tab's tooltip gives its whole name, which an elided label may cut, then its
  // description on a line of its own.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != bar || e->type() != QEvent::ToolTip) return QWidget::eventFilter(watched, e);
    auto* help = static_cast<QHelpEvent*>(e);
    const int index = bar->tabAt(help->pos());
    if (index < 0) {
      QToolTip::hideText();
      return true;
    }
    QString tip = bar->accessibleTabName(index);
    if (tip.isEmpty()) tip = bar->tabText(index);
    if (!bar->tabToolTip(index).isEmpty()) tip += QLatin1Char('\n') + bar->tabToolTip(index);
    QToolTip::showText(help->globalPos(), tip, bar, bar->tabRect(index));
    return true;
  }
  void resizeEvent(QResizeEvent*) override {
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
    bar->lower();
  }
};

TabsWidget* TabsOf(Window w) {
  return dynamic_cast<TabsWidget*>(ClientOf(w));
}

void NotifyTabChange(Window w) {
  NotifyHeader h{w, IdOf(w), NotifyCode::TabSelectionChanged};
  SendTo(ParentOf(w), Message::Notify, IdOf(w), reinterpret_cast<Param>(&h));
}

}  // namespace

Window MakeToolbar(Window parent, int id, const char* const* images, int imageCount, int imageSize,
                   std::span<const ToolButton> buttons) {
  QWidget* parentClient = ClientOf(parent);
  if (!parentClient || !images || imageSize <= 0) return nullptr;
  QPixmap strip = PixmapFromXpm(images);
  if (strip.isNull() || strip.width() < imageCount * imageSize) return nullptr;
  Window w = NewHandle(WindowKind::Toolbar, parent, id);
  auto* bar = new QToolBar(parentClient);
  bar->setIconSize(QSize(imageSize, imageSize));
  bar->setMovable(false);
  bar->setFloatable(false);
  BindWidgets(w, bar, bar);
  for (const ToolButton& b : buttons) {
    if (b.style != ToolStyle::Separator && (b.image < 0 || b.image >= imageCount)) continue;
    AddToolButton(w, bar, strip, imageSize, b);
  }
  // The button that shows the buttons a narrow window has no room for.
  if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(QStringLiteral("More Buttons"));
  bar->show();
  AutoPlaceBar(w);
  return w;
}

bool SetToolState(Window toolbar, int command, int state) {
  QAction* a = ToolAction(toolbar, command);
  if (a) ApplyToolState(a, state);
  return a;
}

int ToolStateOf(Window toolbar, int command) {
  QAction* a = ToolAction(toolbar, command);
  if (!a) return -1;
  int state = a->property("quillState").toInt() & ~ToolChecked;
  if (a->isCheckable() && a->isChecked()) state |= ToolChecked;
  return state;
}

std::string ToolTipOf(Window toolbar, int command) {
  return ToolAction(toolbar, command) ? AskTip(toolbar, command) : std::string();
}

Window MakeStatusBar(Window parent, int id) {
  QWidget* parentClient = ClientOf(parent);
  if (!parentClient) return nullptr;
  Window w = NewHandle(WindowKind::StatusBar, parent, id);
  auto* bar = new StatusWidget(parentClient);
  BindWidgets(w, bar, bar);
  AdoptAccessibleClient(w);
  bar->Relabel();
  bar->show();
  AutoPlaceBar(w);
  return w;
}

// Texts of parts that remain keep their text; new parts start empty.
void SetStatusParts(Window bar, std::span<const int> rightEdges) {
  StatusWidget* s = StatusOf(bar);
  if (!s || rightEdges.empty()) return;
  s->edges.assign(rightEdges.begin(), rightEdges.end());
  s->texts.resize(s->edges.size());
  s->Relabel();
  s->update();
}

// The right edges of the status bar's parts; empty for a window that is not one.
std::span<const int> StatusParts(Window bar) {
  StatusWidget* s = StatusOf(bar);
  if (!s) return {};
  return s->edges;
}

// Sets the cp1252 text of one part; a part out of range is ignored.
void SetStatusText(Window bar, int part, std::string_view cp1252) {
  StatusWidget* s = StatusOf(bar);
  if (!s || part < 0 || part >= static_cast<int>(s->texts.size())) return;
  s->texts[part] = ToQt(cp1252);
  s->Relabel();
}

// The cp1252 text of one part; empty for a part out of range.
std::string StatusText(Window bar, int part) {
  StatusWidget* s = StatusOf(bar);
  if (!s || part < 0 || part >= static_cast<int>(s->texts.size())) return {};
  return FromQt(s->texts[part]);
}

// The text's advance in the bar's font with the part's sunken frame and its label's
// margins: 7 pixels, as Cell and PlaceLabels place them.
int StatusTextWidth(Window bar, std::string_view cp1252) {
  StatusWidget* s = StatusOf(bar);
  if (!s) return 0;
  return s->fontMetrics().horizontalAdvance(ToQt(cp1252)) + 7;
}

// Toolbars go to the top, status bars to the bottom, across the parent's width.
void AutoPlaceBar(Window bar) {
  QWidget* c = ClientOf(bar);
  QWidget* parent = ClientOf(ParentOf(bar));
  if (!c || !parent) return;
  int height = c->sizeHint().height();
  int y = bar->kind == WindowKind::StatusBar ? parent->height() - height : 0;
  c->setGeometry(0, y, parent->width(), height);
  c->raise();
}

Window MakeTabControl(Window parent, int id, unsigned style) {
  QWidget* parentClient = ClientOf(parent);
  if (!parentClient) return nullptr;
  Window w = NewHandle(WindowKind::Tabs, parent, id);
  auto* tabs = new TabsWidget(parentClient);
  BindWidgets(w, tabs, tabs);
  AliasWidget(tabs->bar, w);
  AdoptTabRow(tabs->bar);
  QObject::connect(tabs->bar, &QTabBar::currentChanged, tabs, [w, tabs] {
    if (!tabs->programmatic) NotifyTabChange(w);
  });
  if (style & StyleVisible)
    tabs->show();
  else
    tabs->hide();
  return w;
}

// Inserting into an empty control selects the new tab, without a notice.
int TabInsert(Window tabs, int index, std::string_view cp1252) {
  TabsWidget* t = TabsOf(tabs);
  if (!t || index < 0) return -1;
  t->programmatic = true;
  int at = t->bar->insertTab(std::min(index, t->bar->count()), ToQt(cp1252));
  t->programmatic = false;
  return at;
}

// Removes the tab at an index without notifying the parent; false when there is none.
bool TabDelete(Window tabs, int index) {
  TabsWidget* t = TabsOf(tabs);
  if (!t || index < 0 || index >= t->bar->count()) return false;
  t->programmatic = true;
  t->bar->removeTab(index);
  t->programmatic = false;
  return true;
}

// Removes every tab without notifying the parent.
void TabDeleteAll(Window tabs) {
  while (TabCount(tabs) > 0) TabDelete(tabs, 0);
}

// Sets the cp1252 text of the tab at an index; false when there is none.
bool TabSetText(Window tabs, int index, std::string_view cp1252) {
  TabsWidget* t = TabsOf(tabs);
  if (!t || index < 0 || index >= t->bar->count()) return false;
  t->bar->setTabText(index, ToQt(cp1252));
  return true;
}

// Names the tab at an index for screen readers apart from its label, and gives it a
// description, which is also its tooltip; an empty name leaves the label as the
// name. False when there is no such tab.
bool TabSetAccessible(Window tabs, int index, std::string_view name, std::string_view description) {
  TabsWidget* t = TabsOf(tabs);
  if (!t || index < 0 || index >= t->bar->count()) return false;
  t->bar->setAccessibleTabName(index, ToQt(name));
  t->bar->setTabToolTip(index, ToQt(description));
  return true;
}

// The cp1252 text of the tab at an index; empty when there is none.
std::string TabText(Window tabs, int index) {
  TabsWidget* t = TabsOf(tabs);
  if (!t || index < 0 || index >= t->bar->count()) return {};
  return FromQt(t->bar->tabText(index));
}

// The number of tabs; 0 for a window that is not a tab control.
int TabCount(Window tabs) {
  TabsWidget* t = TabsOf(tabs);
  return t ? t->bar->count() : 0;
}

int TabSelect(Window tabs, int index) {
  TabsWidget* t = TabsOf(tabs);
  if (!t) return -1;
  int previous = t->bar->currentIndex();
  if (index < 0 || index >= t->bar->count()) return previous;
  t->programmatic = true;
  t->bar->setCurrentIndex(index);
  t->programmatic = false;
  return previous;
}

int TabSelected(Window tabs) {
  TabsWidget* t = TabsOf(tabs);
  return t ? t->bar->currentIndex() : -1;
}

// Below the tab row, inside a two-pixel border.
Rect TabDisplayArea(Window tabs, const Rect& r) {
  TabsWidget* t = TabsOf(tabs);
  int row = t ? t->bar->sizeHint().height() : 0;
  Rect area{r.left + 2, r.top + row + 2, r.right - 2, r.bottom - 2};
  if (area.right < area.left) area.right = area.left;
  if (area.bottom < area.top) area.bottom = area.top;
  return area;
}

void TabClick(Window tabs, int index) {
  TabsWidget* t = TabsOf(tabs);
  if (!t || index < 0 || index >= t->bar->count()) return;
  t->bar->setCurrentIndex(index);
}

}  // namespace plat
