// Definitions of the word study window's state declared in word_study_state.h.
#include "strongs/window/word_study_state.h"

#include "strongs/strongs_number.h"

// Holds what the word study window's procedure and its page filling share while it is open, plus
// the fonts and size that outlast it.
plat::Window WordStudyWindow = nullptr;
plat::Window WordStudyEntryEdit = nullptr;
uint16_t WordStudyCode = NoStrongs;
std::vector<uint16_t> WordStudyHistory;
std::vector<std::string> WordStudyRenderingTexts;
std::vector<uint16_t> WordStudyLinkCodes;
plat::Font WordStudyHebrewFont = nullptr;
plat::Font WordStudyGreekFont = nullptr;
plat::Size WordStudySize{};

void ResetWordStudyState() {
  // Null makes EnsureWindow open a new window and the page functions return early.
  WordStudyWindow = nullptr;
  WordStudyEntryEdit = nullptr;
  WordStudyCode = NoStrongs;
  WordStudyHistory.clear();
  WordStudyRenderingTexts.clear();
  WordStudyLinkCodes.clear();
}
