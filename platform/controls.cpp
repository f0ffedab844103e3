// The standard controls over Qt widgets, their texts and lists, their commands to
// the parent, and the built-in procedure that subclassing procedures chain to.
#include "platform/controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <unordered_map>

#include "platform/bars.h"
#include "platform/layer_state.h"
#include "platform/native.h"
#include "platform/rich_edit.h"
#include "platform/simple_combo.h"
#include "platform/xpm_image.h"

namespace plat {
namespace {

void SendCommand(Window w, CommandCode code) {
  NotifyParentCommand(w, code);
}

// As a dialog manager tabs into a group of radio buttons: only its checked button
// takes the Tab (the first when none is), and the arrows move inside the group.
void SetRadioTabStops(QButtonGroup* group) {
  const QList<QAbstractButton*> buttons = group->buttons();
  QAbstractButton* stop = group->checkedButton();
  if (!stop && !buttons.isEmpty()) stop = buttons.front();
  // The others keep ClickFocus rather than no focus at all, so a mouse click can still give them
  // the keyboard.
  for (QAbstractButton* b : buttons)
    b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

QWidget* MakeButtonWidget(Window w, ControlKind kind, const QString& text, QWidget* parent,
                          unsigned style) {
  QAbstractButton* b;
  if (kind == ControlKind::CheckBox) {
    b = new QCheckBox(text, parent);
  } else if (kind == ControlKind::RadioButton) {
    // A button group keeps the radios exclusive; auto-exclusivity stays on all the
    // same, because screen readers are told "radio button" only for such buttons.
    auto* radio = new QRadioButton(text, parent);
    // A reference to the parent's slot, so a new group replaces the current one and later radios
    // join it. Radios A (ControlGroupStart), B, C (ControlGroupStart), D made in this order form
    // the groups {A, B} and {C, D}.
    QButtonGroup*& group = g_layer.radioGroups[parent];
    if (!group || (style & ControlGroupStart)) {
      group = new QButtonGroup(parent);
      group->setExclusive(true);
      // The lambda needs its own copy of the pointer, because group refers to the slot, which the
      // next group start overwrites.
      QButtonGroup* made = group;
      QObject::connect(made, &QButtonGroup::buttonToggled, made,
                       [made] { SetRadioTabStops(made); });
    }
    group->addButton(radio);
    // Adding an unchecked radio toggles nothing, so the signal above does not fire; without this
    // call the new radio would keep its own Tab stop.
    SetRadioTabStops(group);
    b = radio;
  } else {
    auto* push = new QPushButton(text, parent);
    // Qt makes push buttons in a dialog auto-default, so Enter would press whichever has the
    // focus; with this off, the mark stays with the button made as DefaultButton.
    push->setAutoDefault(false);
    push->setDefault(kind == ControlKind::DefaultButton);
    b = push;
  }
  // Qt emits clicked for a user's click and for click(), but not for setChecked: ClickButton
  // therefore reports to the parent and SetChecked does not.
  QObject::connect(b, &QAbstractButton::clicked, b, [w] { SendCommand(w, CommandCode::Clicked); });
  return b;
}

QWidget* MakeListWidget(Window w, QWidget* parent, unsigned style) {
  auto* list = new QListWidget(parent);
  list->setUniformItemSizes(true);
  list->setSelectionMode((style & ControlMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
  // Without ControlNotify the list is silent. With it, itemSelectionChanged also fires for changes
  // made by code, so ListSelect can send a SelectionChange as well.
  if (style & ControlNotify) {
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [w] { SendCommand(w, CommandCode::SelectionChange); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [w] { SendCommand(w, CommandCode::DoubleClick); });
  }
  return list;
}

// The two forms report selections differently: currentRowChanged of a simple combo also fires when
// code moves the row, while activated of a drop-down fires just for the user's choice, even of the
// item already chosen. ListSelect is therefore silent on a drop-down but can notify the parent of
// a simple combo.
QWidget* MakeComboWidget(Window w, ControlKind kind, QWidget* parent) {
  if (kind == ControlKind::ComboSimple) {
    QWidget* simple = NewSimpleCombo(parent);
    AliasWidget(SimpleComboEdit(simple), w);
    QObject::connect(SimpleComboList(simple), &QListWidget::currentRowChanged, simple,
                     [w] { SendCommand(w, CommandCode::SelectionChange); });
    QObject::connect(SimpleComboList(simple), &QListWidget::itemDoubleClicked, simple,
                     [w] { SendCommand(w, CommandCode::DoubleClick); });
    QObject::connect(SimpleComboEdit(simple), &QLineEdit::textEdited, simple,
                     [w] { SendCommand(w, CommandCode::EditChange); });
    return simple;
  }
  auto* combo = new QComboBox(parent);
  combo->setEditable(kind == ControlKind::ComboDropDown);
  // Otherwise Enter in the edit field would add the typed text to the list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  // A drop list is not editable and has no line edit.
  if (combo->lineEdit()) {
    AliasWidget(combo->lineEdit(), w);
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                     [w] { SendCommand(w, CommandCode::EditChange); });
  }
  QObject::connect(combo, &QComboBox::activated, combo,
                   [w] { SendCommand(w, CommandCode::SelectionChange); });
  return combo;
}

QWidget* MakeStaticWidget(ControlKind kind, const QString& text, QWidget* parent, unsigned style) {
  if (kind == ControlKind::EtchedLine) {
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
  }
  if (kind == ControlKind::GroupBox) return new QGroupBox(text, parent);
  auto* label = new QLabel(text, parent);
  if (kind == ControlKind::Picture && (style & StyleSunken)) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  return label;
}

// The text reaches buttons, edit fields, labels and group boxes; combos, lists and progress bars
// start without it. Kinds not named here go to MakeStaticWidget, which makes a plain label of
// whatever it does not single out.
QWidget* MakeWidget(Window w, ControlKind kind, const QString& text, QWidget* parent,
                    unsigned style) {
  switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      return MakeButtonWidget(w, kind, text, parent, style);
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(style & ControlReadOnly);
      // textEdited fires for the user's typing and not for setText, so SetWindowText on an edit
      // field causes no EditChange.
      QObject::connect(edit, &QLineEdit::textEdited, edit,
                       [w] { SendCommand(w, CommandCode::EditChange); });
      return edit;
    }
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
    case ControlKind::ComboSimple:
      return MakeComboWidget(w, kind, parent);
    case ControlKind::ListBox:
      return MakeListWidget(w, parent, style);
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      return bar;
    }
    default:
      return MakeStaticWidget(kind, text, parent, style);
  }
}

QListWidget* ListOf(Window w) {
  QWidget* c = ClientOf(w);
  if (auto* list = qobject_cast<QListWidget*>(c)) return list;
  return SimpleComboList(c);
}

// Null for anything that is not a QComboBox. The list functions below ask this first and then
// ListOf, which covers list boxes and the list inside a simple combo.
QComboBox* ComboOf(Window w) {
  return qobject_cast<QComboBox*>(ClientOf(w));
}

// Forwards mouse and key input of a subclassed control to its procedure first.
class InputRouter : public QObject {
 public:
  InputRouter(Window w, QObject* parent) : QObject(parent), w_(w) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* e) override;

 private:
  Window w_;
};

bool MessageFor(QEvent* e, Message& m, Param& first, Param& second);

// Parks the event in g_layer.pending and sends its message to the window's procedure. A procedure
// that chains to ControlProc has the event replayed on the receiver; one that does not chain keeps
// the input from the control, since the true returned here stops Qt's own delivery.
bool InputRouter::eventFilter(QObject* receiver, QEvent* e) {
  Message m;
  Param first = 0, second = 0;
  // bypass is on while ControlProc replays an event; without this test the replayed copy would
  // come back here and be sent to the procedure again, without end.
  if (g_layer.bypass || !MessageFor(e, m, first, second)) return false;
  // Saved and put back because handling one message can cause another input event, whose entry
  // would otherwise replace the outer one.
  PendingInput saved = g_layer.pending;
  g_layer.pending = {w_, m, receiver, e};
  SendTo(w_, m, first, second);
  g_layer.pending = saved;
  return true;
}

// Mouse and key events the program's procedures know, with their parameters.
bool MessageFor(QEvent* e, Message& m, Param& first, Param& second) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(e);
      bool left = me->button() == Qt::LeftButton, right = me->button() == Qt::RightButton;
      // Moves are tested first because Qt reports no button as the cause of a move. A right
      // double-click has no message of its own and falls through to RightDown; a middle press is
      // not translated and goes straight to the control.
      if (e->type() == QEvent::MouseMove)
        m = Message::MouseMove;
      else if (e->type() == QEvent::MouseButtonDblClick && left)
        m = Message::LeftDoubleClick;
      else if (e->type() == QEvent::MouseButtonRelease)
        m = left ? Message::LeftUp : Message::RightUp;
      else if (left)
        m = Message::LeftDown;
      else if (right)
        m = Message::RightDown;
      else
        return false;
      // buttons() is the state after the event, so a release no longer counts its own button:
      // letting go of the left button while the right is held gives LeftUp with MouseRight alone.
      first = ((me->buttons() & Qt::LeftButton) ? MouseLeft : 0) |
              ((me->buttons() & Qt::RightButton) ? MouseRight : 0);
      // The position is relative to the widget that received the event, which in a scrolling
      // control is the viewport.
      QPoint p = me->position().toPoint();
      second = PackWords(p.x(), p.y());
      return true;
    }
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      m = Message::KeyDown;
      // Qt's letter codes are the capitals' ASCII values whatever the Shift state: B gives 66 with
      // or without Shift, and the modifiers travel in second. Digits, arrows and the rest all
      // become KeyOther; key releases are not translated.
      first = ke->key() >= Qt::Key_A && ke->key() <= Qt::Key_Z ? ke->key() : KeyOther;
      second = ModifiersOf(ke->modifiers().toInt());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

// Sends the Command to the parent, as every control of the program reports; nothing without one.
void NotifyParentCommand(Window control, CommandCode code) {
  // The signal handlers above hold a bare handle, so it is checked before its parent is read.
  if (!IsWindowAlive(control) || !control->parent) return;
  SendTo(control->parent, Message::Command, PackWords(control->id, static_cast<int>(code)),
         reinterpret_cast<Param>(control));
}

// Hands a pending input event to the control itself; bars place themselves on Size.
Result ControlProc(Window w, Message m, Param, Param) {
  // Only the message InputRouter is sending at this moment matches; the same message sent by other
  // code carries no event and does nothing here. The parameters are ignored, so a procedure that
  // passes on changed ones still gets the original event replayed.
  if (g_layer.pending.w == w && g_layer.pending.m == m && g_layer.pending.event) {
    QEvent* copy = g_layer.pending.event->clone();
    g_layer.bypass = true;
    QCoreApplication::sendEvent(g_layer.pending.receiver, copy);
    g_layer.bypass = false;
    delete copy;
    // Cleared so that a procedure chaining twice for one message does not make the control act
    // twice.
    g_layer.pending.event = nullptr;
    return 0;
  }
  if (m == Message::Size && (w->kind == WindowKind::Toolbar || w->kind == WindowKind::StatusBar)) {
    AutoPlaceBar(w);
  }
  return 0;
}

void RouteInputThroughProc(Window w) {
  QWidget* c = ClientOf(w);
  // The property marks a control already routed; a second filter would send its input through the
  // procedure once more.
  if (!c || c->property("quillRouted").toBool()) return;
  c->setProperty("quillRouted", true);
  auto* router = new InputRouter(w, c);
  c->installEventFilter(router);
  // A scrolling control such as a list box gets its mouse events on the viewport and its keys on
  // the widget itself, so both are filtered. The router remembers which of them to replay to, and
  // dies with the control as its child.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(c))
    area->viewport()->installEventFilter(router);
}

Window MakeControl(Window parent, ControlKind kind, int id, std::string_view cp1252Text,
                   const Rect& r, unsigned style) {
  QWidget* parentClient = ClientOf(parent);
  if (!parentClient) return nullptr;
  // The handle must exist before the widget, because the signal connections made in MakeWidget
  // capture it.
  Window w = NewHandle(WindowKind::Control, parent, id);
  w->control = kind;
  QWidget* widget = MakeWidget(w, kind, ToQt(cp1252Text), parentClient, style);
  // A control has no frame of its own, so one widget serves as both outer and client.
  BindWidgets(w, widget, widget);
  widget->setGeometry(r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()));
  // The explicit hide matters: Qt shows a new child along with its parent unless it was hidden on
  // purpose.
  if (style & StyleVisible)
    widget->show();
  else
    widget->hide();
  return w;
}

// The kind a control was made as; Label for null.
ControlKind KindOf(Window control) {
  return control ? control->control : ControlKind::Label;
}

// Checks or unchecks a check box, radio button or push button; other windows are ignored.
void SetChecked(Window button, bool checked) {
  if (auto* b = qobject_cast<QAbstractButton*>(ClientOf(button))) {
    // Push buttons are not checkable by default, and Qt ignores setChecked on such a button.
    b->setCheckable(true);
    b->setChecked(checked);
  }
}

// True when the button is checked; false for anything that is not a button.
bool IsChecked(Window button) {
  auto* b = qobject_cast<QAbstractButton*>(ClientOf(button));
  return b && b->isChecked();
}

void ClickButton(Window button) {
  // Takes the same path as a user's click: a check box changes state and the parent gets Clicked.
  // A disabled button, or one inside a disabled parent, does nothing.
  if (auto* b = qobject_cast<QAbstractButton*>(ClientOf(button)); b && b->isEnabled()) b->click();
}

// Shows an XPM picture in a picture control; other windows and null pictures are ignored.
void SetPicture(Window picture, const char* const* xpm) {
  if (auto* label = qobject_cast<QLabel*>(ClientOf(picture)); label && xpm) {
    label->setPixmap(PixmapFromXpm(xpm));
  }
}

// Looks for the line edit in the control itself, then in a drop-down combo, then in a simple one.
// cp1252 has one byte per character, so the byte limit serves as Qt's character limit. Text
// already longer is cut, and a negative limit counts as 0, which lets nothing in.
void SetTextLimit(Window edit, int maxBytes) {
  QWidget* c = ClientOf(edit);
  QLineEdit* line = qobject_cast<QLineEdit*>(c);
  if (!line && ComboOf(edit)) line = ComboOf(edit)->lineEdit();
  if (!line) line = SimpleComboEdit(c);
  if (line) line->setMaxLength(std::max(0, maxBytes));
}

int ListAdd(Window list, std::string_view cp1252) {
  if (QComboBox* combo = ComboOf(list)) {
    combo->addItem(ToQt(cp1252));
    // Qt selects the first item added to an empty combo and copies it into the edit field; an
    // editable combo is put back to no selection. A drop list keeps that first item selected.
    if (combo->isEditable() && combo->count() == 1) combo->setCurrentIndex(-1);
    return combo->count() - 1;
  }
  QListWidget* l = ListOf(list);
  if (!l) return -1;
  l->addItem(ToQt(cp1252));
  return l->count() - 1;
}

// Long lists (the Reference List, the word list) go in as one insertion, which the
// list and the screen readers see as one change.
void ListAddItems(Window list, std::span<const char* const> cp1252Items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(cp1252Items.size()));
  // A null entry becomes an empty item instead of being dropped, so the positions of the added
  // items still follow the caller's array.
  for (const char* item : cp1252Items) texts.append(ToQt(item ? item : ""));
  if (QComboBox* combo = ComboOf(list)) {
    // Must be read before the items go in, for the same first-item rule as in ListAdd; an empty
    // span leaves the selection alone.
    bool wasEmpty = combo->count() == 0;
    combo->addItems(texts);
    if (combo->isEditable() && wasEmpty && combo->count() > 0) combo->setCurrentIndex(-1);
  } else if (QListWidget* l = ListOf(list)) {
    l->addItems(texts);
  }
}

bool ListDelete(Window list, int index) {
  if (QComboBox* combo = ComboOf(list)) {
    if (index < 0 || index >= combo->count()) return false;
    combo->removeItem(index);
    return true;
  }
  QListWidget* l = ListOf(list);
  if (!l || index < 0 || index >= l->count()) return false;
  // takeItem removes the item and hands its ownership to the caller, so it has to be deleted here.
  delete l->takeItem(index);
  return true;
}

// An editable combo keeps its edit text when its list is emptied.
void ListClear(Window list) {
  if (QComboBox* combo = ComboOf(list)) {
    // Read first, because clearing a QComboBox also empties its edit field.
    QString text = combo->currentText();
    combo->clear();
    if (combo->isEditable()) combo->setEditText(text);
  } else if (QListWidget* l = ListOf(list)) {
    l->clear();
  }
}

// The number of items of a list or combo box; 0 for any other window.
int ListCount(Window list) {
  if (QComboBox* combo = ComboOf(list)) return combo->count();
  QListWidget* l = ListOf(list);
  return l ? l->count() : 0;
}

// An index out of range gives an empty string, just as an empty item does; ListCount tells the two
// apart.
std::string ListItem(Window list, int index) {
  if (QComboBox* combo = ComboOf(list)) {
    return index >= 0 && index < combo->count() ? FromQt(combo->itemText(index)) : std::string();
  }
  QListWidget* l = ListOf(list);
  if (!l || index < 0 || index >= l->count()) return {};
  return FromQt(l->item(index)->text());
}

// An index outside the list removes the selection: with three items, 2 selects the last, while 3
// or -1 selects none.
void ListSelect(Window list, int index) {
  if (QComboBox* combo = ComboOf(list)) {
    combo->setCurrentIndex(index < combo->count() ? index : -1);
    return;
  }
  QListWidget* l = ListOf(list);
  if (!l) return;
  // Drops the other rows of a multi-select list, so that just the requested one ends up selected.
  l->clearSelection();
  if (index >= 0 && index < l->count())
    l->setCurrentRow(index);
  else
    l->setCurrentRow(-1);
}

// For a list box this is the current row, so a multi-select list with several rows selected still
// answers with a single index.
int ListSelection(Window list) {
  if (QComboBox* combo = ComboOf(list)) return combo->currentIndex();
  QListWidget* l = ListOf(list);
  return l ? l->currentRow() : -1;
}

// Sets the range of a progress bar; a max below min counts as min.
void ProgressSetRange(Window bar, int min, int max) {
  if (auto* p = qobject_cast<QProgressBar*>(ClientOf(bar))) p->setRange(min, std::max(min, max));
}

// Moves a progress bar to a position within its range.
void ProgressSetPosition(Window bar, int position) {
  if (auto* p = qobject_cast<QProgressBar*>(ClientOf(bar))) p->setValue(position);
}

// Titles for top-level windows, the visible text for controls.
void SetQtText(Window w, const QString& text) {
  QWidget* c = ClientOf(w);
  if (!c) return;
  // A top-level window's title belongs to its outer widget, which need not be the client tested
  // below.
  if (w->kind == WindowKind::ClassWindow || w->kind == WindowKind::Dialog) {
    w->outer->setWindowTitle(text);
  } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
    b->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(c)) {
    label->setText(text);
  } else if (auto* line = qobject_cast<QLineEdit*>(c)) {
    line->setText(text);
  } else if (QComboBox* combo = ComboOf(w)) {
    if (combo->isEditable())
      combo->setEditText(text);
    else
      combo->setCurrentIndex(combo->findText(text));
  } else if (QLineEdit* edit = SimpleComboEdit(c)) {
    edit->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
    group->setTitle(text);
  }
}

// Tests the same kinds in the same order as SetQtText, so a kind added to one needs its branch in
// the other. Button and label texts come back with their & marks.
QString QtText(Window w) {
  QWidget* c = ClientOf(w);
  if (!c) return {};
  if (w->kind == WindowKind::ClassWindow || w->kind == WindowKind::Dialog) {
    return w->outer->windowTitle();
  }
  if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
  if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
  if (auto* line = qobject_cast<QLineEdit*>(c)) return line->text();
  if (QComboBox* combo = ComboOf(w)) return combo->currentText();
  if (QLineEdit* edit = SimpleComboEdit(c)) return edit->text();
  if (auto* group = qobject_cast<QGroupBox*>(c)) return group->title();
  return {};
}

void SetWindowText(Window w, std::string_view cp1252) {
  if (!ClientOf(w)) return;
  // Rich edits have their own text functions and no branch in SetQtText, so they must be sorted
  // out first.
  if (w->kind == WindowKind::RichEdit) return RichSetText(w, cp1252);
  SetQtText(w, ToQt(cp1252));
}

// The cp1252 text of a window: the title of a top-level window or dialog, the text of a control or
// rich edit; empty for a dead window.
std::string WindowText(Window w) {
  if (!ClientOf(w)) return {};
  if (w->kind == WindowKind::RichEdit) return RichText(w);
  return FromQt(QtText(w));
}

}  // namespace plat

namespace plat {

void SetLabelFor(Window label, Window control) {
  auto* l = qobject_cast<QLabel*>(ClientOf(label));
  QWidget* c = ClientOf(control);
  if (!l || !c) return;
  // As the buddy, the control takes the focus when the label's & shortcut is pressed.
  l->setBuddy(c);
  // The name is a copy made now: "&Name:" gives "Name:", and a later change of the label's text
  // does not reach it.
  c->setAccessibleName(l->text().remove(QLatin1Char('&')));
}

// Links neighbours pair by pair: A, B, C gives A to B, then B to C. A window without a widget
// breaks the chain on both sides, so A, null, C links nothing; fewer than two windows do nothing.
void SetTabOrder(std::span<const Window> order) {
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget* before = ClientOf(order[i - 1]);
    QWidget* after = ClientOf(order[i]);
    if (before && after) QWidget::setTabOrder(before, after);
  }
}

}  // namespace plat

namespace plat {
namespace {

// Takes Down from an edit field and gives the keyboard to its list.
class DownIntoList : public QObject {
 public:
  DownIntoList(QListWidget* list, QObject* parent) : QObject(parent), list_(list) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // The keypad modifier is not in the mask, so Down on the keypad works too. With Shift, Ctrl,
    // Alt or Meta held, or with an empty list, the key stays with the edit field.
    if (k->key() != Qt::Key_Down || (k->modifiers() & held) || !list_ || list_->count() == 0)
      return false;
    // A list that already has a current row keeps it; otherwise the first row is chosen, so the
    // user lands on an item.
    if (list_->currentRow() < 0) list_->setCurrentRow(0);
    list_->setFocus(Qt::TabFocusReason);
    return true;
  }

 private:
  // Turns null when the list is destroyed before the edit field, after which the filter lets Down
  // through.
  QPointer<QListWidget> list_;
};

}  // namespace

// Works on plain edit fields; the edit part of a combo is left alone.
void SelectEditText(Window edit) {
  if (auto* line = qobject_cast<QLineEdit*>(ClientOf(edit))) line->selectAll();
}

void PassDownKeyTo(Window edit, Window list) {
  auto* line = qobject_cast<QLineEdit*>(ClientOf(edit));
  auto* items = qobject_cast<QListWidget*>(ClientOf(list));
  // The edit field owns the filter and deletes it with itself. Qt asks the newest filter first, so
  // after a second call with another list that list gets the key, and the earlier one only while
  // the newer is empty or gone.
  if (line && items) line->installEventFilter(new DownIntoList(items, line));
}

}  // namespace plat
