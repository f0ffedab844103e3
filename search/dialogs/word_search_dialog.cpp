// The Word Search and Word List Search dialogs: the words typed (or picked from the
// word list), the mode and the case and substring options.
#include <span>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "res/search_dialogs.h"
#include "search/dialogs/search_dialogs.h"
#include "search/search_state.h"
#include "text/word_files.h"
#include "views/shell_links.h"

namespace {

constexpr int AddWordSize = 49;  // 48 characters and the zero byte

// Opening: the text field with the history, the options and the mode (any value
// other than 0 and 1 shows "only one").
void OnWordInit(plat::Window dialog) {
  InitSearchTextField(dialog);
  plat::CheckItem(dialog, SearchCaseBox, CaseSensitive != 0);
  plat::CheckItem(dialog, SearchSubstringBox, SubString != 0);
  int mode = BooleanType == BooleanAll   ? SearchModeAll
             : BooleanType == BooleanAny ? SearchModeAny
                                         : SearchModeOne;
  plat::CheckItem(dialog, mode, true);
}

// Word List Search also lists every word of the word list, in list order.
// The list has no label of its own: screen readers get a name for it.
void OnWordListInit(plat::Window dialog) {
  OnWordInit(dialog);
  plat::Window list = plat::DialogItemWindow(dialog, SearchWordList);
  std::vector<const char*> words(static_cast<size_t>(WordCount));
  const char* word = WordListBase;
  for (const char*& item : words) {
    item = word;
    word = NextListWord(word);
  }
  plat::ListAddItems(list, words);
  plat::SetAccessibleName(list, "Word list");
}

void ReadWordOptions(plat::Window dialog) {
  CaseSensitive = plat::IsItemChecked(dialog, SearchCaseBox) ? 1 : 0;
  SubString = plat::IsItemChecked(dialog, SearchSubstringBox) ? 1 : 0;
  BooleanType = plat::IsItemChecked(dialog, SearchModeAll)   ? BooleanAll
                : plat::IsItemChecked(dialog, SearchModeAny) ? BooleanAny
                                                             : BooleanOne;
}

// Word Search moves the focus to the verse list before the results are filled and
// leaves "No Matches" standing; Word List Search writes the summary in every case.
constexpr SearchDialogKind WordSearchKind = {WordSearchEngine, ReadWordOptions, true, false};
constexpr SearchDialogKind WordListSearchKind = {WordSearchEngine, ReadWordOptions, false, true};

// "<< Add": the word in the list's field (at most 48 characters) goes to the end of
// the text field, after one space when the field is not empty. What does not fit the
// 199 characters of a search text is cut off.
void AddListWord(plat::Window dialog) {
  std::string word = plat::ItemText(dialog, SearchWordList, AddWordSize);
  if (word.empty()) return;
  std::string text = plat::ItemText(dialog, SearchTextCombo, SearchTextSize);
  if (!text.empty()) text += ' ';
  text += word;
  if (text.size() > SearchTextSize - 1) text.resize(SearchTextSize - 1);
  plat::SetItemText(dialog, SearchTextCombo, text);
}

// The buttons both dialogs share; false for a command that is not theirs.
bool OnWordCommand(plat::Window dialog, int id, const SearchDialogKind& kind,
                   const char* helpTopic) {
  switch (id) {
    case plat::AnswerOk:
      RunSearchDialogOK(dialog, kind);
      return true;
    case plat::AnswerCancel:
      plat::EndDialog(dialog, plat::AnswerCancel);
      return true;
    case SearchRangeButton:
      OpenRangeOver(dialog);
      return true;
    case DialogHelpButton:
      OpenHelpTopic(helpTopic);
      return true;
    default:
      return false;
  }
}

}  // namespace

// The Word Search dialog's procedure: OK, Cancel, Range... and Help (topic
// ID_Search_Word; the dialog stays open).
plat::Result WordSearchProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    OnWordInit(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  return OnWordCommand(dialog, plat::LowWord(first), WordSearchKind, "ID_Search_Word") ? 1 : 0;
}

// The Word List Search dialog's procedure: as Word Search, with "<< Add" and a double
// click in the word list adding the chosen word (Help topic ID_Search_WordList).
plat::Result WordListSearchProc(plat::Window dialog, plat::Message m, plat::Param first,
                                plat::Param) {
  if (m == plat::Message::InitDialog) {
    OnWordListInit(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  int id = plat::LowWord(first);
  bool doubleClick = plat::HighWord(first) == static_cast<int>(plat::CommandCode::DoubleClick);
  if (id == SearchAddButton || (id == SearchWordList && doubleClick)) {
    AddListWord(dialog);
    return 1;
  }
  return OnWordCommand(dialog, id, WordListSearchKind, "ID_Search_WordList") ? 1 : 0;
}
