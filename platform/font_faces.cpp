// Face names checked against the installed fonts and the font system's aliases.
#include "platform/font_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "platform/native.h"

namespace plat {

bool IsKnownFontFace(std::string_view cp1252Face) {
  if (cp1252Face.empty()) return false;
  const QString face = ToQt(cp1252Face);
  if (QFontDatabase::hasFamily(face) || !QFont::substitutes(face).isEmpty()) return true;
  // No family has this name; the alias rules may still map it to a real one. The
  // fallback is the same for the whole run, so it is looked up once.
  static const QString fallback =
      QFontInfo(QFont(QStringLiteral("quillmere no such face"))).family();
  return QFontInfo(QFont(face)).family() != fallback;
}

}  // namespace plat
