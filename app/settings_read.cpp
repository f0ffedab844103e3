// Reading the settings file at start-up: the main window's placement while it is
// created, then every other key in the order of its sections, each brought into its
// range as it is read.
#include <cstdio>

#include "app/bookmarks.h"
#include "app/settings.h"
#include "app/settings_keys.h"
#include "notes/window/notes_pane_state.h"
#include "platform/dc.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "views/verse_list_options.h"
#include "views/view_options.h"

namespace {

// Reads one key into its place: its default when the file, section or key is
// missing, a number that is not one as 0, then the key's range.
void ReadKey(const char* section, const SettingKey& k) {
  switch (k.kind) {
    case KeyKind::Int:
    case KeyKind::Flag:
    case KeyKind::FontSize:
      *static_cast<int*>(k.value) =
          KeyValueInRange(k, plat::GetProfileInt(SettingsFile, section, k.key, k.def));
      return;
    case KeyKind::Byte:
      *static_cast<uint8_t*>(k.value) = static_cast<uint8_t>(
          KeyValueInRange(k, plat::GetProfileInt(SettingsFile, section, k.key, k.def)));
      return;
    case KeyKind::Text:
      plat::GetProfileString(SettingsFile, section, k.key, k.defText, static_cast<char*>(k.value),
                             k.size);
      return;
    case KeyKind::Colour: {
      char text[50];
      plat::GetProfileString(SettingsFile, section, k.key, "", text, sizeof text);
      *static_cast<uint32_t*>(k.value) = ColourFromText(text, KeyColourOfSystem);
      return;
    }
  }
}

}  // namespace

// The placement keys of MISC, as CreateMainWindow needs them, in range for the
// screen.
MainPlacement ReadMainPlacement() {
  plat::BeginProfileBatch(SettingsFile);
  MainPlacement p;
  p.x = plat::GetProfileInt(SettingsFile, "MISC", "XPos", plat::kUseDefault);
  p.y = plat::GetProfileInt(SettingsFile, "MISC", "YPos", plat::kUseDefault);
  p.width = plat::GetProfileInt(SettingsFile, "MISC", "Width", plat::kUseDefault);
  p.height = plat::GetProfileInt(SettingsFile, "MISC", "Height", plat::kUseDefault);
  p.maxed = plat::GetProfileInt(SettingsFile, "MISC", "Maxed", 0) != 0;
  plat::EndProfileBatch();
  return PlacementInRange(p, plat::ScreenSize());
}

// Reads MISC (ReadVerse, Note, NoteVerse, BindNotes), SEARCH, FORMAT, VIEW,
// BOOKMARKS and OPTIONS, in that order, with one read of the file; a missing file
// gives every default, and so does one that cannot be read (a FIFO, a folder, no
// permission), which is said in one line on standard error and left as it is. Then
// applies the rules between keys and sets the bookmark menu texts.
void ReadSettings() {
  if (!plat::BeginProfileBatch(SettingsFile))
    std::fprintf(stderr, "quillmere: the settings could not be read from %s/%s: %s\n",
                 plat::ProfileFolder().c_str(), SettingsFile,
                 plat::FileErrorText(plat::LastFileError()).c_str());
  for (const SettingSection& section : SettingSections()) {
    for (const SettingKey& k : section.keys) ReadKey(section.name, k);
  }
  plat::EndProfileBatch();
  // The file keeps no italic: a font chosen italic comes back upright.
  for (ViewFont* f : {&ReadWindowFont, &VerseListFont, &NoteWindowFont}) f->italic = false;
  BringSettingsIntoRange();
  RefreshBookmarkMenuTexts();
}
