// Create New Note Set, Delete Current Note Set and Rename Current Note Set: their
// dialogs, questions and messages around the note-set engine.
#include <cctype>
#include <string>

#include "notes/note_messages.h"
#include "notes/note_set_files.h"
#include "notes/note_sets.h"
#include "notes/window/note_commands.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/bars.h"
#include "platform/dialog.h"
#include "res/commands.h"
#include "res/note_dialogs.h"
#include "views/shell_links.h"

namespace {

using plat::MessageButtons;
using plat::MessageIcon;

// The message a failed change shows, with its caption and icon. A name that would
// reach outside the working folder is refused with the operation's own message.
void ReportChange(NoteSetChange change, bool renaming) {
  plat::Window main = ShellLinks.mainWindow;
  switch (change) {
    case NoteSetChange::BadName:
      return ReportChange(renaming ? NoteSetChange::RenameFailed : NoteSetChange::CreateFailed,
                          renaming);
    case NoteSetChange::CreateFailed:
      plat::ShowMessage(main, note_messages::CreateFailed, nullptr, MessageIcon::Stop);
      break;
    case NoteSetChange::TableFull:
      plat::ShowMessage(main, note_messages::TableFull, nullptr, MessageIcon::Stop);
      break;
    case NoteSetChange::RenameFailed:
      plat::ShowMessage(main, note_messages::RenameFailed, "Error", MessageIcon::Stop);
      break;
    case NoteSetChange::DeleteFailed:
      plat::ShowMessage(main, note_messages::DeleteFailed, "Error", MessageIcon::Stop);
      break;
    case NoteSetChange::LastSet:
      plat::ShowMessage(main, note_messages::LastSet, "Delete Note Set", MessageIcon::Information);
      break;
    case NoteSetChange::Done:
    case NoteSetChange::DeletedDevotional:
      break;
  }
}

// The new set's files are made and it becomes the last tab; the current set stays.
// A name that is taken is refused with "Error creating note files" and what took
// it; another failure names the file and the system's reason.
void ApplyCreate(const std::string& name) {
  const std::string taken = SetNameTaken(name.c_str());
  if (!taken.empty()) {
    plat::ShowMessage(ShellLinks.mainWindow,
                      std::string(note_messages::CreateFailed) + ": " + taken, nullptr,
                      MessageIcon::Stop);
    return;
  }
  std::string failure;
  const NoteSetChange change = CreateNoteSet(name.c_str(), &failure);
  if (change == NoteSetChange::Done) {
    const int set = NoteSetTable.setCount - 1;
    plat::TabInsert(NotesLinks.notesTabs, set, SetName(set));
  } else if (change == NoteSetChange::CreateFailed && !failure.empty()) {
    plat::ShowMessage(ShellLinks.mainWindow,
                      std::string(note_messages::CreateFailed) + ": " + failure, nullptr,
                      MessageIcon::Stop);
    return;
  }
  ReportChange(change, false);
}

// The current set's files take the new name and the tabs are rebuilt. A name that
// another set or file has is refused with the rename's message and what took it.
void ApplyRename(const std::string& name) {
  const std::string taken = SetNameTaken(name.c_str(), NoteSetTable.currentSet);
  if (!taken.empty()) {
    std::string sentence = taken + ".";
    sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
    const std::string text = std::string(note_messages::RenameFailed) + "\n\n" + sentence;
    plat::ShowMessage(ShellLinks.mainWindow, text, "Error", MessageIcon::Stop);
    return;
  }
  const NoteSetChange change = RenameCurrentNoteSet(name.c_str());
  if (change == NoteSetChange::Done) RebuildNoteSetTabs();
  ReportChange(change, true);
}

// A name the note-set files cannot be given is told at once, with the dialog still
// open for another: an empty one, and one with characters that cp1252 lacks (they
// would become "?" on the tab and on disk). True when the typed name may be used.
bool NameCanBeUsed(plat::Window dialog) {
  const char* problem = nullptr;
  if (plat::ItemText(dialog, NoteDialogNameField, NoteDialogFieldChars + 1).empty())
    problem = "A note set needs a name. Type one, or press Cancel.";
  else if (!plat::ItemTextFitsCp1252(dialog, NoteDialogNameField))
    problem =
        "A note set's name can hold only the letters and signs of Western European languages "
        "(Windows-1252); the name typed holds others. Type another, or press Cancel.";
  if (problem == nullptr) return true;
  plat::ShowMessage(dialog, problem, "Error", MessageIcon::Stop);
  return false;
}

// OK keeps the name (up to 98 characters) for the command, which acts on it once the
// dialog has gone and the main window owns its messages again; Help opens the topic
// when there is one (Rename has none, so its Help button does nothing).
plat::Result OnNameDialogCommand(plat::Window dialog, int id, const char* helpTopic) {
  switch (id) {
    case NoteDialogOk:
      if (!NameCanBeUsed(dialog)) return 1;
      TypedSetName = plat::ItemText(dialog, NoteDialogNameField, NoteDialogFieldChars + 1);
      plat::EndDialog(dialog, NoteDialogOk);
      return 1;
    case NoteDialogCancel:
      plat::EndDialog(dialog, NoteDialogCancel);
      return 1;
    case NoteDialogHelp:
      if (helpTopic) OpenHelpTopic(helpTopic);
      return 1;
    default:
      return 0;
  }
}

plat::Result CreateSetProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    CenterDialog(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  return OnNameDialogCommand(dialog, plat::LowWord(first), "ID_Notes_Create");
}

// Opening: centred, titled with the set's name, the field holding that name.
plat::Result RenameSetProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    CenterDialog(dialog);
    const std::string name = SetName(NoteSetTable.currentSet);
    plat::SetWindowText(dialog, "Change name of note set " + name);
    plat::SetItemText(dialog, NoteDialogNameField, name);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  return OnNameDialogCommand(dialog, plat::LowWord(first), nullptr);
}

// After Create and Rename the notes pane is shown and the note view has the focus.
void FocusNoteView() {
  ShowPaneIfHidden(CmdViewNotes);
  if (NotesLinks.noteView) plat::SetFocusTo(NotesLinks.noteView);
}

// "Are you SURE ...", ending with the warning about the devotional function when
// the set is the devotional set; true for Yes.
bool ConfirmDelete() {
  const int set = NoteSetTable.currentSet;
  const char* ending = set == NoteSetTable.devotionalSet
                           ? "? Deleting this set will remove the Devotional function!"
                           : "?";
  const std::string question =
      "Are you SURE you want to delete the note set " + SetName(set) + ending;
  return plat::ShowMessage(ShellLinks.mainWindow, question, "Delete Note Set",
                           MessageIcon::Exclamation, MessageButtons::YesNo) == plat::AnswerYes;
}

}  // namespace

void CreateNoteSetCommand(int) {
  if (plat::RunModalDialog(CreateNoteSetTemplate, ShellLinks.mainWindow, CreateSetProc) ==
      NoteDialogOk) {
    ApplyCreate(TypedSetName);
  }
  FocusNoteView();
}

void RenameNoteSetCommand(int) {
  if (plat::RunModalDialog(RenameNoteSetTemplate, ShellLinks.mainWindow, RenameSetProc) ==
      NoteDialogOk) {
    ApplyRename(TypedSetName);
  }
  FocusNoteView();
}

// After a confirmed deletion set 0 is current and shows the note verse's note, and
// the panes repaint their note marks for it; the Devotional menu goes with the
// devotional set.
void DeleteNoteSetCommand(int) {
  if (NoteSetTable.setCount <= 1) return ReportChange(NoteSetChange::LastSet, false);
  if (!ConfirmDelete()) return;
  const NoteSetChange change = DeleteCurrentNoteSet();
  if (change != NoteSetChange::Done && change != NoteSetChange::DeletedDevotional) {
    return ReportChange(change, false);
  }
  if (change == NoteSetChange::DeletedDevotional && NotesLinks.removeDevotionalMenu) {
    NotesLinks.removeDevotionalMenu();
  }
  RebuildNoteSetTabs();
  ShowNote(NoteSetTable.noteVerse);
  // Set 0 is current now: the note marks of the verse list and the passage are its.
  if (NotesLinks.repaintPanes) NotesLinks.repaintPanes();
}
