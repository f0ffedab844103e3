// The font, colour and save-file dialogs; in test mode they answer from scripts.
#include "platform/common_dialogs.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <optional>

#include "platform/file_folders.h"
#include "platform/keyboard_return.h"
#include "platform/native.h"

namespace plat {
namespace {

QWidget* OwnerWidget(Window owner) {
  QWidget* o = OuterOf(owner);
  return o ? o->window() : nullptr;
}

// The chosen font as a description: its character height in screen pixels.
FontSpec SpecFromQt(const QFont& f) {
  int pixels = f.pixelSize() > 0 ? f.pixelSize() : (f.pointSize() * ScreenDpiY() + 36) / 72;
  return {-pixels, f.weight(), f.italic(), FromQt(f.family())};
}

// Gives the font dialog's fields the names of their labels for screen readers: each
// label names its buddy and the nameless edit field or list in the same column
// (family, style and size each have both, and a label for only one of them).
void NameFontDialogFields(QFontDialog& dialog) {
  dialog.ensurePolished();
  if (dialog.layout()) dialog.layout()->activate();
  QList<QWidget*> fields;
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) fields.append(edit);
  for (QAbstractItemView* list : dialog.findChildren<QAbstractItemView*>()) fields.append(list);
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    QWidget* buddy = label->buddy();
    if (!buddy) continue;
    const QString name = label->text().remove(QLatin1Char('&'));
    if (buddy->accessibleName().isEmpty()) buddy->setAccessibleName(name);
    const int x = buddy->mapTo(&dialog, QPoint()).x();
    for (QWidget* field : fields) {
      const bool sameColumn = field->mapTo(&dialog, QPoint()).x() == x;
      if (sameColumn && field->accessibleName().isEmpty()) field->setAccessibleName(name);
    }
  }
}

// A name in the current folder is given bare, so it fits the program's buffer;
// either way as the file system's bytes, so that any name the dialog allows is
// the name the file gets.
std::string ProgramName(const QString& chosen) {
  QString relative = QDir::current().relativeFilePath(chosen);
  const QString& name = relative.startsWith(QStringLiteral("..")) ? chosen : relative;
  return QFile::encodeName(name).toStdString();
}

// The path the save dialog starts with: the suggested name (file-system bytes) in
// the start folder, or as it is when it names a folder itself.
QString StartPath(const std::string& name) {
  QString suggested = QFile::decodeName(QByteArray::fromStdString(name));
  if (suggested.contains(QLatin1Char('/'))) return QDir::current().absoluteFilePath(suggested);
  return QDir(QFile::decodeName(QByteArray::fromStdString(DialogStartFolder())))
      .filePath(suggested);
}

}  // namespace

// The dialog preselects the family the face resolves to, since it shows no aliases.
bool ChooseFontDialog(Window owner, FontSpec& desc) {
  if (TestModeOn()) {
    std::optional<FontSpec> answer = TakeFontAnswer();
    if (answer) desc = *answer;
    return answer.has_value();
  }
  Font f = MakeFont(desc);
  QFont initial = QtFontOf(f);
  DeleteFont(f);
  initial.setFamily(QFontInfo(initial).family());
  KeyboardReturn back;
  QFontDialog dialog(initial, OwnerWidget(owner));
  NameFontDialogFields(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  desc = SpecFromQt(dialog.selectedFont());
  return true;
}

bool ChooseColourDialog(Window owner, Colour& colour, std::span<Colour, 16> custom) {
  if (TestModeOn()) {
    std::optional<Colour> answer = TakeColourAnswer();
    if (answer) colour = *answer;
    return answer.has_value();
  }
  for (int i = 0; i < 16; ++i) {
    QColorDialog::setCustomColor(i,
                                 QColor(RedOf(custom[i]), GreenOf(custom[i]), BlueOf(custom[i])));
  }
  KeyboardReturn back;
  QColor chosen = QColorDialog::getColor(QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)),
                                         OwnerWidget(owner));
  for (int i = 0; i < 16; ++i) {
    QColor c = QColorDialog::customColor(i);
    custom[i] = MakeColour(c.red(), c.green(), c.blue());
  }
  if (!chosen.isValid()) return false;
  colour = MakeColour(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

// A name too long for the caller's buffer is refused rather than cut, since a cut
// name would write some other file.
bool AskSaveFile(Window owner, std::span<const FileFilter> filters, std::string& name,
                 int maxBytes) {
  std::optional<std::string> answer;
  if (TestModeOn()) {
    answer = TakeSaveFileAnswer();
  } else {
    QStringList list;
    for (const FileFilter& f : filters) {
      list << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(f.label),
                                            QString::fromLatin1(f.pattern));
    }
    // The labels name their pattern already ("Text Files (*.TXT)"): the one Qt
    // needs in brackets after them is not shown twice.
    KeyboardReturn back;
    QString chosen = QFileDialog::getSaveFileName(OwnerWidget(owner), QString(), StartPath(name),
                                                  list.join(QStringLiteral(";;")), nullptr,
                                                  QFileDialog::HideNameFilterDetails);
    if (!chosen.isEmpty()) answer = ProgramName(chosen);
    if (!chosen.isEmpty()) RememberChosenFile(QFile::encodeName(chosen).toStdString());
  }
  if (!answer || answer->empty() || static_cast<int>(answer->size()) > maxBytes - 1) return false;
  name = *answer;
  return true;
}

}  // namespace plat
