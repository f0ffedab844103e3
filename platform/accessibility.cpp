// What screen readers see of class windows, through Qt's accessibility bridge.
// Every class window's client widget gets an interface of ours; once the window
// hands over the text it drew (SetAccessibleText) it is a read-only, multi-line
// text area with that text and the selection it drew, and the bridge hears when
// either changes (events are only built while a bridge listens: Qt drops them
// otherwise). Word, sentence and line boundaries come from Qt's own walk over
// the text; lines end at '\n'.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/bars.h"
#include "platform/layer_state.h"
#include "platform/menu_columns.h"
#include "platform/native.h"
#include "platform/simple_combo.h"
#include "platform/window.h"

namespace plat {
namespace {

// The accessible face of a class window's client: a plain client area until it
// is given text, then a read-only text area over that text. A pop-up menu open
// for the window is its last child while it is open, because Qt leaves pop-ups
// out of the application's windows and this one hangs from no menu bar.
class PaintedText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PaintedText(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

  // Takes new text and name. Unchanged text costs one comparison and no event,
  // because the windows hand it over on every paint.
  void Take(std::string_view cp1252, std::string_view name) {
    if (name != nameBytes_) {
      nameBytes_.assign(name);
      name_ = ToQt(name);
      if (QAccessible::isActive()) {
        QAccessibleEvent event(widget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
      }
    }
    if (given_ && cp1252 == bytes_) return;
    given_ = true;
    bytes_.assign(cp1252);
    QString old = std::move(text_);
    text_ = ToQt(cp1252);
    selStart_ = std::min(selStart_, characterCount());
    selEnd_ = std::min(selEnd_, characterCount());
    if (QAccessible::isActive()) {
      QAccessibleTextUpdateEvent event(widget(), 0, old, text_);
      QAccessible::updateAccessibility(&event);
    }
  }

  // Takes the selected range, clamped to the text and put in order; the bridge
  // hears of it only when it moved.
  void Select(int start, int end) {
    int n = static_cast<int>(text_.size());
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    if (start > end) std::swap(start, end);
    if (start == end) start = end = 0;
    if (start == selStart_ && end == selEnd_) return;
    selStart_ = start;
    selEnd_ = end;
    if (QAccessible::isActive()) {
      QAccessibleTextSelectionEvent event(widget(), start, end);
      QAccessible::updateAccessibility(&event);
    }
  }

  int childCount() const override {
    return QAccessibleWidget::childCount() + (PopupHere() ? 1 : 0);
  }
  QAccessibleInterface* child(int index) const override {
    if (PopupHere() && index == QAccessibleWidget::childCount()) {
      return QAccessible::queryAccessibleInterface(g_layer.tracked.menu.data());
    }
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    if (PopupHere() && c && c->object() == g_layer.tracked.menu.data()) {
      return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(c);
  }

  // The text interface only once there is text to read.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && given_) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  // As Qt's own read-only text views present themselves.
  QAccessible::Role role() const override {
    return given_ ? QAccessible::EditableText : QAccessible::Client;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (given_) s.readOnly = s.multiLine = s.selectableText = true;
    return s;
  }
  // The name handed over, else the window's title.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !given_) return QAccessibleWidget::text(t);
    if (!name_.isEmpty()) return name_;
    QWidget* outer = OuterOf(HandleOfWidget(widget()));
    return outer ? outer->windowTitle() : QString();
  }

  // Text: offsets are characters of the text handed over, one per cp1252 byte.
  QString text(int start, int end) const override {
    int n = static_cast<int>(text_.size());
    start = std::clamp(start, 0, n);
    end = std::clamp(end, start, n);
    return text_.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(text_.size()); }

  // One selection at most; the program owns it, so requests to change it go nowhere.
  void selection(int index, int* start, int* end) const override {
    bool any = index == 0 && selStart_ < selEnd_;
    *start = any ? selStart_ : 0;
    *end = any ? selEnd_ : 0;
  }
  int selectionCount() const override { return selStart_ < selEnd_ ? 1 : 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  // No caret: the position is the selection's end, or the start of the text.
  int cursorPosition() const override { return selEnd_; }
  void setCursorPosition(int) override {}

  // Where each character was drawn is not kept.
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // One run without attributes.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  bool PopupHere() const {
    return g_layer.tracked.menu && g_layer.tracked.owner &&
           ClientOf(g_layer.tracked.owner) == widget();
  }
  bool given_ = false;
  std::string bytes_;      // the text as handed over, to see that it is unchanged
  std::string nameBytes_;  // likewise the name
  QString text_;
  QString name_;
  int selStart_ = 0, selEnd_ = 0;  // equal: nothing selected
};

// A rich edit as Qt presents a plain-text view, but with each character's real
// place on the screen and the lines as they are laid out: Qt's own gives every
// character the height of the first line and finds none under a point, so that
// magnifiers and screen readers could not follow the caret. Offsets are characters
// of the view's plain text.
class RichTextFace : public QAccessibleWidget,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
 public:
  explicit RichTextFace(QPlainTextEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = s.selectableText = true;
    s.readOnly = Edit()->isReadOnly();
    s.editable = !s.readOnly;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->toPlainText();
    return QAccessibleWidget::text(t);
  }

  QString text(int start, int end) const override {
    const QString all = Edit()->toPlainText();
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return Edit()->document()->characterCount() - 1; }

  void selection(int index, int* start, int* end) const override {
    QTextCursor c = Edit()->textCursor();
    bool any = index == 0 && c.hasSelection();
    *start = any ? c.selectionStart() : 0;
    *end = any ? c.selectionEnd() : 0;
  }
  int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    QTextCursor c = Edit()->textCursor();
    c.clearSelection();
    Edit()->setTextCursor(c);
  }
  void setSelection(int, int start, int end) override {
    QTextCursor c = CursorAt(start);
    c.setPosition(Clamped(end), QTextCursor::KeepAnchor);
    Edit()->setTextCursor(c);
  }
  int cursorPosition() const override { return Edit()->textCursor().position(); }
  void setCursorPosition(int position) override { Edit()->setTextCursor(CursorAt(position)); }

  // Where the character is drawn, in screen pixels; empty when it is scrolled out.
  QRect characterRect(int offset) const override {
    QTextCursor c = CursorAt(offset);
    QRect r = Edit()->cursorRect(c);
    const QString ch = text(offset, offset + 1);
    r.setWidth(ch.isEmpty() || ch == QLatin1String("\n")
                   ? 1
                   : Edit()->fontMetrics().horizontalAdvance(ch));
    if (!Edit()->viewport()->rect().intersects(r)) return {};
    return QRect(Edit()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Edit()->viewport()->mapFromGlobal(point);
    if (!Edit()->viewport()->rect().contains(local)) return -1;
    return Edit()->cursorForPosition(local).position();
  }
  void scrollToSubstring(int start, int) override {
    Edit()->setTextCursor(CursorAt(start));
    Edit()->ensureCursorVisible();
  }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
  // A line is a line as laid out, a wrapped one included; other units are Qt's.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    if (type == QAccessible::LineBoundary && LineAround(offset, start, end)) {
      return text(*start, *end);
    }
    return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
  }

  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (Edit()->isReadOnly()) return;
    QTextCursor c = CursorAt(start);
    c.setPosition(Clamped(end), QTextCursor::KeepAnchor);
    c.insertText(text);
  }

 private:
  QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(widget()); }
  int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
  QTextCursor CursorAt(int offset) const {
    QTextCursor c(Edit()->document());
    c.setPosition(Clamped(offset));
    return c;
  }
  // The laid-out line holding the offset; false when its paragraph is not laid out.
  bool LineAround(int offset, int* start, int* end) const {
    const QTextBlock block = Edit()->document()->findBlock(Clamped(offset));
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (!layout || layout->lineCount() == 0) return false;
    const QTextLine line = layout->lineForTextPosition(Clamped(offset) - block.position());
    if (!line.isValid()) return false;
    *start = block.position() + line.textStart();
    *end = *start + line.textLength();
    if (line.lineNumber() == layout->lineCount() - 1 && block.next().isValid()) ++*end;
    return true;
  }
};

// A toolbar button, named by the tip its toolbar's owner gives for its command,
// asked each time it is read, because some tips name the verse a command acts on.
class ToolButtonFace : public QAccessibleWidget {
 public:
  explicit ToolButtonFace(QToolButton* b)
      : QAccessibleWidget(b, b->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name && t != QAccessible::Description) return QAccessibleWidget::text(t);
    Window toolbar = HandleOfWidget(widget()->parentWidget());
    QString tip = ToQt(ToolTipOf(toolbar, widget()->property(ToolCommandProperty).toInt()));
    return tip.isEmpty() ? QAccessibleWidget::text(t) : tip;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Button()->isCheckable()) {
      s.checkable = true;
      s.checked = Button()->isChecked();
    }
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    if (Button()->isEnabled()) Button()->click();
  }

 private:
  QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

// Makes ours for the client widget of a live class window and the help text's
// viewport, the dialog role (named by the title, as Qt names windows) for the frame
// of a dialog and the separator role for an etched line; null for any other object, so Qt's own
// interfaces serve those.
QAccessibleInterface* MakeOurFace(const QString&, QObject* object) {
  if (QAccessibleInterface* help = MakeHelpTextFace(object)) return help;
  if (QAccessibleInterface* row = MakeTabRowFace(object)) return row;
  if (QAccessibleInterface* grid = MakeColumnGridFace(object)) return grid;
  auto* widget = object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
  auto* tool = qobject_cast<QToolButton*>(widget);
  if (tool && tool->property(ToolCommandProperty).isValid()) return new ToolButtonFace(tool);
  Window w = widget ? HandleOfWidget(widget) : nullptr;
  if (!w) return nullptr;
  if (w->kind == WindowKind::RichEdit && w->client == widget) {
    return new RichTextFace(static_cast<QPlainTextEdit*>(widget));
  }
  if (w->kind == WindowKind::Dialog && w->outer == widget) {
    return new QAccessibleWidget(widget, QAccessible::Dialog);
  }
  // An etched line only divides a dialog: a reader hears a separator, not a frame.
  if (w->kind == WindowKind::Control && w->control == ControlKind::EtchedLine) {
    return new QAccessibleWidget(widget, QAccessible::Separator);
  }
  // Its parts are label children of its own, read left to right.
  if (w->kind == WindowKind::StatusBar && w->client == widget) {
    return new QAccessibleWidget(widget, QAccessible::StatusBar);
  }
  if (w->client != widget || w->kind != WindowKind::ClassWindow) return nullptr;
  return new PaintedText(widget);
}

// Drops an interface Qt made for a widget before its handle knew it, so that the
// factory is asked again.
void DropEarlyFace(QWidget* widget, QAccessible::Role ours) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  if (face && face->role() != ours) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
  }
}

// Ours for the window's client, made now if need be; null for a dead window.
// Qt may have cached its own while the widget was being built, before the handle
// knew it; that one is dropped so that ours takes its place.
PaintedText* PaintedTextOf(Window w) {
  QWidget* client = ClientOf(w);
  if (!client || w->kind != WindowKind::ClassWindow) return nullptr;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(client);
  if (auto* ours = dynamic_cast<PaintedText*>(face)) return ours;
  if (face) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
  return dynamic_cast<PaintedText*>(QAccessible::queryAccessibleInterface(client));
}

}  // namespace

// Records the pop-up menu open for a window; null when it closed.
void SetTrackedPopup(Window owner, QWidget* menu) {
  g_layer.tracked = {menu ? owner : nullptr, menu};
}

// Installs the factory of our interfaces once per process (Qt keeps factories
// for the life of the process, across applications).
void InstallAccessibleFactory() {
  if (g_layer.factoryInstalled) return;
  QAccessible::installFactory(MakeOurFace);
  g_layer.factoryInstalled = true;
}

// Gives a class window's client, or a dialog's frame, its interface as soon as
// its widgets know their handle.
// The rich edit's face is ours; one Qt made while the widget was being built,
// before its handle knew it, is dropped.
void AdoptRichEditFace(Window w) {
  QWidget* edit = ClientOf(w);
  if (!edit || w->kind != WindowKind::RichEdit) return;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
  if (face && !dynamic_cast<RichTextFace*>(face)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
  }
}

void AdoptAccessibleClient(Window w) {
  if (w && w->kind == WindowKind::Dialog && w->outer) {
    DropEarlyFace(w->outer, QAccessible::Dialog);
    return;
  }
  if (w && w->kind == WindowKind::StatusBar && w->client) {
    DropEarlyFace(w->client, QAccessible::StatusBar);
    return;
  }
  PaintedTextOf(w);
}

// Gives a toolbar button (marked with its command) our interface, dropping one
// that Qt may have made while the button was being built.
void AdoptToolButton(QWidget* button) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
  if (face && !dynamic_cast<ToolButtonFace*>(face)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
  }
}

// Names a control for screen readers, beside the label that may already name it.
// A simple combo box's edit field and list take the name too, since a reader
// announces the part that has the focus, not the box around them.
void SetAccessibleName(Window w, std::string_view cp1252) {
  QWidget* client = ClientOf(w);
  if (!client) return;
  QString name = ToQt(cp1252);
  client->setAccessibleName(name);
  if (QLineEdit* edit = SimpleComboEdit(client)) edit->setAccessibleName(name);
  if (QListWidget* list = SimpleComboList(client)) list->setAccessibleName(name);
}

// Hands the bridge the window's drawn text and name; with the text unchanged
// nothing is converted or announced. A null or dead window is ignored.
void SetAccessibleText(Window w, std::string_view cp1252, std::string_view name) {
  PaintedText* face = PaintedTextOf(w);
  if (!face) return;
  face->Take(cp1252, name);
  // The window's own scroll bar is named as the window.
  if (w->scrollBar && w->scrollBar->accessibleName() != face->text(QAccessible::Name))
    w->scrollBar->setAccessibleName(face->text(QAccessible::Name));
}

// Sets the selected range [start, end) of the text last handed over, clamped to
// it; an empty range means nothing is selected. A null or dead window is ignored.
void SetAccessibleSelection(Window w, int start, int end) {
  if (PaintedText* face = PaintedTextOf(w)) face->Select(start, end);
}

}  // namespace plat
