#include "views/view_options.h"

#include <cstring>

int ParagraphFormat = 0;
int Italics = ItalicsItalic;
int BindNotes = 1;
ViewFont ReadWindowFont = {16, 400, "Times New Roman"};

// Makes every option usable whatever the settings file held: an unknown italics
// mode becomes italic type, a font height outside 4..200 pixels or a weight outside
// 1..1000 gets its default, and an empty or unterminated face name becomes the
// default face.
void ClampViewOptions() {
  ParagraphFormat = ParagraphFormat != 0 ? 1 : 0;
  if (Italics < ItalicsItalic || Italics > ItalicsNormal) Italics = ItalicsItalic;
  if (ReadWindowFont.height < 0) ReadWindowFont.height = -ReadWindowFont.height;
  if (ReadWindowFont.height < 4 || ReadWindowFont.height > 200) ReadWindowFont.height = 16;
  if (ReadWindowFont.weight < 1 || ReadWindowFont.weight > 1000) ReadWindowFont.weight = 400;
  ReadWindowFont.name[FontNameSize - 1] = '\0';
  if (ReadWindowFont.name[0] == '\0') std::strcpy(ReadWindowFont.name, "Times New Roman");
}
