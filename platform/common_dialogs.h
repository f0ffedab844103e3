#pragma once
// The common dialogs: font, colour and save file (print and page setup live in
// printing.h). Each returns true on OK with the result written back.
#include <span>
#include <string>

#include "platform/dc.h"

namespace plat {

// Starts from desc and writes the chosen font into it on OK.
bool ChooseFontDialog(Window owner, FontSpec& desc);
// Starts from colour; custom holds the sixteen custom colours, kept by the caller.
bool ChooseColourDialog(Window owner, Colour& colour, std::span<Colour, 16> custom);

struct FileFilter {
  const char* label;    // e.g. "Text Files (*.TXT)"
  const char* pattern;  // e.g. "*.txt"
};

// Asks for a file name to save to, starting from name (the file system's bytes) in
// the folder DialogStartFolder names; asks before overwriting; adds no extension.
// On OK name holds the chosen name as the file system's bytes (UTF-8), bare when
// it is in the current folder; a name of maxBytes or more is refused.
bool AskSaveFile(Window owner, std::span<const FileFilter> filters, std::string& name,
                 int maxBytes);

}  // namespace plat
