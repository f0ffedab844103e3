// The toolbar's button records: image index, command ID, state and style.
#include "res/resources.h"

namespace {

using plat::ToolButton;
using plat::ToolStyle;

constexpr int E = plat::ToolEnabled;
constexpr int EC = plat::ToolEnabled | plat::ToolChecked;
constexpr int I = plat::ToolIndeterminate;
constexpr ToolButton Separator{-1, 0, E, ToolStyle::Separator};

const ToolButton Buttons[] = {
    Separator,
    {0, 161, I, ToolStyle::Button},  // Cut
    {1, 162, I, ToolStyle::Button},  // Copy
    {2, 163, I, ToolStyle::Button},  // Paste
    Separator,
    {6, 129, E, ToolStyle::Button},  // Copy Verse
    {7, 130, E, ToolStyle::Button},  // Copy Range
    {8, 131, I, ToolStyle::Button},  // Copy Verse List
    {9, 132, I, ToolStyle::Button},  // Copy Verse References
    Separator,
    {3, 105, E, ToolStyle::Button},   // Word(s) Search
    {4, 106, E, ToolStyle::Button},   // Phrase Search
    {5, 123, E, ToolStyle::Button},   // Word List Search
    {18, 177, E, ToolStyle::Button},  // Search Notes
    Separator,
    {12, 116, E, ToolStyle::Button},  // Go to Verse
    {19, 169, E, ToolStyle::Button},  // Go to Note
    Separator,
    {13, 108, I, ToolStyle::Button},  // Context
    {21, 175, I, ToolStyle::Button},  // Note for Verse in Verse List
    {22, 174, E, ToolStyle::Button},  // Note for Verse in Passage
    {23, 181, E, ToolStyle::Button},  // Verse for Note
    Separator,
    {20, 176, E, ToolStyle::Button},  // Edit Current Note
    Separator,
    {14, 125, EC, ToolStyle::CheckButton},  // Verse List Window
    {15, 126, EC, ToolStyle::CheckButton},  // Passage Window
    {16, 127, EC, ToolStyle::CheckButton},  // Notes Window
    Separator,
    {17, 103, E, ToolStyle::Button},  // Help
};
static_assert(sizeof(Buttons) / sizeof(Buttons[0]) == 30);

}  // namespace

// The 30 records, left to right.
std::span<const plat::ToolButton> ToolbarButtonResource() {
  return Buttons;
}
