// The word study window: opening and reusing it, its buttons and lists, Back and
// its closing.
#include "strongs/window/word_study_window.h"

#include <string>

#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "platform/unicode_text.h"
#include "platform/window.h"
#include "res/strongs_dialogs.h"
#include "search/dialogs/search_dialogs.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_entry_text.h"
#include "strongs/strongs_number.h"
#include "strongs/window/word_study_page.h"
#include "strongs/window/word_study_state.h"
#include "views/shell_links.h"
#include "views/strongs_files.h"
#include "views/strongs_word.h"

namespace {

constexpr char NoNumberLine[] = "This word has no Strong's number.";
constexpr char NoWordLine[] = "Select a word of the passage or the verse list.";

plat::Window Item(int id) {
  return plat::DialogItemWindow(WordStudyWindow, id);
}

// Shows code, the entry shown now going onto the history.
void ShowFollowed(uint16_t code) {
  if (WordStudyCode != NoStrongs && WordStudyCode != code) {
    if (WordStudyHistory.size() == WordStudyHistoryLimit)
      WordStudyHistory.erase(WordStudyHistory.begin());
    WordStudyHistory.push_back(WordStudyCode);
  }
  ShowWordStudyPage(code);
}

void Back() {
  if (WordStudyHistory.empty()) return;
  const uint16_t code = WordStudyHistory.back();
  WordStudyHistory.pop_back();
  ShowWordStudyPage(code);
  plat::SetFocusTo(WordStudyEntryEdit);
}

void FollowLink(int index) {
  if (index < 0 || index >= static_cast<int>(WordStudyLinkCodes.size())) return;
  ShowFollowed(WordStudyLinkCodes[index]);
  plat::SetFocusTo(WordStudyEntryEdit);
}

// The verses of the number, or of one rendering, in the verse list, which takes
// the keyboard as after a search; the window stays open above it.
void FindVerses(const std::string& rendering) {
  if (WordStudyCode != NoStrongs) ShowStrongsResults(WordStudyCode, rendering);
}

void FindRendering(int index) {
  if (index < 0 || index >= static_cast<int>(WordStudyRenderingTexts.size())) return;
  FindVerses(WordStudyRenderingTexts[index]);
}

void CopyEntry() {
  LexiconEntry e;
  if (WordStudyCode == NoStrongs || !FindLexiconEntry(WordStudyCode, &e)) return;
  if (!plat::ClipboardPutUtf8(EntryCopyText(e))) {
    plat::ShowMessage(WordStudyWindow, "Could not open Clipboard", "Copy Error",
                      plat::MessageIcon::Stop);
  }
}

// Enter presses the default button, Find All; on a list it takes that list's
// item, on another button that button.
void PressDefault() {
  const plat::Window focus = plat::FocusedWindow();
  if (focus == Item(WordStudyRenderings)) return FindRendering(plat::ListSelection(focus));
  if (focus == Item(WordStudyLinks)) return FollowLink(plat::ListSelection(focus));
  if (focus == Item(WordStudyBack)) return Back();
  if (focus == Item(WordStudyCopy)) return CopyEntry();
  if (focus == Item(WordStudyClose)) return CloseWordStudy();
  FindVerses({});
}

void OnCommand(int id, plat::CommandCode code) {
  const bool doubleClick = code == plat::CommandCode::DoubleClick;
  if (id == WordStudyFindAll) return PressDefault();
  if (id == WordStudyRenderings && doubleClick)
    return FindRendering(plat::ListSelection(Item(WordStudyRenderings)));
  if (id == WordStudyLinks && doubleClick)
    return FollowLink(plat::ListSelection(Item(WordStudyLinks)));
  if (id == WordStudyBack) return Back();
  if (id == WordStudyCopy) return CopyEntry();
  if (id == WordStudyClose) return CloseWordStudy();
}

// The entry's rich edit under its label and first in the Tab order, and the
// lists' names.
void MakeEntryEdit(plat::Window dialog) {
  const plat::Rect r = plat::DialogUnitsToPixels(
      WordStudyTemplate, {WordStudyEntryX, WordStudyEntryY, WordStudyEntryX + WordStudyEntryWidth,
                          WordStudyEntryY + WordStudyEntryHeight});
  WordStudyEntryEdit =
      plat::MakeRichEdit(dialog, WordStudyEntry,
                         plat::StyleChild | plat::StyleVisible | plat::StyleVScroll |
                             plat::StyleSunken | plat::RichReadOnly | plat::RichMultiLine);
  plat::PlaceWindow(WordStudyEntryEdit, r.left, r.top, r.Width(), r.Height());
  plat::SetLabelFor(plat::DialogItemWindow(dialog, WordStudyEntryLabel), WordStudyEntryEdit);
  const plat::Window order[] = {WordStudyEntryEdit,
                                plat::DialogItemWindow(dialog, WordStudyRenderings),
                                plat::DialogItemWindow(dialog, WordStudyLinks),
                                plat::DialogItemWindow(dialog, WordStudyBack),
                                plat::DialogItemWindow(dialog, WordStudyFindAll),
                                plat::DialogItemWindow(dialog, WordStudyCopy),
                                plat::DialogItemWindow(dialog, WordStudyClose)};
  plat::SetTabOrder(order);
  // Screen readers name the lists by their labels' words.
  plat::SetAccessibleName(plat::DialogItemWindow(dialog, WordStudyRenderings), "Renderings");
  plat::SetAccessibleName(plat::DialogItemWindow(dialog, WordStudyLinks), "See also");
}

// The items follow the window's new size, which the next opening keeps.
void Resized(plat::Window dialog, plat::SizeType type) {
  plat::PlaceAnchoredItems(dialog, WordStudyTemplate, WordStudyAnchors);
  if (dialog == WordStudyWindow && type == plat::SizeType::Restored)
    WordStudySize = plat::ClientSize(dialog);
}

plat::Result WordStudyProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  switch (m) {
    case plat::Message::InitDialog:
      WordStudyWindow = dialog;
      MakeEntryEdit(dialog);
      if (WordStudySize.width > 0) plat::SetClientSize(dialog, WordStudySize);
      CenterDialog(dialog);
      return 0;
    case plat::Message::Size:
      Resized(dialog, static_cast<plat::SizeType>(first));
      return 0;
    case plat::Message::Command:
      OnCommand(plat::LowWord(first), static_cast<plat::CommandCode>(plat::HighWord(first)));
      return 1;
    case plat::Message::Destroy:
      if (dialog == WordStudyWindow) ResetWordStudyState();
      return 0;
    default:
      return 0;
  }
}

// Opens the window when it is closed; true while it is open.
bool EnsureWindow() {
  if (!WordStudyWindow)
    plat::OpenModelessDialog(WordStudyTemplate, ShellLinks.mainWindow, WordStudyProc);
  return WordStudyWindow != nullptr;
}

// Brings the window forward with the keyboard in its entry.
void Present() {
  plat::ShowWindow(WordStudyWindow, plat::ShowMode::Normal);
  plat::SetFocusTo(WordStudyEntryEdit);
}

void OpenWithLine(const char* line) {
  if (!EnsureWindow()) return;
  ShowNoNumberPage(line);
  Present();
}

}  // namespace

bool OpenWordStudy(uint16_t code) {
  if (!LoadStrongsOrTell() || !EnsureWindow()) return false;
  ShowFollowed(code);
  Present();
  return WordStudyCode == code;
}

void OpenWordStudyOfWord(TextPosition word) {
  if (word.verse < 0 && WordStudyWindow) return Present();  // back to the entry shown
  if (word.verse < 0) return OpenWithLine(NoWordLine);
  if (!LoadStrongsOrTell()) return;
  const uint16_t code = StrongsOfPaneWord(word);
  if (code == NoStrongs) return OpenWithLine(NoNumberLine);
  OpenWordStudy(code);
}

void StrongsNumberCommand(int) {
  OpenWordStudyOfWord(SelectionWord());
}

void CloseWordStudy() {
  if (WordStudyWindow) plat::EndDialog(WordStudyWindow, plat::AnswerCancel);
}
