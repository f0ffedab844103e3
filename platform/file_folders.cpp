// The start folder of the save and print dialogs.
#include "platform/file_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace plat {
namespace {

QString LastFolder;  // changed only by RememberChosenFile

}  // namespace

std::string DialogStartFolder() {
  if (!LastFolder.isEmpty() && QFileInfo(LastFolder).isDir())
    return QFile::encodeName(LastFolder).toStdString();
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
  return QFile::encodeName(documents).toStdString();
}

void RememberChosenFile(const std::string& path) {
  QFileInfo chosen(QFile::decodeName(QByteArray::fromStdString(path)));
  LastFolder = chosen.absolutePath();
}

}  // namespace plat
