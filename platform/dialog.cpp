// Dialogs built from templates, the modal loop, item access by control ID, and
// message boxes.
#include "platform/dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <future>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/keyboard_return.h"
#include "platform/native.h"

namespace plat {
namespace {

struct BaseUnits {
  int x = 6;
  int y = 13;
};

// The template's face and size, or the user's application font when the desktop
// names one: the dialog's text and its units then grow with the menus' text.
QFont TemplateFont(const DialogTemplate& t) {
  QFont f;
  if (UsersApplicationFont(&f)) return f;
  f = QFont(QString::fromLatin1(t.fontFace ? t.fontFace : "MS Serif"));
  f.setPointSize(t.fontPoints > 0 ? t.fontPoints : 10);
  return f;
}

// Average width of the letters, rounded as dialog units expect, and the height.
// Safe on any thread: Qt's font database is shared under its own lock, and each
// thread loads its own font engines.
BaseUnits MeasureUnits(const QFont& font) {
  QFontMetrics fm(font);
  int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {std::max(1, (letters / 26 + 1) / 2), std::max(1, fm.height())};
}

// The base units of each template font measured so far, by face and size; those
// that PrepareDialogUnits asked for may still be measured on their own thread.
struct MeasuredFont {
  std::string face;
  int points;
  std::shared_future<BaseUnits> units;
};
std::vector<MeasuredFont> MeasuredFonts;

// The entry of the template's font, or null.
const MeasuredFont* MeasuredFontOf(const DialogTemplate& t) {
  const QFont font = TemplateFont(t);
  const std::string face = font.family().toStdString();
  for (const MeasuredFont& m : MeasuredFonts) {
    if (m.face == face && m.points == font.pointSize()) return &m;
  }
  return nullptr;
}

// Starts the measure of the template's font, which has none yet: on a thread of its
// own (std::launch::async) or where its units are first asked for (deferred).
const MeasuredFont& MeasureFont(const DialogTemplate& t, std::launch when) {
  const QFont font = TemplateFont(t);
  MeasuredFonts.push_back({font.family().toStdString(), font.pointSize(),
                           std::async(when, MeasureUnits, font).share()});
  return MeasuredFonts.back();
}

// The template font's base units, measured once and waited for when they are
// still being measured.
BaseUnits UnitsOf(const DialogTemplate& t) {
  const MeasuredFont* m = MeasuredFontOf(t);
  return (m ? *m : MeasureFont(t, std::launch::deferred)).units.get();
}

// Defaults a dialog procedure may leave alone: closing means Cancel (2).
Result DialogDispatch(Window w, Message m, Param first, Param second) {
  Result r = w->dialogProc ? w->dialogProc(w, m, first, second) : 0;
  if (!r && m == Message::Close) SendTo(w, Message::Command, PackWords(AnswerCancel, 0), 0);
  return r;
}

// Enter presses the default button (or OK, 1), Escape is Cancel (2), unless the
// focus is in a control that takes those keys itself (a text edit: Enter, and
// Escape while it is editable); F1 presses the Help button
// (9), when the dialog has one that is enabled. An open drop-down list takes
// Enter (it chooses the item) and Escape (it closes the list) as a shortcut
// override and closes before the key itself comes: that key is the list's, so the
// dialog lets it go by.
class DialogKeys : public QObject {
 public:
  DialogKeys(Window w, QObject* parent) : QObject(parent), w_(w) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F1 && e->type() == QEvent::KeyPress) return PressHelp();
    bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (!enter && k->key() != Qt::Key_Escape) return false;
    if (e->type() == QEvent::ShortcutOverride) {
      if (QApplication::activePopupWidget()) listKey_ = k->timestamp();
      return false;
    }
    if (listKey_ && *listKey_ == k->timestamp()) {
      listKey_.reset();
      if (!QApplication::activePopupWidget()) return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (!IsWindowAlive(w_) || !focus || focus->window() != w_->outer) return false;
    // A text edit keeps Enter, and Escape while it can be edited; a read-only one
    // (a text to read) lets Escape close the dialog.
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus); text && (enter || !text->isReadOnly()))
      return false;
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    if (combo && combo->view() && combo->view()->isVisible()) return false;
    SendTo(w_, Message::Command, PackWords(enter ? DefaultButtonId() : AnswerCancel, 0), 0);
    return true;
  }

 private:
  // True when the key was for this dialog, whose Help button then was pressed.
  bool PressHelp() {
    QWidget* focus = QApplication::focusWidget();
    QWidget* top = focus ? focus->window() : QApplication::activeWindow();
    if (!IsWindowAlive(w_) || top != w_->outer) return false;
    Window help = ChildById(w_, AnswerHelp);
    if (!help || !IsEnabled(help)) return false;
    ControlKind kind = KindOf(help);
    if (kind != ControlKind::PushButton && kind != ControlKind::DefaultButton) return false;
    SendTo(w_, Message::Command, PackWords(AnswerHelp, 0), 0);
    return true;
  }
  int DefaultButtonId() const {
    for (int id = 0; id < 1000; ++id) {
      Window c = ChildById(w_, id);
      if (c && KindOf(c) == ControlKind::DefaultButton) return id;
    }
    return AnswerOk;
  }
  Window w_;
  std::optional<quint64> listKey_;  // the time of an Enter or Escape an open list had
};

void AddItems(Window w, const DialogTemplate& t) {
  QLabel* pendingLabel = nullptr;
  QString pendingCheck;
  for (const DialogItem& item : t.items) {
    Rect px = DialogUnitsToPixels(t, {item.x, item.y, item.x + item.width, item.y + item.height});
    Window c = MakeControl(w, item.kind, item.id, item.text, px, item.style);
    if (!c) continue;
    if (item.picture) SetPicture(c, item.picture);
    // A drop-down combo's height in a template counts its open list, as the
    // platform's templates do; the closed field keeps its own height.
    if (item.kind == ControlKind::ComboDropDown || item.kind == ControlKind::ComboDropList) {
      QWidget* combo = ClientOf(c);
      combo->resize(combo->width(), std::min(combo->height(), combo->sizeHint().height()));
    }
    bool takesLabel = item.kind == ControlKind::Edit || item.kind == ControlKind::ComboDropDown ||
                      item.kind == ControlKind::ComboDropList ||
                      item.kind == ControlKind::ComboSimple || item.kind == ControlKind::ListBox;
    if (takesLabel && pendingLabel) pendingLabel->setBuddy(ClientOf(c));
    // A list that follows a check box ("Include notes:") is named by the box; a
    // combo box's name on this platform is its current item, so the description
    // carries the box's text too.
    if (takesLabel && !pendingLabel && !pendingCheck.isEmpty()) {
      ClientOf(c)->setAccessibleName(pendingCheck);
      ClientOf(c)->setAccessibleDescription(pendingCheck);
    }
    pendingLabel = item.kind == ControlKind::Label ? qobject_cast<QLabel*>(ClientOf(c)) : nullptr;
    pendingCheck =
        item.kind == ControlKind::CheckBox ? ToQt(item.text).remove(QLatin1Char('&')) : QString();
  }
}

// Centres a top-level window on its screen's work area.
void CentreOnScreen(QWidget* top) {
  QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  QSize size = top->frameGeometry().size();
  top->move(area.left() + (area.width() - size.width()) / 2,
            area.top() + (area.height() - size.height()) / 2);
}

// The edit field of a widget that takes the focus for it, or null.
QLineEdit* LineEditOf(QWidget* widget) {
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  if (widget->focusProxy()) widget = widget->focusProxy();
  return qobject_cast<QLineEdit*>(widget);
}

// Gives the focus to the first control that Tab reaches, as after an InitDialog
// that returned non-zero; an edit field getting it so has its whole text selected,
// so that typing replaces the text the dialog opened with. (Tab and mnemonics
// select it too: Qt's line edit does that for those focus reasons.)
void FocusFirstControl(Window w) {
  for (QWidget* c = w->outer->nextInFocusChain(); c && c != w->outer; c = c->nextInFocusChain()) {
    if (!(c->focusPolicy() & Qt::TabFocus) || !c->isEnabledTo(w->outer) || c->isHidden() ||
        !w->outer->isAncestorOf(c)) {
      continue;
    }
    c->setFocus(Qt::TabFocusReason);
    if (QLineEdit* line = LineEditOf(c)) line->selectAll();
    return;
  }
}

// Under a window manager a dialog stays above the window it belongs to: it is
// made a transient of that window's top level before it first shows.
void KeepAboveOwner(Window w) {
  QWidget* owner = w->parent ? OuterOf(w->parent) : nullptr;
  if (!owner || !w->outer) return;
  owner = owner->window();
  owner->winId();
  w->outer->winId();
  if (QWindow* dialog = w->outer->windowHandle()) dialog->setTransientParent(owner->windowHandle());
}

// Builds the window and its controls and sends InitDialog; null on failure.
Window BuildDialog(const DialogTemplate& t, Window owner, WindowProc proc, Param init) {
  if (!qApp || !proc) return nullptr;
  Window w = NewHandle(WindowKind::Dialog, owner, 0);
  w->proc = DialogDispatch;
  w->builtin = DialogDispatch;
  w->dialogProc = proc;
  unsigned style = (t.style & DialogTopmost) ? StyleTopmost : 0u;
  if (!(t.style & DialogCaption)) style |= StylePopup;
  BuildFrameWidgets(w, style, nullptr, true);
  w->outer->setFont(TemplateFont(t));
  w->outer->setWindowTitle(ToQt(t.caption));
  w->outer->setObjectName(QString::fromLatin1(t.name ? t.name : ""));
  Rect size = DialogUnitsToPixels(t, {0, 0, t.width, t.height});
  if (t.style & DialogResizable) {
    w->client->setMinimumSize(size.Width(), size.Height());
    w->client->resize(size.Width(), size.Height());
  } else {
    w->client->setFixedSize(size.Width(), size.Height());
  }
  w->outer->adjustSize();
  if (t.style & DialogResizable) w->outer->setMinimumSize(w->outer->size());
  if (t.style & DialogCentreOnScreen) CentreOnScreen(w->outer);
  AddItems(w, t);
  qApp->installEventFilter(new DialogKeys(w, w->outer));
  Result focusFirst = SendTo(w, Message::InitDialog, 0, init);
  if (!IsWindowAlive(w)) return nullptr;
  if (focusFirst && !w->dialogEnded) FocusFirstControl(w);
  return w;
}

}  // namespace

// Measures the template font on a thread of its own, for a dialog the program is
// about to make while it does other work first; the font is measured only once.
void PrepareDialogUnits(const DialogTemplate& t) {
  if (qApp && !MeasuredFontOf(t)) MeasureFont(t, std::launch::async);
}

// Waits for the fonts still being measured and forgets them all, before the
// application object goes.
void ForgetDialogUnits() {
  for (const MeasuredFont& m : MeasuredFonts) m.units.wait();
  MeasuredFonts.clear();
}

Rect DialogUnitsToPixels(const DialogTemplate& t, const Rect& units) {
  BaseUnits b = UnitsOf(t);
  auto h = [&](int v) { return (v * b.x + 2) / 4; };
  auto v = [&](int u) { return (u * b.y + 4) / 8; };
  return {h(units.left), v(units.top), h(units.right), v(units.bottom)};
}

// In test mode the dialog is driven by the next script and never waits for a user.
int RunModalDialog(const DialogTemplate& t, Window owner, WindowProc proc, Param initParam) {
  // Closed, the dialog gives the keyboard back to the control or pane that had it,
  // or, when none had it, to its owner.
  KeyboardReturn back;
  Window w = BuildDialog(t, owner, proc, initParam);
  if (!w) return -1;
  w->modal = true;
  bool ownerWasEnabled = IsEnabled(owner);
  if (owner) SetEnabled(owner, false);
  if (TestModeOn()) {
    DriveModalDialog(w, t.name);
    if (!w->dialogEnded) EndDialog(w, AnswerCancel);
  } else if (!w->dialogEnded) {
    // Modal to its owner only, which is disabled meanwhile: the help window and
    // the program's other top-level windows stay usable beside it. It takes the
    // keyboard, as a desktop without a window manager would not give it.
    KeepAboveOwner(w);
    w->outer->show();
    w->outer->activateWindow();
    QEventLoop loop;
    w->loop = &loop;
    loop.exec();
    w->loop = nullptr;
  }
  if (owner && ownerWasEnabled) SetEnabled(owner, true);
  int result = w->dialogResult;
  bool returns = back.HasFocus();
  RemoveWindow(w);
  if (returns) {
    back.Give();
  } else if (owner) {
    SetFocusTo(owner);
  }
  return result;
}

Window OpenModelessDialog(const DialogTemplate& t, Window owner, WindowProc proc, Param initParam) {
  Window w = BuildDialog(t, owner, proc, initParam);
  if (w && !w->dialogEnded) {
    KeepAboveOwner(w);
    w->outer->show();
  }
  return w;
}

// A modal dialog ends when its procedure returns; a modeless one goes at once.
void EndDialog(Window dialog, int result) {
  if (!IsWindowAlive(dialog) || dialog->kind != WindowKind::Dialog) return;
  dialog->dialogResult = result;
  dialog->dialogEnded = true;
  if (!dialog->modal) {
    // The keyboard goes back to the owner, as nothing else would take it.
    bool hadKeyboard = dialog->outer && dialog->outer->isActiveWindow();
    Window owner = dialog->parent;
    RemoveWindow(dialog);
    if (hadKeyboard && IsWindowAlive(owner) && OuterOf(owner))
      OuterOf(owner)->window()->activateWindow();
    return;
  }
  dialog->outer->hide();
  if (dialog->loop) static_cast<QEventLoop*>(dialog->loop)->quit();
}

namespace {

// The item's place in the template, in dialog units; the anchor's own for one
// the template does not hold.
Rect TemplateUnits(const DialogTemplate& t, const ItemAnchor& a) {
  for (const DialogItem& item : t.items) {
    if (item.id == a.id) return {item.x, item.y, item.x + item.width, item.y + item.height};
  }
  return a.units;
}

}  // namespace

void PlaceAnchoredItems(Window dialog, const DialogTemplate& t,
                        std::span<const ItemAnchor> anchors) {
  if (!IsWindowAlive(dialog)) return;
  const Rect smallest = DialogUnitsToPixels(t, {0, 0, t.width, t.height});
  const Size client = ClientSize(dialog);
  const int across = std::max(0, client.width - smallest.Width());
  const int down = std::max(0, client.height - smallest.Height());
  for (const ItemAnchor& a : anchors) {
    Window item = ChildById(dialog, a.id);
    if (!item) continue;
    const Rect r = DialogUnitsToPixels(t, TemplateUnits(t, a));
    const int left = r.left + across * a.left / 100, right = r.right + across * a.right / 100;
    const int top = r.top + down * a.top / 100, bottom = r.bottom + down * a.bottom / 100;
    // A drop-down combo keeps its closed field's height, as when it was made.
    const ControlKind kind = KindOf(item);
    const bool combo = kind == ControlKind::ComboDropDown || kind == ControlKind::ComboDropList;
    PlaceWindow(item, left, top, right - left, combo ? ClientOf(item)->height() : bottom - top);
  }
}

// The control of a dialog with this ID; null when there is none.
Window DialogItemWindow(Window dialog, int id) {
  return ChildById(dialog, id);
}

// Sets the cp1252 text of the dialog's control with this ID; nothing without one.
void SetItemText(Window dialog, int id, std::string_view cp1252) {
  SetWindowText(ChildById(dialog, id), cp1252);
}

std::string ItemText(Window dialog, int id, int maxBytes) {
  std::string text = WindowText(ChildById(dialog, id));
  if (maxBytes <= 0) return {};
  if (static_cast<int>(text.size()) > maxBytes - 1) text.resize(maxBytes - 1);
  return text;
}

// The line edit's text as typed: a character that cp1252 has no byte for (which
// ItemText shows as "?") makes it false. Any other kind of item is true.
bool ItemTextFitsCp1252(Window dialog, int id) {
  Window item = ChildById(dialog, id);
  auto* line = item ? qobject_cast<QLineEdit*>(ClientOf(item)) : nullptr;
  if (!line) return true;
  for (char32_t cp : line->text().toUcs4())
    if (CodePointToCp1252(cp) < 0) return false;
  return true;
}

// Checks or unchecks the dialog's button with this ID; nothing without one.
void CheckItem(Window dialog, int id, bool checked) {
  SetChecked(ChildById(dialog, id), checked);
}

// True when the dialog's button with this ID is checked; false without one.
bool IsItemChecked(Window dialog, int id) {
  return IsChecked(ChildById(dialog, id));
}

namespace {

QMessageBox::StandardButtons ButtonsOf(MessageButtons b) {
  switch (b) {
    case MessageButtons::Ok:
      return QMessageBox::Ok;
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageIcon i) {
  switch (i) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::None:
      return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

int AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return AnswerCancel;
    case QMessageBox::Retry:
      return AnswerRetry;
    case QMessageBox::Yes:
      return AnswerYes;
    case QMessageBox::No:
      return AnswerNo;
    default:
      return AnswerOk;
  }
}

}  // namespace

int ShowMessage(Window owner, std::string_view cp1252Text, const char* caption, MessageIcon icon,
                MessageButtons buttons) {
  const char* title = caption ? caption : "Error";
  if (TestModeOn() || !qApp) {
    return ScriptedMessageAnswer(cp1252Text, title, icon, buttons, owner != nullptr);
  }
  // Owned, the box blocks only its owner's window and opens over it; the help
  // window stays usable. Window modality is what blocks the owner: a box inside a
  // disabled window would be disabled with it and could not be answered, so the
  // owner is not disabled, and an owner that is disabled already (the main window
  // under a modal dialog) gets a box of its own.
  QWidget* parent = OuterOf(owner) ? OuterOf(owner)->window() : nullptr;
  if (parent && !parent->isEnabled()) parent = nullptr;
  KeyboardReturn back;
  QMessageBox box(IconOf(icon), ToQt(title), ToQt(cp1252Text), ButtonsOf(buttons), parent);
  if (parent) box.setWindowModality(Qt::WindowModal);
  return AnswerOf(box.exec());
}

}  // namespace plat
