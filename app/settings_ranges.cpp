// What a value read from the settings file becomes when it lies outside its range,
// so that no damaged file can make the program index outside a table, draw with an
// absurd font or open its window where nobody can see it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/settings.h"
#include "app/settings_keys.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane_state.h"
#include "platform/font_faces.h"
#include "search/search_state.h"
#include "views/verse_list_options.h"
#include "views/view_options.h"

namespace {

// A restored rectangle smaller or larger than this gets the system's size.
constexpr int MinWindowWidth = 160;
constexpr int MinWindowHeight = 120;
constexpr int MaxWindowSide = 16384;
// At least this much of the window must lie on the screen, or it gets the
// system's position.
constexpr int64_t MinOnScreen = 48;
// The width the layer gives a main window sized by the system.
constexpr int DefaultWidth = 800;

// An empty face, one with control bytes, or one the font system cannot show
// becomes def. The default face itself is taken as it is.
void FaceInRange(char* face, const char* def) {
  if (std::strcmp(face, def) == 0) return;
  bool clean = face[0] != '\0';
  for (const char* c = face; *c != '\0'; ++c) clean = clean && static_cast<unsigned char>(*c) >= 32;
  if (!clean || !plat::IsKnownFontFace(face)) std::snprintf(face, FontNameSize, "%s", def);
}

}  // namespace

// Flags read as 0 or 1; a font size counts by its absolute value; any other value
// outside [min, max] becomes the key's default.
int KeyValueInRange(const SettingKey& k, int value) {
  if (k.kind == KeyKind::Flag) return value != 0 ? 1 : 0;
  if (k.kind == KeyKind::FontSize && value < 0 && value != INT32_MIN) value = -value;
  return value < k.min || value > k.max ? k.def : value;
}

// Digits only, at most ten of them, and no more than 0xFFFFFF.
uint32_t ColourFromText(const char* text, uint32_t def) {
  int digits = 0;
  for (const char* c = text; *c != '\0'; ++c, ++digits) {
    if (*c < '0' || *c > '9' || digits == 10) return def;
  }
  if (digits == 0) return def;
  unsigned long long value = std::strtoull(text, nullptr, 10);
  return value > 0xFFFFFFu ? def : static_cast<uint32_t>(value);
}

// The rules between keys, after every key was read in its own range: a search range
// given backwards is turned round, a current note set beyond the sets found becomes
// the first set, and each font face the font system cannot show
// becomes the default face.
void BringSettingsIntoRange() {
  if (StartVerse > EndVerse) std::swap(StartVerse, EndVerse);
  if (NoteSetTable.currentSet >= NoteSetTable.setCount) NoteSetTable.currentSet = 0;
  FaceInRange(ReadWindowFont.name, DefaultViewFont.name);
  FaceInRange(VerseListFont.name, DefaultViewFont.name);
  FaceInRange(NoteWindowFont.name, DefaultNoteFont.name);
}

// A size below 160 x 120 or above 16384 on a side gives the system's size; a
// position that leaves less than 48 pixels of the window's width on the screen, or
// puts its top edge more than 48 pixels above the screen or less than 48 above its
// bottom, gives the system's position.
MainPlacement PlacementInRange(const MainPlacement& p, plat::Size screen) {
  MainPlacement r = p;
  const bool sized = p.width != plat::kUseDefault && p.height != plat::kUseDefault;
  if (sized && (p.width < MinWindowWidth || p.height < MinWindowHeight || p.width > MaxWindowSide ||
                p.height > MaxWindowSide)) {
    r.width = r.height = plat::kUseDefault;
  }
  if (p.x == plat::kUseDefault || p.y == plat::kUseDefault) return r;
  const int64_t w = r.width == plat::kUseDefault ? DefaultWidth : r.width;
  const int64_t x = p.x;
  const int64_t y = p.y;
  const bool seen = x + w >= MinOnScreen && x <= screen.width - MinOnScreen && y >= -MinOnScreen &&
                    y <= screen.height - MinOnScreen;
  if (!seen) r.x = r.y = plat::kUseDefault;
  return r;
}
