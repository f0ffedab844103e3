#pragma once
// The passage window, class READWINDOW: the text as one continuous stream from the
// current verse, with scrolling by verse, word selection, Copy and its context menu.
#include "platform/messages.h"
#include "views/selection.h"

// Defined in passage_state.cpp.
// The verse at the top of the window, 0..31101. Changed only by SetCurrentVerse
// and, before the window is shown, by the settings loader.
extern int CurrentVerse;
// The last verse with text inside the window as of the latest paint or measure, and
// the line height of that pass. Changed only by the layout passes and page up.
extern int LastVisibleVerse;
extern int PassageLineHeight;
// The window: set by its Create message, cleared by its Destroy message.
extern plat::Window PassageWindow;

plat::Result PassageWindowProc(plat::Window w, plat::Message m, plat::Param first,
                               plat::Param second);

// The single way to move the passage: clamps, repaints, shows the note when bound.
void SetCurrentVerse(int verse);
// The label or word under a client point; false (position untouched) for none.
bool HitTestPassage(int x, int y, TextPosition* position);
// The word whose letters lie under a client point, and their box in client
// pixels; false (nothing written) anywhere else: a label, a space, a heading.
bool WordUnderPoint(int x, int y, TextPosition* position, plat::Rect* letters);
// Lays out a page from CurrentVerse without drawing; sets LastVisibleVerse.
void MeasurePassagePage();
// The passage selection as Copy writes it; null when it cannot be allocated. The
// caller frees it with free().
char* BuildPassageSelectionText();
// The verse that the context menu, bookmarks and Note for Verse act on: the
// selection's anchor when the passage owns a selection inside the page shown, else
// the current verse.
int PassageSelectionTarget();
