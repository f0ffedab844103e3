// UTF-8 text in labels, lists, rich edits and the clipboard, and the font and
// direction of a control.
#include "platform/unicode_text.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include "platform/layer_state.h"
#include "platform/native.h"

namespace plat {
namespace {

// The view's length is passed along, so the text needs no terminating zero.
QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
  return text.toUtf8().toStdString();
}

// The marker a rich edit given UTF-8 text carries, which its Copy reads.
constexpr char Utf8Property[] = "quillUtf8Text";

}  // namespace

void SetWindowTextUtf8(Window w, std::string_view utf8) {
  SetQtText(w, FromUtf8(utf8));
}

std::string WindowTextUtf8(Window w) {
  // A rich edit's text is read from its document, which separates lines with "\n"; other windows
  // go through QtText.
  if (auto* edit = qobject_cast<QPlainTextEdit*>(ClientOf(w))) return ToUtf8(edit->toPlainText());
  return ToUtf8(QtText(w));
}

int ListAddUtf8(Window list, std::string_view utf8) {
  auto* l = qobject_cast<QListWidget*>(ClientOf(list));
  if (!l) return -1;
  l->addItem(FromUtf8(utf8));
  return l->count() - 1;
}

std::string ListItemUtf8(Window list, int index) {
  auto* l = qobject_cast<QListWidget*>(ClientOf(list));
  // QListWidget::item gives null outside the range, so the index is checked before the item is
  // used.
  if (!l || index < 0 || index >= l->count()) return {};
  return ToUtf8(l->item(index)->text());
}

void RichSetTextUtf8(Window edit, std::string_view utf8) {
  auto* e = qobject_cast<QPlainTextEdit*>(ClientOf(edit));
  if (!e) return;
  QString text = FromUtf8(utf8);
  // Pairs go first: were lone "\r" replaced before them, "a\r\nb" would become "a\n\nb", two
  // breaks for one.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  e->setProperty(Utf8Property, true);
  e->setPlainText(text);
}

std::optional<std::string> RichSelectionUtf8(Window edit) {
  auto* e = qobject_cast<QPlainTextEdit*>(ClientOf(edit));
  // An edit never marked has no such property, which reads as false. Null thus means "not a UTF-8
  // edit", while an empty selection in a marked one gives an empty string.
  if (!e || !e->property(Utf8Property).toBool()) return std::nullopt;
  QString text = e->textCursor().selection().toPlainText();
  // The fragment's plain text has "\n" between lines, so "a\nb" leaves as "a\r\nb".
  text.replace(QChar('\n'), QStringLiteral("\r\n"));
  return ToUtf8(text);
}

bool ClipboardPutUtf8(std::string_view utf8) {
  if (ClipboardFailing()) return false;
  if (TestModeOn()) {
    // Both forms are kept, because the cp1252 one loses characters such as Hebrew;
    // ClipboardGetUtf8 prefers the exact UTF-8.
    PutMemoryClipboard(FromQt(FromUtf8(utf8)), std::string(utf8));
    return true;
  }
  if (!qApp) return false;
  QGuiApplication::clipboard()->setText(FromUtf8(utf8));
  return true;
}

bool ClipboardGetUtf8(std::string& utf8) {
  if (ClipboardFailing()) return false;
  if (TestModeOn()) {
    if (!g_layer.memoryHasText) return false;
    // Without a UTF-8 form, the cp1252 text is converted instead.
    utf8 = g_layer.memoryUtf8 ? *g_layer.memoryUtf8 : ToUtf8(ToQt(g_layer.memoryText));
    return true;
  }
  if (!qApp) return false;
  const QString text = QGuiApplication::clipboard()->text();
  // Null means the clipboard holds no text; an empty but non-null text still succeeds. On failure
  // the caller's string is left untouched.
  if (text.isNull()) return false;
  utf8 = ToUtf8(text);
  return true;
}

void SetControlFont(Window control, Font f) {
  if (QWidget* c = ClientOf(control)) c->setFont(QtFontOf(f));
}

void SetRightToLeft(Window control, bool rightToLeft) {
  QWidget* c = ClientOf(control);
  if (!c) return;
  c->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  // Only labels have their alignment set here; other controls get just the layout direction.
  if (auto* label = qobject_cast<QLabel*>(c)) {
    // Absolute: in a right-to-left layout Qt would mirror a plain AlignRight.
    label->setAlignment((rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft) |
                        Qt::AlignVCenter);
  }
}

}  // namespace plat
