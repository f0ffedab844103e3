#pragma once
// The word study window: a Strong's number's lexicon entry, how the text renders
// it, the numbers it refers to, and the searches of its verses. One modeless tool
// window above the main window, reused by each opening.
#include <cstdint>

#include "views/selection.h"

// Command 199 (Strong's Number..., its key): the word study of the first word of
// the selection of the passage or the verse list.
void StrongsNumberCommand(int id);
// The word study of a word of a pane (verse and word from 1), as the context
// menus ask for it; a word without a number is said so in the window. No word
// (NoPosition) brings the open window forward as it is, or opens it saying that
// a word is to be selected.
void OpenWordStudyOfWord(TextPosition word);
// Shows code's entry, opening the window or bringing it forward; the entry shown
// before goes onto the Back history. A Strong's file that cannot be used is told
// in its Error box instead. Returns whether the window shows the entry.
bool OpenWordStudy(uint16_t code);
// Closes the window; nothing when it is closed. Shutdown calls it.
void CloseWordStudy();
