// The keys a text field or text editor keeps for itself when it has the keyboard, so
// that the main window's accelerators do not take them: moving and selecting by
// character, word, line and document, deleting, and the clipboard and undo keys.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <span>

#include "platform/native.h"

namespace plat {
namespace {

// The standard editing keys of the platform's key theme that an editable field
// handles, and those a read-only one handles too (it still moves and selects).
constexpr QKeySequence::StandardKey ChangingKeys[] = {
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::InsertLineSeparator,
};
constexpr QKeySequence::StandardKey ReadingKeys[] = {
    QKeySequence::Copy,
    QKeySequence::SelectAll,
};

// Home, End and the arrows move the caret (Ctrl by words and to either end, Shift
// selecting); Backspace and Delete erase, with Ctrl by words. Alt makes none of them
// an editing key.
bool IsCaretKey(const QKeyEvent* e, bool editable) {
  if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (e->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      return editable;
    default:
      return false;
  }
}

bool MatchesAny(const QKeyEvent* e, std::span<const QKeySequence::StandardKey> keys) {
  for (QKeySequence::StandardKey k : keys) {
    if (e->matches(k)) return true;
  }
  return false;
}

}  // namespace

// True when `widget` is a text field (a line edit, an editable drop-down, a spin
// box) or a text editor, editable or read-only, and the key is one of its editing
// keys: those of IsCaretKey and the standard keys above, a read-only one keeping only
// the moving, selecting and copying ones. False for any other widget or key.
bool TextFieldTakesKey(const QWidget* widget, const QKeyEvent* e) {
  bool editable = false;
  if (auto* line = qobject_cast<const QLineEdit*>(widget)) {
    editable = !line->isReadOnly();
  } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
    editable = !plain->isReadOnly();
  } else if (auto* rich = qobject_cast<const QTextEdit*>(widget)) {
    editable = !rich->isReadOnly();
  } else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
    if (!combo->isEditable()) return false;
    editable = true;
  } else if (qobject_cast<const QAbstractSpinBox*>(widget)) {
    editable = true;
  } else {
    return false;
  }
  return IsCaretKey(e, editable) || MatchesAny(e, ReadingKeys) ||
         (editable && MatchesAny(e, ChangingKeys));
}

}  // namespace plat
