// The dialog templates of the notes, as data: controls with IDs, kinds, texts and
// positions in dialog units.
#include "res/note_dialogs.h"

#include <array>

namespace {

using plat::ControlKind;
using plat::ControlTabStop;
using plat::DialogItem;
using plat::StyleChild;
using plat::StyleVisible;

constexpr unsigned Shown = StyleChild | StyleVisible;
constexpr unsigned Stop = StyleChild | StyleVisible | ControlTabStop;
constexpr unsigned DialogLook =
    plat::DialogCaption | plat::DialogSystemMenu | plat::DialogModalFrame;

// A label, its edit field, OK, Cancel and Help. The label comes right before its
// field, so that the field carries it as its name.
constexpr std::array<DialogItem, 5> OneFieldItems(const char* label) {
  return {{
      {ControlKind::Label, -1, label, 6, 9, 40, 8, Shown, nullptr},
      {ControlKind::Edit, NoteDialogNameField, "", 48, 7, 110, 12, Stop, nullptr},
      {ControlKind::DefaultButton, NoteDialogOk, "OK", 8, 28, 44, 14, Stop, nullptr},
      {ControlKind::PushButton, NoteDialogCancel, "Cancel", 60, 28, 44, 14, Stop, nullptr},
      {ControlKind::PushButton, NoteDialogHelp, "&Help", 112, 28, 44, 14, Stop, nullptr},
  }};
}

constexpr auto GotoNoteItems = OneFieldItems("&Reference:");
constexpr auto CreateItems = OneFieldItems("&Name:");
constexpr auto RenameItems = OneFieldItems("&New Name:");

const DialogItem SearchNotesItems[] = {
    {ControlKind::Label, -1, "Fi&nd What:", 6, 9, 42, 8, Shown, nullptr},
    {ControlKind::Edit, SearchNotesText, "", 50, 7, 128, 12, Stop, nullptr},
    {ControlKind::CheckBox, SearchNotesCase, "&Case sensitive", 8, 26, 80, 10, Stop, nullptr},
    {ControlKind::CheckBox, SearchNotesSubString, "&Substring Matches", 8, 38, 80, 10, Stop,
     nullptr},
    {ControlKind::DefaultButton, SearchNotesFindFirst, "Find &First", 186, 6, 50, 14, Stop,
     nullptr},
    {ControlKind::PushButton, SearchNotesFindNext, "Find N&ext", 186, 23, 50, 14, Stop, nullptr},
    {ControlKind::PushButton, SearchNotesRange, "&Range...", 186, 40, 50, 14, Stop, nullptr},
    {ControlKind::PushButton, NoteDialogCancel, "Cancel", 186, 57, 50, 14, Stop, nullptr},
    {ControlKind::PushButton, NoteDialogHelp, "&Help", 186, 74, 50, 14, Stop, nullptr},
};

const DialogItem ProgressItems[] = {
    {ControlKind::ProgressBar, NoteSearchProgressBar, "", 8, 8, 144, 10, Shown, nullptr},
};

}  // namespace

const plat::DialogTemplate GotoNoteTemplate{
    "GotoNote", "Go to Note for Verse", 164, 48, 10, "MS Serif", DialogLook, GotoNoteItems};

const plat::DialogTemplate CreateNoteSetTemplate{
    "CreateNoteSet", "Create New Note Set", 164, 48, 10, "MS Serif", DialogLook, CreateItems};

// Its title is replaced on opening by one that names the set.
const plat::DialogTemplate RenameNoteSetTemplate{
    "RenameNoteSet", "Rename Note Set", 164, 48, 10, "MS Serif", DialogLook, RenameItems};

// Its title is replaced on opening by one that names the set.
const plat::DialogTemplate SearchNotesTemplate{
    "SearchNotes", "Search Notes", 242, 94, 10, "MS Serif", DialogLook, SearchNotesItems};

const plat::DialogTemplate NoteSearchProgressTemplate{"SearchProgress",
                                                      "Searching...",
                                                      160,
                                                      26,
                                                      10,
                                                      "MS Serif",
                                                      plat::DialogCaption | plat::DialogModalFrame,
                                                      ProgressItems};
