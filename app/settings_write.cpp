// Writing the settings file at shutdown: every key in the order and format the file
// keeps, the main window's placement last, all in one replacement of the file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/settings.h"
#include "app/settings_keys.h"
#include "app/shell_state.h"
#include "notes/window/notes_startup.h"
#include "platform/profile.h"
#include "views/verse_list_options.h"

namespace {

// Placement flag of a window that restores to maximized.
constexpr int RestoresMaximized = 2;
constexpr int MiscSection = 0;

// The text the file holds for a key: integers in signed decimal (bytes
// sign-extended), font sizes positive, the colour in unsigned decimal, texts as
// they are.
std::string KeyText(const SettingKey& k) {
  char number[16];
  switch (k.kind) {
    case KeyKind::Int:
    case KeyKind::Flag:
      std::snprintf(number, sizeof number, "%d", *static_cast<const int*>(k.value));
      return number;
    case KeyKind::Byte:
      std::snprintf(number, sizeof number, "%d", *static_cast<const int8_t*>(k.value));
      return number;
    case KeyKind::FontSize:
      std::snprintf(number, sizeof number, "%d", std::abs(*static_cast<const int*>(k.value)));
      return number;
    case KeyKind::Colour:
      // A colour that follows the system's is written as such, so that a later
      // theme is followed too; files that hold a number stay readable.
      if (*static_cast<const uint32_t*>(k.value) == KeyColourOfSystem) return "system";
      std::snprintf(number, sizeof number, "%u", *static_cast<const uint32_t*>(k.value));
      return number;
    case KeyKind::Text:
      break;
  }
  return static_cast<const char*>(k.value);
}

void WriteSection(const SettingSection& section) {
  for (const SettingKey& k : section.keys) {
    plat::WriteProfileString(SettingsFile, section.name, k.key, KeyText(k).c_str());
  }
}

void WriteInt(const char* key, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  plat::WriteProfileString(SettingsFile, "MISC", key, text);
}

// Maxed, XPos, YPos, Width and Height from the main window's restored rectangle;
// nothing (the old values stay) when there is no window to read it from.
void WritePlacement() {
  if (MainWindow == nullptr || !plat::IsWindowAlive(MainWindow)) return;
  const plat::Rect r = plat::NormalRect(MainWindow);
  WriteInt("Maxed", plat::IsMaximized(MainWindow) ? RestoresMaximized : 0);
  WriteInt("XPos", r.left);
  WriteInt("YPos", r.top);
  WriteInt("Width", r.right - r.left);
  WriteInt("Height", r.bottom - r.top);
}

}  // namespace

// Writes SEARCH, FORMAT, VIEW, BOOKMARKS, OPTIONS and MISC with the placement, in
// that order, as one replacement of the file, so that it holds either the old or
// the new settings, whole. A failed write shows nothing on screen, as the program
// is ending, but says so in one line on standard error. Returns false then.
bool WriteSettings() {
  KeepCurrentSetName();
  plat::BeginProfileBatch(SettingsFile);
  const std::span<const SettingSection> sections = SettingSections();
  for (size_t i = 1; i < sections.size(); ++i) WriteSection(sections[i]);
  WriteSection(sections[MiscSection]);
  WritePlacement();
  if (plat::EndProfileBatch()) return true;
  std::fprintf(stderr, "quillmere: the settings could not be saved in %s/%s\n",
               plat::ProfileFolder().c_str(), SettingsFile);
  return false;
}
