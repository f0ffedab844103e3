#pragma once
// The keys the main menu shows for a command, so every other place that names a
// command's keys (the context menus, the toolbar's tooltips) names the same ones.
#include <string>
#include <string_view>

// The keys the main menu resource shows for command, as its item's text gives them
// after the tab ("Alt+G, Ctrl+L"); empty when no item has the command or its item
// shows no key.
std::string MenuKeysOf(int command);

// "label\tkeys" with the keys the main menu shows for command, or label alone when
// it shows none; a key only a pane has (Enter in a list) may come first.
std::string WithMenuKeys(std::string_view label, int command, std::string_view paneKey = {});
