#pragma once
// The word study window's state. Defined in word_study_state.cpp; changed only by
// the window's files (word_study_window.cpp, word_study_page.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/messages.h"

// The window while it is open; null while closed.
extern plat::Window WordStudyWindow;
// The entry's rich edit, made when the window opens.
extern plat::Window WordStudyEntryEdit;
// The number shown; NoStrongs while the window says a word has none.
extern uint16_t WordStudyCode;
// The numbers shown before, the latest last: Back returns to them. At most
// WordStudyHistoryLimit are kept.
constexpr size_t WordStudyHistoryLimit = 100;
extern std::vector<uint16_t> WordStudyHistory;
// The renderings of the list and the numbers of the links list, in their order.
extern std::vector<std::string> WordStudyRenderingTexts;
extern std::vector<uint16_t> WordStudyLinkCodes;
// The fonts of the original word, Hebrew and Greek, made on first use and kept.
extern plat::Font WordStudyHebrewFont;
extern plat::Font WordStudyGreekFont;

// The client size the user last gave the window, kept while the program runs so
// that the next opening has it; zero before any (the template's size).
extern plat::Size WordStudySize;

// Forgets the window, the history and the lists (the fonts and the size stay); the window's
// Destroy calls it.
void ResetWordStudyState();
