#pragma once
// Menus: the menu bar and pop-up menus built from resource tables, item state by
// command ID, text changes, removing a top-level menu, and tracking a pop-up.
#include <span>
#include <string>
#include <string_view>

#include "platform/messages.h"

namespace plat {

// Item flags, as bits.
enum MenuFlags : unsigned {
  MenuPlain = 0,
  MenuSeparator = 1u << 0,
  MenuGreyed = 1u << 1,
  MenuChecked = 1u << 2,
  MenuNewColumn = 1u << 3,  // the item starts a new column of its pop-up
};

// One row of a menu resource. An item with children is a pop-up; its id is unused.
// The text is cp1252 with "&" before the mnemonic and "\t" before the key hint.
struct MenuItem {
  int id = 0;
  const char* text = "";
  unsigned flags = MenuPlain;
  std::span<const MenuItem> children;
};

struct MenuObject;
using Menu = MenuObject*;

// Builds a menu bar (or, with MakePopupMenu, a pop-up) from resource rows.
Menu MakeMenuBar(std::span<const MenuItem> items);
Menu MakePopupMenu(std::span<const MenuItem> items = {});
// Frees a menu that is not attached to a window.
void DeleteMenu(Menu m);
// The menu bar of a top-level window, or null.
Menu MenuOf(Window w);
void SetMenuBar(Window w, Menu m);

// Appends to a menu built at run time: an item, a separator, a pop-up (owned now).
void AppendItem(Menu m, int id, std::string_view cp1252, unsigned flags = MenuPlain);
void AppendSeparator(Menu m);
void AppendPopup(Menu m, Menu popup, std::string_view cp1252, unsigned flags = MenuPlain);

// Finds the item with this command ID anywhere in the menu and its pop-ups.
// State: MenuGreyed and MenuChecked bits; -1 when there is no such item.
int ItemState(Menu m, int id);
bool SetItemGreyed(Menu m, int id, bool greyed);    // false when absent
bool SetItemChecked(Menu m, int id, bool checked);  // false when absent
bool SetItemText(Menu m, int id, std::string_view cp1252);
std::string ItemText(Menu m, int id);  // empty when absent
// The pop-up at a position of a menu bar counted from 0, as a menu that items and
// pop-ups can be appended to; null when there is none there.
Menu TopLevelPopup(Menu bar, int position);
// Calls fill(popup, tag) once, just before the pop-up first opens, so that a large
// menu is built only when it is needed. The pop-up must be empty until then.
using PopupFill = void (*)(Menu popup, int tag);
void FillPopupOnFirstOpen(Menu popup, PopupFill fill, int tag);

// Removes the top-level pop-up at a position counted from 0; false when absent.
bool RemoveTopLevel(Menu m, int position);
int TopLevelCount(Menu m);
std::string TopLevelText(Menu m, int position);

// Shows a pop-up at a screen point and waits; a chosen item's ID is sent to the
// owner as a Command message before this returns. Returns the ID or 0.
int TrackPopup(Menu m, int screenX, int screenY, Window owner);

}  // namespace plat
