// Creation, closing and destruction of the main window: every child window, the data files,
// the menu state and the status bar, and their release in the mirror order.
#include <thread>

#include "app/bookmarks.h"
#include "app/devotional.h"
#include "app/links.h"
#include "app/menu_state.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_discovery.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_startup.h"
#include "platform/application.h"
#include "platform/bars.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "platform/startup_marks.h"
#include "res/resources.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "strongs/strongs_data.h"
#include "strongs/window/word_study_window.h"
#include "text/data_files.h"
#include "topics/topics_data.h"
#include "topics/window/topics_window.h"
#include "views/verse_list_window.h"
#include "views/view_state.h"

namespace {

using plat::StyleChild;
using plat::StyleSunken;
using plat::StyleVisible;
using plat::StyleVScroll;

// A child window of one of the pane classes at position and size zero; null on failure.
plat::Window MakePane(const char* cls, plat::Window parent, int id, unsigned style) {
  plat::WindowSpec desc;
  desc.className = cls;
  desc.style = style;
  desc.parent = parent;
  desc.id = id;
  return plat::MakeWindow(desc);
}

// The toolbar, the status bar and the three tab controls with their first tabs.
bool MakeBarsAndTabs(plat::Window w) {
  ToolbarWnd = plat::MakeToolbar(w, ToolbarId, ToolbarBitmap, ToolbarImageCount, ToolbarImageSize,
                                 ToolbarButtonResource());
  if (ToolbarWnd == nullptr) return false;
  StatusBarWnd = plat::MakeStatusBar(w, StatusBarId);
  VerseListTabs = plat::MakeTabControl(w, VerseListTabsId);
  PassageTabs = plat::MakeTabControl(w, PassageTabsId);
  NotesTabs = plat::MakeTabControl(w, NotesTabsId);
  if (StatusBarWnd == nullptr || VerseListTabs == nullptr || PassageTabs == nullptr ||
      NotesTabs == nullptr) {
    return false;
  }
  plat::TabInsert(VerseListTabs, 0, "Verse List");
  plat::TabInsert(VerseListTabs, 1, "Reference List");
  plat::TabInsert(PassageTabs, 0, "Passage");
  return true;
}

// The verse list, the passage, the reference list (hidden at once), the notes window
// and the read-only note view. The verse list and the passage keep their own handles
// (VerseListView, PassageWindow), set by their Create and cleared by their Destroy.
bool MakePaneWindows() {
  const unsigned paneStyle = StyleChild | StyleVisible | StyleVScroll | StyleSunken;
  MakePane("VERSELIST", VerseListTabs, VerseListViewId, paneStyle);
  MakePane("READWINDOW", PassageTabs, PassageWindowId, paneStyle);
  ReferenceListBox =
      plat::MakeControl(VerseListTabs, plat::ControlKind::ListBox, ReferenceListId, "",
                        plat::Rect{}, paneStyle | plat::ControlNotify | plat::ControlMultiSelect);
  if (ReferenceListBox != nullptr) {
    plat::ShowWindow(ReferenceListBox, plat::ShowMode::Hide);
    plat::SetAccessibleName(ReferenceListBox, "Reference List");
  }
  NotesWnd = MakePane("NOTEWND", NotesTabs, NotesWindowId, StyleChild);
  if (NotesWnd != nullptr) {
    NoteView = plat::MakeRichEdit(
        NotesWnd, NoteViewId,
        paneStyle | plat::RichMultiLine | plat::RichAutoVScroll | plat::RichReadOnly);
  }
  if (NoteView != nullptr) plat::SetSelectionEvents(NoteView, true);
  return VerseListView != nullptr && PassageWindow != nullptr && ReferenceListBox != nullptr &&
         NoteView != nullptr;
}

// The note editor window with its Save, Cancel and Help buttons and the editor.
bool MakeNoteEditor(plat::Window w) {
  NoteEditorWnd = MakePane("NOTEEDIT", w, NoteEditorFrameId, StyleChild | StyleVisible);
  if (NoteEditorWnd == nullptr) return false;
  plat::MakeControl(NoteEditorWnd, plat::ControlKind::PushButton, NoteSaveButton, "Save",
                    plat::Rect{});
  plat::MakeControl(NoteEditorWnd, plat::ControlKind::PushButton, NoteCancelButton, "Cancel",
                    plat::Rect{});
  plat::MakeControl(NoteEditorWnd, plat::ControlKind::PushButton, NoteHelpButton, "Help",
                    plat::Rect{});
  NoteEditor =
      plat::MakeRichEdit(NoteEditorWnd, NoteEditorId,
                         StyleChild | StyleVisible | StyleVScroll | StyleSunken |
                             plat::RichMultiLine | plat::RichAutoVScroll | plat::RichWantReturn);
  if (NoteEditor == nullptr) return false;
  plat::SetSelectionEvents(NoteEditor, true);
  return true;
}

// Zero-filled but for the margins, owned by the main window. The default printer is
// fetched when Page Setup or printing first needs it: making a printer costs
// milliseconds that start-up does not spend on what no paint shows.
void InitPageSetup(plat::Window w) {
  PageSetup = plat::PageSetupRecord{};
  PageSetup.owner = w;
}

// What start-up reads from the working folder.
struct FolderLoad {
  bool dataLoaded = false;
  const char* faultFile = nullptr;  // the data file that failed, and why
  const char* faultProblem = nullptr;
  DiscoveryReport notes;
};

// Loads the five data files and, once they are loaded, finds the note sets. Touches
// no window and nothing the window making beside it touches.
void LoadFolder(FolderLoad* load) {
  load->dataLoaded = LoadDataFiles(&load->faultFile, &load->faultProblem);
  if (load->dataLoaded) load->notes = DiscoverNoteSets();
}

// Clears every handle of the shell, so that nothing reaches a window that is gone.
// The verse list and the passage clear their own at their Destroy, which follows.
void ForgetWindows() {
  for (plat::Window* h : {&ToolbarWnd, &StatusBarWnd, &VerseListTabs, &PassageTabs, &NotesTabs,
                          &ReferenceListBox, &NotesWnd, &NoteView, &NoteEditorWnd, &NoteEditor}) {
    *h = nullptr;
  }
  MainMenu = nullptr;
  MainWindow = nullptr;
}

}  // namespace

// Builds the main window's contents while it is being created: the splash window, the
// accelerators, the search and view state as at a first start (the settings come
// later, in CompleteStartup), the bars and tabs, every pane, the data files of the current folder
// and the note sets with their tabs; CompleteStartup does the rest once the window is
// shown. Once the splash is painted, the data files and the note sets are read on a
// thread of their own while the windows are made. Returns false when anything the
// program cannot run without fails; the creation then fails and the window is
// destroyed again.
bool OnMainCreate(plat::Window w) {
  MainWindow = w;
  MainMenu = plat::MenuOf(w);
  plat::MarkStartupStep("main window and menu bar made");
  SplashWnd = plat::OpenModelessDialog(SplashTemplate(), w, SplashProc);
  plat::PaintOnDisplayNow(SplashWnd);  // seen painted while the data files load
  plat::MarkStartupStep("splash shown");
  InitPageSetup(w);
  plat::SetAccelerators(w, AcceleratorResource());
  ResetSearchState();
  ResetViewState();
  VerseListPage = 0;
  FolderLoad load;
  std::thread loader(LoadFolder, &load);
  const bool made = MakeBarsAndTabs(w) && MakePaneWindows() && MakeNoteEditor(w);
  plat::MarkStartupStep("bars, tabs and panes made");
  loader.join();
  plat::MarkStartupStep("data files and note sets loaded");
  StartupFaultFile = load.faultFile;
  StartupFaultProblem = load.faultProblem;
  DataDamageTold = false;
  if (!made || !load.dataLoaded) return false;
  LinkPanes();
  StartNotesPane(load.notes);
  plat::MarkStartupStep("notes pane started");
  return true;
}

// The rest of start-up, once the main window is on the screen and before its first
// paint, so that no user can tell it from the creation: the settings (after the note
// sets are found, so that the stored current set can be checked against them), the
// menu state, the Devotional menu, the notes font, the status bar and the start-up
// note; then the layout the settings ask for.
void CompleteStartup() {
  ReadSettings();
  ApplyStartupMenuState();
  SetUpDevotionalMenu();
  FilterVerseListTabs(VerseListTabs);
  StartupComplete = true;
  ApplyNotesFont();
  UpdateStatusParts();
  ShowStartupNote();
  RelayoutMain();
}

// A request to close the main window: File > Exit, the close box, Alt+F4, or (forced)
// a termination signal. The user is first asked about a changed note in the editor
// and may keep the program open; a forced close asks nothing, for nobody may be
// there to answer. Closing destroys the window, which ends the program.
void OnMainClose(plat::Window w, bool forced) {
  if (!forced && !NoteEditorLetsProgramClose()) return;
  plat::DefaultProc(w, plat::Message::Close, 0, 0);
}

// Writes the settings file, but only after a complete start-up; then releases what
// start-up set up, in the mirror order: the note sets, the topic file and the Strong's
// files (mapped on first use, and checked against the verse texts), the data files, the help
// window, the printer choice and the accelerators; then posts the quit message. Runs
// also after a failed start-up (StartupComplete still false), which leaves the file
// untouched.
void OnMainDestroy() {
  // First, while the window's placement and the current note set are still there.
  if (StartupComplete) WriteSettings();
  StopNotesPane();
  CloseWordStudy();
  CloseTopicsWindow();
  UnlinkPanes();
  ReleaseTopicData();
  ReleaseStrongsData();
  ReleaseDataFiles();
  HelpQuit();
  if (PageSetup.printer != nullptr) plat::DeletePrinter(PageSetup.printer);
  PageSetup = plat::PageSetupRecord{};
  plat::SetAccelerators(MainWindow, {});
  StartupComplete = false;
  ForgetWindows();
  plat::PostQuit(0);
}
