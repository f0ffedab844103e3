#pragma once
// The toolbar's tooltips by command ID.
#include <cstddef>

// Writes the tip of a toolbar button into out; empty for a command without one.
void ToolTipText(int command, char* out, size_t size);
