// The keys of a command as the main menu resource shows them.
#include "views/menu_keys.h"

#include <span>
#include <string_view>

#include "res/resources.h"

namespace {

// The text of the item of command in items or their submenus, or null.
const char* ItemTextOf(std::span<const plat::MenuItem> items, int command) {
  for (const plat::MenuItem& item : items) {
    if (!item.children.empty()) {
      if (const char* text = ItemTextOf(item.children, command)) return text;
    } else if (item.id == command && (item.flags & plat::MenuSeparator) == 0) {
      return item.text;
    }
  }
  return nullptr;
}

}  // namespace

// Empty for 0, a separator or a submenu, which carry no command.
std::string MenuKeysOf(int command) {
  if (command == 0) return {};
  const char* text = ItemTextOf(MainMenuResource(), command);
  std::string_view item = text ? text : "";
  size_t tab = item.find('\t');
  return tab == std::string_view::npos ? std::string() : std::string(item.substr(tab + 1));
}

// The pane's own key, then the menu's keys, joined by ", " as the menu joins them.
std::string WithMenuKeys(std::string_view label, int command, std::string_view paneKey) {
  std::string keys(paneKey);
  std::string menuKeys = MenuKeysOf(command);
  if (!keys.empty() && !menuKeys.empty()) keys += ", ";
  keys += menuKeys;
  std::string text(label);
  if (!keys.empty()) text += "\t" + keys;
  return text;
}
