#pragma once
// Process-wide state of the application shell. Defined in shell_state.cpp.
#include "platform/bars.h"
#include "platform/menu.h"
#include "platform/printing.h"
#include "platform/window.h"
#include "views/passage_window.h"     // PassageWindow, the passage pane's one handle
#include "views/verse_list_window.h"  // VerseListView, the verse list pane's one handle

// The main window and its menu bar: set by OnMainCreate, cleared by OnMainDestroy.
extern plat::Window MainWindow;
extern plat::Menu MainMenu;

// Child windows of the main window (their IDs in res/window_ids.h) and the splash
// window: made by OnMainCreate, cleared by OnMainDestroy (the splash window already
// by StartQuillmere).
extern plat::Window ToolbarWnd;
extern plat::Window StatusBarWnd;
extern plat::Window VerseListTabs;  // pages "Verse List" and "Reference List"
extern plat::Window PassageTabs;    // one page, "Passage"
extern plat::Window NotesTabs;      // one tab per note set
extern plat::Window ReferenceListBox;
extern plat::Window NotesWnd;
extern plat::Window NoteView;
extern plat::Window NoteEditorWnd;
extern plat::Window NoteEditor;
extern plat::Window SplashWnd;

// The data file start-up could not load and what is wrong with it ("is missing"),
// for the failure box; both null when the data files were not the failure. Set by
// OnMainCreate.
extern const char* StartupFaultFile;
extern const char* StartupFaultProblem;
// True once the user has been told of damage that a read met in a loaded data
// file (UseFaultFile); set by OnMainCommand, cleared by OnMainCreate.
extern bool DataDamageTold;

// True once CompleteStartup has applied every setting; only then does shutdown write
// the settings file. Set by CompleteStartup, cleared by OnMainDestroy.
extern bool StartupComplete;

// The page-setup record: filled with the default printer by OnMainCreate, changed
// by Page Setup, read by printing, released by OnMainDestroy.
extern plat::PageSetupRecord PageSetup;

// The VIEW flags (non-zero: shown). Changed only by the View commands
// (view_commands.cpp) and the settings loader; read by the layout. A first start
// shows every pane and the toolbar.
constexpr int DefaultViewFlag = 1;
extern int VerseListWindow;
extern int ReadWindow;
extern int NotesWindow;
extern int ToolBar;

// The selected page of the verse-list tabs (0 Verse List, 1 Reference List). Changed only
// by OnMainNotify (main_notify.cpp).
extern int VerseListPage;
