#pragma once
// The verse list window, class VERSELIST: the entries of VerseList (search/
// search_state.h), each a bold reference label and the verse's text with the key
// words of the last search highlighted, scrolled by entries, with word selection,
// Copy, Delete from list, Read Context and its context menu. Whatever fills
// VerseList (a search, a cross-reference list) calls ShowVerseListEntries after.
#include "platform/messages.h"
#include "views/selection.h"

// Defined in verse_list_state.cpp.
// The list position at the top of the window. Changed only by SetVerseListTop and,
// when the list shrinks, by Delete from list.
extern int VerseListTop;
// The last entry with text inside the window as of the latest paint or measure, and
// the line height of that pass (also the caret height). Changed only by the layout
// passes and page up.
extern int LastVisibleListItem;
extern int VerseListLineHeight;
// The window: set by its Create message, cleared by its Destroy message.
extern plat::Window VerseListView;

plat::Result VerseListWindowProc(plat::Window w, plat::Message m, plat::Param first,
                                 plat::Param second);
// The tab control's filter: a double click in the Reference List reads its context;
// other commands of the pages are answered here; the rest goes to prev.
void FilterVerseListTabs(plat::Window tabs);

// Makes position the top entry and repaints with erase; does not clamp.
void SetVerseListTop(int position);
// After VerseList and VerseListCount changed: the Reference List box refilled from
// the Reference List rows (ReferenceList), the scroll range set to the entries and
// the first entry at the top.
void ShowVerseListEntries();
// After a search without results: empty list, empty Reference List box, scroll range
// 0..0, position 0 at the top.
void ClearVerseListEntries();
// Enables or greys the commands that need entries in the list (Print, Copy, Save
// Verse List, Copy Verse References, Note for Verse in Verse List, Context), menu
// items and toolbar buttons together.
void EnableListCommands(bool enabled);
// Gives the focus to the page of the verse-list tab control that is shown: this
// window or the Reference List box.
void FocusVerseListPage();

// The label or word under a client point; false (position untouched) for none.
bool HitTestVerseList(int x, int y, TextPosition* position);
// Lays out a page from VerseListTop without drawing; sets LastVisibleListItem.
void MeasureVerseListPage();
// The verse-list selection as Copy writes it; null when it cannot be allocated. The
// caller frees it with free().
char* BuildVerseListSelectionText();
// The list position that the context menu, Delete, Read Context and Note for Verse
// in Verse List act on: the selection's anchor when the verse list owns a selection
// inside the entries shown, else VerseListTop.
int VerseListTargetEntry();
// Shows the chosen entry in the passage window: the target entry on the Verse List
// page, the Reference List's current line on the other page.
void ReadContext();
// Delete from list: removes the target entry from VerseList and the Reference List.
void DeleteFromVerseList();

// Command 108 (Read Context) as the shell's command table calls it.
void ReadContextCommand(int id);
