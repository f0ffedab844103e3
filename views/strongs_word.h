#pragma once
// The word of the passage or the verse list that Strong's Number... is about: the
// word under the context menu's click or the first word of the selection, as a
// verse and a word (from 1, as the verse's stored text counts them, a leading
// paragraph mark the first, which the passage in paragraph format does not show
// as a word), and whether it carries a Strong's number.
#include <cstdint>

#include "views/selection.h"

// The word the last context menu of either pane was opened for; verse -1 for
// none. Set only by the panes' right-button presses, read by their command.
extern TextPosition StrongsMenuWord;

// The word under a client point of the passage, or of the verse list (its list
// position turned into the verse); NoPosition over a label or nothing.
TextPosition PassageWordAt(int x, int y);
TextPosition VerseListWordAt(int x, int y);
// The first word of the selection of the pane that owns one (a selection that
// starts at a label starts at its verse's first word); NoPosition without one.
TextPosition SelectionWord();
// The context menu's word: the one under the click, else the selection's first.
TextPosition ContextMenuWord(TextPosition underClick);
// The Strong's number of a word, the Strong's files loaded on first use;
// NoStrongs for none, for NoPosition and when the files cannot be used.
uint16_t StrongsOfPaneWord(TextPosition word);
// The flags of the context menu item: greyed when the files are usable and the
// word has no number (when they are not, the command says why).
unsigned StrongsItemFlags(TextPosition word);
