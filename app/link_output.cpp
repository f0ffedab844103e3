// Fills the link table of copying, saving and printing with the shell's windows
// and services at start-up, and empties it at shutdown.
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "output/dialogs/output_links.h"
#include "views/verse_list_options.h"

void LinkOutput() {
  OutputLinks.mainWindow = MainWindow;
  OutputLinks.centerDialog = CenterOnMainWindow;
  OutputLinks.helpTopic = HelpTopic;
  OutputLinks.pageSetup = &PageSetup;
  OutputLinks.showNote = ShowNote;
  OutputLinks.verseListFont = &VerseListFont;
  OutputLinks.notesFont = &NoteWindowFont;
}

void UnlinkOutput() {
  OutputLinks = OutputLinkTable{};
}
