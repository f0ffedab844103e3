#pragma once
// The help engine: a help window of the layer's own showing topics of a help file
// (help_file.h), addressed by the file's bare name in the current folder.
#include <string>

#include "platform/messages.h"

namespace plat {

enum class HelpCommand : int { Quit = 2, Contents = 3, Macro = 258 };

// Contents: shows the first topic. Macro: runs data, a JumpID("file","ID") macro,
// showing that topic. Quit: closes the help window of that file. False when the
// file cannot be read, the macro is not understood or the topic is missing.
bool CallHelp(Window owner, const char* file, HelpCommand command, const char* data = nullptr);
// The identifier of the topic the help window shows; empty when it is closed.
std::string ShownHelpTopic();

}  // namespace plat
