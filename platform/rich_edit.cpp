// The rich-edit control over QPlainTextEdit. Qt counts a line break as one
// character and the program as the two bytes CR LF; every position crosses that
// difference here. A character outside cp1252 counts as its one '?' byte.
#include "platform/rich_edit.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "platform/clipboard.h"
#include "platform/native.h"
#include "platform/unicode_text.h"

namespace plat {
namespace {

// The text as Qt holds it, one unit per cursor position.
QString PlainOf(QPlainTextEdit* e) {
  return e->document()->toPlainText();
}

bool IsBreak(QChar c) {
  return c == QChar('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Byte offset of a Qt position: breaks count two, surrogate pairs one.
int BytesBefore(const QString& text, int position) {
  int bytes = 0;
  for (int i = 0; i < position && i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
      ++bytes;
    } else {
      bytes += IsBreak(text[i]) ? 2 : 1;
    }
  }
  return bytes;
}

// Qt position of a byte offset; an offset inside a CR LF pair or a surrogate
// pair gives the position before it.
int PositionOf(const QString& text, int bytes) {
  int i = 0, at = 0;
  while (i < text.size()) {
    bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    int width = pair ? 1 : IsBreak(text[i]) ? 2 : 1;
    if (at + width > bytes) break;
    at += width;
    i += pair ? 2 : 1;
  }
  return i;
}

class RichWidget : public QPlainTextEdit {
 public:
  RichWidget(Window w, QWidget* parent) : QPlainTextEdit(parent), handle_(w) {
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { Report(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { Report(); });
  }
  bool events = false;

 protected:
  // The clipboard keys go through the layer's clipboard, like the menu commands.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->matches(QKeySequence::Copy)) return RichCopy(handle_);
    if (e->matches(QKeySequence::Cut)) return RichCut(handle_);
    if (e->matches(QKeySequence::Paste)) return RichPaste(handle_);
    QPlainTextEdit::keyPressEvent(e);
  }

 private:
  // Tells the parent about a selection that differs from the last one reported.
  void Report() {
    if (!events) return;
    TextRange r = RichSelection(handle_);
    if (r.first == last_.first && r.end == last_.end) return;
    last_ = r;
    SelectionNotice notice;
    notice.header = {handle_, IdOf(handle_), NotifyCode::SelectionChanged};
    notice.first = r.first;
    notice.end = r.end;
    SendTo(ParentOf(handle_), Message::Notify, IdOf(handle_), reinterpret_cast<Param>(&notice));
  }
  Window handle_;
  TextRange last_{-1, -1};
};

RichWidget* RichOf(Window w) {
  return dynamic_cast<RichWidget*>(ClientOf(w));
}

// cp1252 with any of the three line-break forms, as one '\n' each for Qt.
QString ToQtLines(std::string_view cp1252) {
  std::string lines;
  lines.reserve(cp1252.size());
  for (size_t i = 0; i < cp1252.size(); ++i) {
    char c = cp1252[i];
    if (c == '\r') {
      if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
      c = '\n';
    }
    lines += c;
  }
  return ToQt(lines);
}

}  // namespace

Window MakeRichEdit(Window parent, int id, unsigned style) {
  QWidget* parentClient = ClientOf(parent);
  if (!parentClient) return nullptr;
  Window w = NewHandle(WindowKind::RichEdit, parent, id);
  auto* edit = new RichWidget(w, parentClient);
  edit->setReadOnly(style & RichReadOnly);
  edit->setTextInteractionFlags(edit->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  edit->setVerticalScrollBarPolicy((style & StyleVScroll) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
  edit->setFrameStyle((style & StyleSunken) ? QFrame::StyledPanel | QFrame::Sunken
                                            : QFrame::NoFrame);
  BindWidgets(w, edit, edit);
  AliasWidget(edit->viewport(), w);
  AdoptRichEditFace(w);
  if (style & StyleVisible)
    edit->show();
  else
    edit->hide();
  return w;
}

// Turns the rich edit's selection notices to its parent on or off.
void SetSelectionEvents(Window edit, bool on) {
  if (RichWidget* r = RichOf(edit)) r->events = on;
}

void RichSetText(Window edit, std::string_view cp1252) {
  if (RichWidget* r = RichOf(edit)) r->setPlainText(ToQtLines(cp1252));
}

// Builds the cp1252 text with CR LF breaks, stopping at maxBytes.
std::string RichText(Window edit, int maxBytes) {
  RichWidget* r = RichOf(edit);
  if (!r) return {};
  std::string bytes = FromQt(PlainOf(r));
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (char c : bytes) {
    if (c == '\n')
      out += "\r\n";
    else
      out += c;
  }
  if (maxBytes >= 0 && static_cast<int>(out.size()) > maxBytes) out.resize(maxBytes);
  return out;
}

int RichLength(Window edit) {
  RichWidget* r = RichOf(edit);
  if (!r) return 0;
  QString text = PlainOf(r);
  return BytesBefore(text, static_cast<int>(text.size()));
}

// The selection of a rich edit in byte positions (a line break counts two); empty for other
// windows.
TextRange RichSelection(Window edit) {
  RichWidget* r = RichOf(edit);
  if (!r) return {};
  QTextCursor c = r->textCursor();
  QString text = PlainOf(r);
  return {BytesBefore(text, c.selectionStart()), BytesBefore(text, c.selectionEnd())};
}

// The caret ends at `end`, as a selection made from first to end would leave it.
void RichSetSelection(Window edit, int first, int end) {
  RichWidget* r = RichOf(edit);
  if (!r) return;
  QString text = PlainOf(r);
  QTextCursor c = r->textCursor();
  c.setPosition(PositionOf(text, std::max(0, first)));
  c.setPosition(PositionOf(text, std::max(0, end)), QTextCursor::KeepAnchor);
  r->setTextCursor(c);
}

// Scrolls a rich edit until its caret is in view.
void RichScrollToCaret(Window edit) {
  if (RichWidget* r = RichOf(edit)) r->ensureCursorVisible();
}

// Shows a rich edit's text in a font; the font stays the caller's.
void RichSetFont(Window edit, Font f) {
  if (RichWidget* r = RichOf(edit)) r->setFont(QtFontOf(f));
}

// Puts the rich edit's selected text on the clipboard; nothing without a selection.
void RichCopy(Window edit) {
  TextRange sel = RichSelection(edit);
  if (sel.first == sel.end) return;
  if (std::optional<std::string> utf8 = RichSelectionUtf8(edit)) {
    ClipboardPutUtf8(*utf8);
    return;
  }
  std::string text = RichText(edit);
  ClipboardPutText(std::string_view(text).substr(sel.first, sel.end - sel.first));
}

void RichCut(Window edit) {
  RichWidget* r = RichOf(edit);
  if (!r || r->isReadOnly() || !r->textCursor().hasSelection()) return;
  RichCopy(edit);
  r->textCursor().removeSelectedText();
}

// Inserts the clipboard's text at the caret of an editable rich edit; nothing when the clipboard
// has no text.
void RichPaste(Window edit) {
  RichWidget* r = RichOf(edit);
  std::string text;
  if (!r || r->isReadOnly() || !ClipboardGetText(text)) return;
  r->textCursor().insertText(ToQtLines(text));
}

// True when the rich edit is editable and the clipboard holds text.
bool RichCanPaste(Window edit) {
  RichWidget* r = RichOf(edit);
  return r && !r->isReadOnly() && ClipboardHasText();
}

}  // namespace plat
