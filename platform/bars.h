#pragma once
// The toolbar (buttons by command ID, tooltips asked of the owner), the status bar
// with parts, and the tab control with its display area.
#include <span>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "platform/window.h"

namespace plat {

// Toolbar button states, as bits; a button without ToolEnabled is greyed.
enum ToolState : int { ToolChecked = 1, ToolEnabled = 4, ToolIndeterminate = 16 };
enum class ToolStyle : int { Button, Separator, CheckButton };

struct ToolButton {
  int image = -1;  // index into the image strip; -1 for separators
  int command = 0;
  int state = ToolEnabled;
  ToolStyle style = ToolStyle::Button;
};

// A toolbar along the top of parent. images: an XPM strip of imageCount square
// images of imageSize pixels in a row. A click sends Command(command) to parent;
// hovering asks parent for the tip through Notify(TooltipRequest). Null on failure.
Window MakeToolbar(Window parent, int id, const char* const* images, int imageCount, int imageSize,
                   std::span<const ToolButton> buttons);
// Sets a button's state bits; false when no button has the command.
bool SetToolState(Window toolbar, int command, int state);
int ToolStateOf(Window toolbar, int command);  // -1 when absent
// Asks the owner for the tip of a button as a hover does; empty when none.
std::string ToolTipOf(Window toolbar, int command);

// A status bar along the bottom of parent, one part at the start.
Window MakeStatusBar(Window parent, int id);
// Right edges in client pixels; -1 extends a part to the right border.
void SetStatusParts(Window bar, std::span<const int> rightEdges);
std::span<const int> StatusParts(Window bar);
void SetStatusText(Window bar, int part, std::string_view cp1252);
std::string StatusText(Window bar, int part);
// The width a part needs to show this text whole in the bar's font; 0 for a window
// that is no status bar.
int StatusTextWidth(Window bar, std::string_view cp1252);

// Toolbars and status bars place themselves along their parent's edge when they
// receive a Size message (the parent passes its own on) or when this is called.
void AutoPlaceBar(Window bar);

// A tab control; its page windows are its children.
Window MakeTabControl(Window parent, int id, unsigned style = StyleChild | StyleVisible);
int TabInsert(Window tabs, int index, std::string_view cp1252);  // index, -1 on failure
bool TabDelete(Window tabs, int index);
void TabDeleteAll(Window tabs);
bool TabSetText(Window tabs, int index, std::string_view cp1252);
bool TabSetAccessible(Window tabs, int index, std::string_view name, std::string_view description);
std::string TabText(Window tabs, int index);
int TabCount(Window tabs);
// Selects a tab without notifying the parent; returns the previous selection.
int TabSelect(Window tabs, int index);
int TabSelected(Window tabs);  // -1 when none
// The part of a rectangle in the control's coordinates that the pages may use.
Rect TabDisplayArea(Window tabs, const Rect& r);
// Selects a tab as a user's click does: the parent gets the Notify messages.
void TabClick(Window tabs, int index);

}  // namespace plat
