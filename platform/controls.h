#pragma once
// The standard controls as windows: buttons, check and radio buttons, static texts
// and pictures, edit fields, combo boxes and list boxes, and the progress bar.
// Controls send Command(PackWords(id, CommandCode), control) to their parent.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"
#include "platform/window.h"

namespace plat {

enum class ControlKind : int {
  Label,       // static text
  Picture,     // static XPM picture (text: unused; set with SetPicture)
  EtchedLine,  // horizontal etched line
  GroupBox,
  PushButton,
  DefaultButton,  // push button pressed by Enter
  CheckBox,
  RadioButton,  // a group starts at a radio with ControlGroupStart
  Edit,
  ComboDropDown,  // edit field with a drop-down list
  ComboDropList,  // drop-down list only
  ComboSimple,    // edit field over an always-open list
  ListBox,
  ProgressBar,
};

// Control style bits, beside the window Style bits.
enum ControlStyle : unsigned {
  ControlGroupStart = 1u << 16,
  ControlMultiSelect = 1u << 17,  // list box: extended selection
  ControlNotify = 1u << 18,       // list box: report double clicks and selection
  ControlReadOnly = 1u << 20,
  ControlTabStop = 1u << 21,
};

// Creates a control child of parent at a pixel rectangle.
Window MakeControl(Window parent, ControlKind kind, int id, std::string_view cp1252Text,
                   const Rect& r, unsigned style = StyleChild | StyleVisible);
ControlKind KindOf(Window control);

void SetChecked(Window button, bool checked);
bool IsChecked(Window button);
// Clicks a button as the user would: its parent receives the Command.
void ClickButton(Window button);
void SetPicture(Window picture, const char* const* xpm);
// Makes a label's mnemonic focus a control made after it (a template pairs a label
// with the control that follows it), and names the control for screen readers.
void SetLabelFor(Window label, Window control);
// Sets the order in which Tab visits the given controls of one window.
void SetTabOrder(std::span<const Window> order);

// Edit fields and combo edit fields: SetWindowText / WindowText give the text.
void SetTextLimit(Window edit, int maxBytes);
// Selects the whole text of an edit field, so that typing replaces it.
void SelectEditText(Window edit);
// Makes Down (without Shift, Ctrl or Alt) in an edit field move the keyboard to a
// list box that has items, its first item made current when none is; a field
// that narrows a list leads into it so. Nothing for other kinds of windows.
void PassDownKeyTo(Window edit, Window list);

// List boxes and combo boxes: items are cp1252 texts, indexes from 0.
int ListAdd(Window list, std::string_view cp1252);  // index of the new item
// Appends zero-terminated cp1252 texts in one batch, as one change of the list.
void ListAddItems(Window list, std::span<const char* const> cp1252Items);
// Removes one item; false when the index is out of range.
bool ListDelete(Window list, int index);
void ListClear(Window list);
int ListCount(Window list);
std::string ListItem(Window list, int index);  // empty when out of range
void ListSelect(Window list, int index);       // -1 clears; extended lists: only index
int ListSelection(Window list);                // current item, -1 for none

void ProgressSetRange(Window bar, int min, int max);
void ProgressSetPosition(Window bar, int position);

}  // namespace plat
