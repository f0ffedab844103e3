// Definitions of the shell's process-wide state (see shell_state.h).
#include "app/shell_state.h"

// Gives the shell's shared variables their values before start-up: null handles, cleared flags and
// the first verse-list page, with the panes and toolbar shown.
plat::Window MainWindow = nullptr;
plat::Menu MainMenu = nullptr;

plat::Window ToolbarWnd = nullptr;
plat::Window StatusBarWnd = nullptr;
plat::Window VerseListTabs = nullptr;
plat::Window PassageTabs = nullptr;
plat::Window NotesTabs = nullptr;
plat::Window ReferenceListBox = nullptr;
plat::Window NotesWnd = nullptr;
plat::Window NoteView = nullptr;
plat::Window NoteEditorWnd = nullptr;
plat::Window NoteEditor = nullptr;
plat::Window SplashWnd = nullptr;

const char* StartupFaultFile = nullptr;
const char* StartupFaultProblem = nullptr;
bool DataDamageTold = false;
bool StartupComplete = false;
plat::PageSetupRecord PageSetup;

// The same constant is the default of these keys in ViewKeys, so a missing key leaves the pane
// shown.
int VerseListWindow = DefaultViewFlag;
int ReadWindow = DefaultViewFlag;
int NotesWindow = DefaultViewFlag;
int ToolBar = DefaultViewFlag;

int VerseListPage = 0;
