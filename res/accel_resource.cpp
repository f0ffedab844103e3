// The accelerator table "Accels".
#include "res/commands.h"
#include "res/resources.h"

namespace {

using plat::Accelerator;
using plat::KeyBrowserBack;
using plat::KeyBrowserForward;
using plat::KeyDown;
using plat::KeyEnd;
using plat::KeyF1;
using plat::KeyHome;
using plat::KeyLeft;
using plat::KeyMenu;
using plat::KeyMinus;
using plat::KeyPageDown;
using plat::KeyPageUp;
using plat::KeyPlus;
using plat::KeyRight;
using plat::KeyUp;
using plat::ModAlt;
using plat::ModControl;
using plat::ModNone;
using plat::ModShift;

// The key code of function key Fn.
constexpr int F(int n) {
  // Function key codes are taken to be consecutive from KeyF1 up, so F(1) is KeyF1 itself and
  // F(10) is KeyF1 + 9.
  return KeyF1 + n - 1;
}

const Accelerator Accels[] = {
    {F(1), ModNone, CmdHelpTopics},
    {F(10), ModShift, CmdContextMenuKey},
    {KeyMenu, ModNone, CmdContextMenuKey},
    {F(5), ModNone, CmdCopyVerse},
    {F(6), ModNone, CmdCopyRange},
    {F(7), ModNone, CmdCopyVerseList},
    {F(8), ModNone, CmdCopyVerseReferences},
    {'W', ModAlt, CmdWordSearch},
    {'P', ModAlt, CmdPhraseSearch},
    {'L', ModAlt, CmdWordListSearch},
    {'G', ModAlt, CmdGoToVerse},
    {'T', ModAlt, CmdSearchNotes},
    {KeyPageUp, ModControl, CmdPreviousChapter},
    {KeyPageDown, ModControl, CmdNextChapter},
    {KeyHome, ModControl, CmdPreviousBook},
    {KeyEnd, ModControl, CmdNextBook},
    {'C', ModControl, CmdCopy},
    {'X', ModControl, CmdCut},
    {'V', ModControl, CmdPaste},
    {'N', ModAlt, CmdGoToNote},
    {KeyUp, ModAlt, CmdPreviousNote},
    {KeyDown, ModAlt, CmdNextNote},
    {KeyLeft, ModAlt, CmdPreviousNoteSet},
    {KeyRight, ModAlt, CmdNextNoteSet},
    {F(9), ModNone, CmdNoteForVerseList},
    {F(10), ModNone, CmdNoteForPassage},
    {F(11), ModNone, CmdVerseForNote},
    {F(12), ModNone, CmdReadContext},
    {'E', ModAlt, CmdEditNote},
    {F(2), ModNone, CmdViewVerseList},
    {F(3), ModNone, CmdViewPassage},
    {F(4), ModNone, CmdViewNotes},
    {'1', ModAlt, CmdFocusVerseList},
    {'2', ModAlt, CmdFocusPassage},
    {'1', ModControl, CmdGoToBookmark(1)},
    {'2', ModControl, CmdGoToBookmark(2)},
    {'3', ModControl, CmdGoToBookmark(3)},
    {'4', ModControl, CmdGoToBookmark(4)},
    {'5', ModControl, CmdGoToBookmark(5)},
    {'6', ModControl, CmdGoToBookmark(6)},
    {'7', ModControl, CmdGoToBookmark(7)},
    {'8', ModControl, CmdGoToBookmark(8)},
    {'9', ModControl, CmdGoToBookmark(9)},
    {'0', ModControl, CmdGoToBookmark(10)},
    {'1', ModControl | ModAlt, CmdSetBookmark(1)},
    {'2', ModControl | ModAlt, CmdSetBookmark(2)},
    {'3', ModControl | ModAlt, CmdSetBookmark(3)},
    {'4', ModControl | ModAlt, CmdSetBookmark(4)},
    {'5', ModControl | ModAlt, CmdSetBookmark(5)},
    {'6', ModControl | ModAlt, CmdSetBookmark(6)},
    {'7', ModControl | ModAlt, CmdSetBookmark(7)},
    {'8', ModControl | ModAlt, CmdSetBookmark(8)},
    {'9', ModControl | ModAlt, CmdSetBookmark(9)},
    {'0', ModControl | ModAlt, CmdSetBookmark(10)},
    // The usual keys of desktop programs, beside the keys above. Ctrl+0 is bookmark
    // 10, so Ctrl+N brings the passage back to the chosen size; "+" is Ctrl+Shift+"="
    // on some keyboards and a key of its own on others.
    {'F', ModControl, CmdWordSearch},
    {'F', ModControl | ModShift, CmdPhraseSearch},
    {'P', ModControl, CmdPrintRange},
    {'Q', ModControl, CmdExit},
    {'L', ModControl, CmdGoToVerse},
    {KeyPlus, ModControl, CmdPassageFontLarger},
    {KeyPlus, ModControl | ModShift, CmdPassageFontLarger},
    {KeyMinus, ModControl, CmdPassageFontSmaller},
    {'N', ModControl, CmdPassageFontChosen},
    // Ctrl+K deletes to the end of the line in a text field of Qt's X11 key scheme,
    // so the note editor keeps it; the word study takes Ctrl+J.
    {'J', ModControl, CmdStrongsNumber},
    // History: Alt+Left and Alt+Right step through the note sets, so Back and Forward
    // take Alt+Shift with the arrows, the keyboard's Back and Forward keys and the
    // mouse's back and forward buttons.
    {KeyLeft, ModAlt | ModShift, CmdHistoryBack},
    {KeyRight, ModAlt | ModShift, CmdHistoryForward},
    {KeyBrowserBack, ModNone, CmdHistoryBack},
    {KeyBrowserForward, ModNone, CmdHistoryForward},
};

}  // namespace

// The accelerator rows, in resource order.
std::span<const plat::Accelerator> AcceleratorResource() {
  // The span views the static table, so it stays valid for the whole run, and its length follows
  // the rows without a separate count.
  return Accels;
}
