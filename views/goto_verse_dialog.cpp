// Go To Verse: one reference field, pre-filled with the current verse.
#include "views/goto_verse_dialog.h"

#include <string>

#include "text/reference.h"
#include "text/verse_records.h"
#include "views/passage_history.h"
#include "views/passage_window.h"
#include "views/shell_links.h"

namespace {

constexpr int ButtonOk = 1;
constexpr int ButtonCancel = 2;
constexpr int ButtonHelp = 9;

using plat::ControlKind;
using plat::StyleChild;
using plat::StyleVisible;

const plat::DialogItem Items[] = {
    {ControlKind::Label, -1, "&Reference:", 6, 9, 40, 8, StyleChild | StyleVisible, nullptr},
    {ControlKind::Edit, GotoVerseField, "", 48, 7, 110, 12,
     StyleChild | StyleVisible | plat::ControlTabStop, nullptr},
    {ControlKind::DefaultButton, ButtonOk, "OK", 8, 28, 44, 14,
     StyleChild | StyleVisible | plat::ControlTabStop, nullptr},
    {ControlKind::PushButton, ButtonCancel, "Cancel", 60, 28, 44, 14,
     StyleChild | StyleVisible | plat::ControlTabStop, nullptr},
    {ControlKind::PushButton, ButtonHelp, "&Help", 112, 28, 44, 14,
     StyleChild | StyleVisible | plat::ControlTabStop, nullptr},
};

// Opening: centred on the main window, the field holds the current verse as
// "%s %d:%d" with the abbreviation.
void OnGotoInit(plat::Window dialog) {
  CenterDialog(dialog);
  char reference[MaxReferenceLength + 1];
  FormatVerseReference(CurrentVerse, reference, sizeof reference);
  plat::SetItemText(dialog, GotoVerseField, reference);
}

// OK: an empty field just closes; a reference closes and moves the passage to its
// first verse; anything else is reported and the dialog stays open as it was.
void OnGotoOk(plat::Window dialog) {
  std::string typed = plat::ItemText(dialog, GotoVerseField, MaxReferenceLength + 1);
  if (typed.empty()) return plat::EndDialog(dialog, ButtonOk);
  char text[MaxReferenceLength + 1] = {};
  typed.copy(text, MaxReferenceLength);
  int first = NoVerse;
  if (!ParseReference(text, &first, nullptr)) {
    plat::ShowMessage(dialog, "Unrecognized Refrence", "Error", plat::MessageIcon::Stop,
                      plat::MessageButtons::Ok);
    return;
  }
  plat::EndDialog(dialog, ButtonOk);
  JumpToVerse(first);
}

}  // namespace

const plat::DialogTemplate GotoVerseTemplate{
    "GotoVerse",
    "Go To Verse",
    164,
    48,
    10,
    "MS Serif",
    plat::DialogCaption | plat::DialogSystemMenu | plat::DialogModalFrame,
    Items};

// The dialog procedure: OK, Cancel and Help (topic ID_Read_GoToVerse, the dialog
// stays open).
plat::Result GotoVerseProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    OnGotoInit(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case ButtonOk:
      OnGotoOk(dialog);
      return 1;
    case ButtonCancel:
      plat::EndDialog(dialog, ButtonCancel);
      return 1;
    case ButtonHelp:
      OpenHelpTopic("ID_Read_GoToVerse");
      return 1;
    default:
      return 0;
  }
}
