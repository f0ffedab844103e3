#pragma once
// Test seams for menus shown for real (offscreen): opening a menu bar's menus,
// keys and clicks inside an open pop-up, what its columns show, and a pop-up
// tracked live instead of answered from the script.
#include <functional>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace plat::testing {

// The next TrackPopup shows its pop-up even in test mode and calls whileShown
// once it is up; a pop-up still open afterwards is dismissed.
void TrackNextPopupLive(std::function<void()> whileShown);
// Opens the top-level menu at this position of a window's menu bar, as a click on
// its title would; false when there is none.
bool OpenBarMenu(Window w, int position);
// Sends a key press to the topmost open pop-up as the keyboard would, to the
// widget that has its focus; letters carry their lower-case text. False when no
// pop-up is open.
bool SendMenuKey(int key);
// Moves the mouse over, or clicks, the item with this command ID in the columns
// of the topmost open pop-up; false when it shows no such item.
bool HoverShownItem(int id);
bool ClickShownItem(int id);
// The text of the first item of each column of the topmost open pop-up; empty
// when it shows no columns.
std::vector<std::string> ShownColumnHeads();
// The highlighted item of those columns: its command ID, or 0 for none.
int ShownHighlight();
// True while any pop-up is open.
bool MenuShown();
// Closes every open pop-up.
void CloseMenus();
// Runs the fill of every pop-up not opened yet (FillPopupOnFirstOpen), as if each
// had been opened once; returns how many were filled.
int FillUnopenedPopups();

}  // namespace plat::testing
