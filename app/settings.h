#pragma once
// The settings file Quillmere.INI: every key read at start-up and written back at
// shutdown, the values brought into their ranges, and the two choosers of the
// Options menu (fonts, key-highlight colour).
#include "platform/window.h"
#include "views/view_options.h"

constexpr const char* SettingsFile = "Quillmere.INI";

// The main window's restored rectangle and maximized state (MISC XPos, YPos, Width,
// Height, Maxed); plat::kUseDefault where the system chooses.
struct MainPlacement {
  int x = plat::kUseDefault;
  int y = plat::kUseDefault;
  int width = plat::kUseDefault;
  int height = plat::kUseDefault;
  bool maxed = false;
};

// settings_read.cpp
MainPlacement ReadMainPlacement();
void ReadSettings();

// settings_write.cpp
bool WriteSettings();

// settings_ranges.cpp
MainPlacement PlacementInRange(const MainPlacement& p, plat::Size screen);
void BringSettingsIntoRange();

// settings_choosers.cpp
bool ChooseViewFont(ViewFont& font);
void VerseListFontCommand(int id);  // CmdFontVerseList
void PassageFontCommand(int id);    // CmdFontPassage
void NotesFontCommand(int id);      // CmdFontNotes
void KeyHighlightCommand(int id);   // CmdKeyHighlightColor
