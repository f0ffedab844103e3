// The toolbar's button records: image index, command ID, state and style.
#include "res/commands.h"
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
    {0, CmdCut, I, ToolStyle::Button},    // Cut
    {1, CmdCopy, I, ToolStyle::Button},   // Copy
    {2, CmdPaste, I, ToolStyle::Button},  // Paste
    Separator,
    {6, CmdCopyVerse, E, ToolStyle::Button},            // Copy Verse
    {7, CmdCopyRange, E, ToolStyle::Button},            // Copy Range
    {8, CmdCopyVerseList, I, ToolStyle::Button},        // Copy Verse List
    {9, CmdCopyVerseReferences, I, ToolStyle::Button},  // Copy Verse References
    Separator,
    {3, CmdWordSearch, E, ToolStyle::Button},      // Word(s) Search
    {4, CmdPhraseSearch, E, ToolStyle::Button},    // Phrase Search
    {5, CmdWordListSearch, E, ToolStyle::Button},  // Word List Search
    {18, CmdSearchNotes, E, ToolStyle::Button},    // Search Notes
    Separator,
    {12, CmdGoToVerse, E, ToolStyle::Button},  // Go to Verse
    {19, CmdGoToNote, E, ToolStyle::Button},   // Go to Note
    Separator,
    {13, CmdReadContext, I, ToolStyle::Button},       // Context
    {21, CmdNoteForVerseList, I, ToolStyle::Button},  // Note for Verse in Verse List
    {22, CmdNoteForPassage, E, ToolStyle::Button},    // Note for Verse in Passage
    {23, CmdVerseForNote, E, ToolStyle::Button},      // Verse for Note
    Separator,
    {20, CmdEditNote, E, ToolStyle::Button},  // Edit Current Note
    Separator,
    {14, CmdViewVerseList, EC, ToolStyle::CheckButton},  // Verse List Window
    {15, CmdViewPassage, EC, ToolStyle::CheckButton},    // Passage Window
    {16, CmdViewNotes, EC, ToolStyle::CheckButton},      // Notes Window
    Separator,
    {17, CmdHelpTopics, E, ToolStyle::Button},  // Help
};
static_assert(sizeof(Buttons) / sizeof(Buttons[0]) == 30);

}  // namespace

// The 30 records, left to right.
std::span<const plat::ToolButton> ToolbarButtonResource() {
  return Buttons;
}
