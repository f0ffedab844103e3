#pragma once
// Menu items and their toolbar buttons change together: enabled or greyed (the
// button then shows the indeterminate look), checked or not. A greyed item's
// accelerator does nothing, because the accelerator table skips greyed items.

// Enables or greys the menu item of a command and its toolbar button, if any.
void SetCommandEnabled(int id, bool enabled);
// Checks or unchecks the menu item of a command; its toolbar button, if any, becomes
// enabled and checked or enabled and unchecked.
void SetCommandChecked(int id, bool checked);
bool IsCommandChecked(int id);
bool IsCommandGreyed(int id);
// The state the menus and the toolbar start with, from the settings.
void ApplyStartupMenuState();
