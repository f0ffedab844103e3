// The note editor frame (class NOTEEDIT): opening and closing it, its caption and
// the places of its children, its buttons, and the Edit commands and clipboard
// notices that concern the note editor.
#include <algorithm>
#include <cstdio>
#include <string>

#include "notes/note_files.h"
#include "notes/note_sets.h"
#include "notes/window/note_commands.h"
#include "notes/window/note_editor_save.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "text/verse_records.h"
#include "views/selection.h"
#include "views/shell_links.h"

namespace {

constexpr int ButtonWidth = 60;
constexpr int ButtonHeight = 21;

// The commands that would change the set, the note verse or the notes font while
// a note is edited.
constexpr int LockedWhileEditing[] = {
    CmdCreateNoteSet,    CmdDeleteNoteSet,   CmdRenameNoteSet, CmdFontNotes, CmdPreviousNote,
    CmdNextNote,         CmdPreviousNoteSet, CmdNextNoteSet,   CmdGoToNote,  CmdNoteForPassage,
    CmdNoteForVerseList, CmdEditNote,        CmdSearchNotes};

bool VerseListHasEntries() {
  return NotesLinks.verseListTopVerse && NotesLinks.verseListTopVerse() != NoVerse;
}

// Copy and Cut follow the editor's selection.
void SetEditorOwnsSelection(bool owns) {
  SelectionOwner = owns ? SelectNoteEditor : SelectNone;
  EnableCommand(CmdCopy, owns);
  EnableCommand(CmdCut, owns);
}

bool EditorHasFocus() {
  return NotesLinks.noteEditor && plat::FocusedWindow() == NotesLinks.noteEditor;
}

// Locks the commands, loads the note (an empty editor for a verse without one, so
// the no-note text is never edited) and focuses the editor.
void OpenNoteEditor() {
  for (int id : LockedWhileEditing) EnableCommand(id, false);
  const bool hasNote = HasNote(NoteSetTable.noteVerse);
  plat::RichSetText(NotesLinks.noteEditor, hasNote ? NoteSetTable.noteBuffer : "");
  NoteEditorOpenedText = plat::RichText(NotesLinks.noteEditor);
  plat::RichSetSelection(NotesLinks.noteEditor, 0, 0);
  if (NotesLinks.noteEditorFrame) plat::Invalidate(NotesLinks.noteEditorFrame, true);
  plat::SetFocusTo(NotesLinks.noteEditor);
}

// The caption at (2, 3) in the button-text colour on the button face, and the same
// text for screen readers.
void PaintEditorFrame(plat::Window w) {
  char caption[200];
  FormatEditorCaption(caption, sizeof caption);
  plat::Dc dc = plat::BeginPaint(w);
  plat::SetBackMode(dc, plat::BackMode::Transparent);
  plat::SetTextColour(dc, plat::SystemColour(plat::SysColour::ButtonText));
  plat::PutText(dc, 2, 3, caption);
  plat::EndPaint(w, dc);
  plat::SetAccessibleText(w, caption, "Note editor");
}

// Save, Cancel and Help along the top right, each 60 x 21; the editor below them.
void PlaceEditorChildren(plat::Window w, int width, int height) {
  const int ids[] = {NoteSaveButton, NoteCancelButton, NoteHelpButton};
  for (int i = 0; i < 3; ++i) {
    if (plat::Window button = plat::ChildById(w, ids[i])) {
      plat::PlaceWindow(button, width - (3 - i) * ButtonWidth, 0, ButtonWidth, ButtonHeight);
    }
  }
  if (plat::Window editor = plat::ChildById(w, NoteEditorId)) {
    plat::PlaceWindow(editor, 0, ButtonHeight, width, std::max(0, height - ButtonHeight));
  }
}

void OnEditorFocus(bool gained) {
  EnableCommand(CmdPaste, gained && plat::RichCanPaste(NotesLinks.noteEditor));
  if (gained && SelectionOwner != SelectNoteEditor) SetEditorOwnsSelection(false);
  if (!gained && SelectionOwner == SelectNoteEditor) SetEditorOwnsSelection(false);
}

void OnEditorCommand(int id, int code) {
  switch (id) {
    case CmdEditNote:
      return OpenNoteEditor();
    case NoteSaveButton:
      SaveEditedNote();
      return;
    case NoteCancelButton:
      return CloseNoteEditor();
    case NoteHelpButton:
      return OpenHelpTopic("ID_Notes_Edit");
    case NoteEditorId:
      if (code == static_cast<int>(plat::CommandCode::GotFocus)) OnEditorFocus(true);
      if (code == static_cast<int>(plat::CommandCode::LostFocus)) OnEditorFocus(false);
      return;
    default:
      return;
  }
}

void OnEditorNotify(plat::Param second) {
  const auto* header = reinterpret_cast<const plat::NotifyHeader*>(second);
  if (header == nullptr || header->id != NoteEditorId ||
      header->code != plat::NotifyCode::SelectionChanged) {
    return;
  }
  const auto* notice = reinterpret_cast<const plat::SelectionNotice*>(header);
  SetEditorOwnsSelection(notice->end > notice->first);
}

void OnEditorClipboardChanged() {
  EnableCommand(CmdPaste, EditorHasFocus() && plat::RichCanPaste(NotesLinks.noteEditor));
}

// A stored note longer than the editor holds (another program wrote it) is not
// opened: a Save, even without a change, would store it cut. True when refused.
bool RefuseOverLongNote() {
  const size_t length = StoredNoteLength(NoteSetTable.currentSet, NoteSetTable.noteVerse);
  if (length <= size_t(MaxNoteLength)) return false;
  const std::string text = "This note is " + WithCommas(length) +
                           " characters long, more than the note editor can hold (" +
                           WithCommas(MaxNoteLength) + "). It was left as it is.";
  plat::ShowMessage(ShellLinks.mainWindow, text, "Error", plat::MessageIcon::Stop);
  return true;
}

}  // namespace

// "Editing note "My Notes" for Genesis 1:1": the set's name and the note verse with
// the book's full name.
void FormatEditorCaption(char* out, int size) {
  const int v = NoteSetTable.noteVerse;
  std::snprintf(out, size, "Editing note \"%s\" for %s %d:%d",
                SetName(NoteSetTable.currentSet).c_str(), BookNames[VerseBook(v)], VerseChapter(v),
                VerseNumber(v));
}

// Gives back every command that opening took, empties the editor and lays the main
// window out with the tabs again. The note view still shows the note as it was.
void CloseNoteEditor() {
  for (int id : LockedWhileEditing) EnableCommand(id, true);
  if (!VerseListHasEntries()) EnableCommand(CmdNoteForVerseList, false);
  if (SelectionOwner == SelectNoteEditor) SetEditorOwnsSelection(false);
  plat::RichSetText(NotesLinks.noteEditor, "");
  NoteEditorOpenedText.clear();
  NoteEditing = false;
  if (NotesLinks.noteEditorFrame)
    plat::ShowWindow(NotesLinks.noteEditorFrame, plat::ShowMode::Hide);
  if (NotesLinks.relayout) NotesLinks.relayout();
}

// Routes the editor frame's messages: it listens to the clipboard while it lives.
plat::Result NoteEditorFrameProc(plat::Window w, plat::Message m, plat::Param first,
                                 plat::Param second) {
  using plat::Message;
  switch (m) {
    case Message::Create:
      plat::ListenToClipboard(w);
      return 0;
    case Message::Destroy:
      plat::StopListeningToClipboard(w);
      return 0;
    case Message::Size:
      PlaceEditorChildren(w, plat::LowWord(second), plat::HighWord(second));
      return 0;
    case Message::Paint:
      PaintEditorFrame(w);
      return 0;
    case Message::Command:
      OnEditorCommand(plat::LowWord(first), plat::HighWord(first));
      return 0;
    case Message::Notify:
      OnEditorNotify(second);
      return 0;
    case Message::ClipboardChanged:
      OnEditorClipboardChanged();
      return 0;
    default:
      return plat::DefaultProc(w, m, first, second);
  }
}

// The note is read again first, so that the editor starts from the stored note even
// when another copy of the program has changed it since it was shown; a note longer
// than the editor holds is refused. Then the
// editing flag, so that the layout shows the editor frame; the frame can only take
// the focus into its editor once it is shown.
void EditNoteCommand(int) {
  ShowPaneIfHidden(CmdViewNotes);
  ShowNote(NoteSetTable.noteVerse);
  if (RefuseOverLongNote()) return;
  NoteEditing = true;
  if (NotesLinks.relayout) NotesLinks.relayout();
  if (NotesLinks.noteEditorFrame) {
    plat::SendTo(NotesLinks.noteEditorFrame, plat::Message::Command,
                 plat::PackWords(CmdEditNote, 0), 0);
  }
}

void CutNoteEditorSelection() {
  if (SelectionOwner != SelectNoteEditor) return;
  plat::RichCut(NotesLinks.noteEditor);
  EnableCommand(CmdPaste, true);
}

bool CopyNoteSelection() {
  if (SelectionOwner == SelectNoteView) {
    plat::RichCopy(NotesLinks.noteView);
    return true;
  }
  if (SelectionOwner != SelectNoteEditor) return false;
  plat::RichCopy(NotesLinks.noteEditor);
  EnableCommand(CmdPaste, true);
  return true;
}

void PasteIntoNoteEditor() {
  if (NoteEditing) plat::RichPaste(NotesLinks.noteEditor);
}
