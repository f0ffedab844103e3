// The dialog of the topics citing a verse, and its way into the Topics window.
#include "topics/window/verse_topics.h"

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/unicode_text.h"
#include "platform/window.h"
#include "res/topics_dialogs.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"
#include "topics/window/topic_results.h"
#include "topics/window/topics_window.h"
#include "views/shell_links.h"

namespace {

// The dialog's verse, its rows and the row chosen; set while it runs.
int ListedVerse = NoVerse;
// In the order of the list's rows, so that a row number of the list is an index here.
std::vector<Citation> Rows;
// Stays -1 when the dialog is closed without a choice, and ShowVerseTopics then opens nothing.
int ChosenRow = -1;

std::string Reference(int v) {
  char reference[64];
  FormatFullReference(v, reference, sizeof reference);
  return reference;
}

// "FAITH: General scriptures concerning"; the topic's name alone for a subtopic
// without text.
std::string RowText(const Citation& c) {
  std::string row(TopicName(c.topic));
  Subtopic sub;
  // A subtopic that cannot be read also leaves the name alone, so the list keeps one row for each
  // citation.
  if (GetSubtopic(c.topic, c.subtopic, &sub) && !sub.text.empty())
    row += ": " + std::string(sub.text);
  return row;
}

void FillDialog(plat::Window dialog) {
  const std::string reference = Reference(ListedVerse);
  plat::SetWindowText(dialog, "Topics for " + reference);
  plat::Window label = plat::DialogItemWindow(dialog, VerseTopicsLabel);
  plat::Window list = plat::DialogItemWindow(dialog, VerseTopicsList);
  plat::SetWindowText(label, "&Topics citing " + reference + ":");
  plat::SetLabelFor(label, list);
  for (const Citation& c : Rows) plat::ListAddUtf8(list, RowText(c));
  // Row 0 exists, as ShowVerseTopics runs the dialog only with at least one citation.
  plat::ListSelect(list, 0);
  CenterDialog(dialog);
  plat::SetFocusTo(list);
}

void Choose(plat::Window dialog) {
  // The selection is read before the dialog ends, while its list still exists.
  ChosenRow = plat::ListSelection(plat::DialogItemWindow(dialog, VerseTopicsList));
  plat::EndDialog(dialog, plat::AnswerOk);
}

plat::Result VerseTopicsProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    FillDialog(dialog);
    return 0;
  }
  if (m != plat::Message::Command) return 0;
  const int id = plat::LowWord(first);
  const auto code = static_cast<plat::CommandCode>(plat::HighWord(first));
  // The list sends commands with other codes too, so only its double click chooses; Show needs no
  // such test.
  if (id == VerseTopicsShow || (id == VerseTopicsList && code == plat::CommandCode::DoubleClick))
    Choose(dialog);
  else if (id == VerseTopicsClose)
    plat::EndDialog(dialog, plat::AnswerCancel);
  return 1;
}

}  // namespace

void ShowVerseTopics(int v) {
  // The range is tested first, so that a verse outside it neither loads the file nor brings up its
  // Error box.
  if (v < FirstVerse || v > LastVerse || !LoadTopicsOrTell()) return;
  Rows = VerseCitations(v);
  // Asked after the lookup, which may be the first to meet the damage; stopping here avoids a
  // list, or a "No topic cites" box, drawn from a damaged file.
  if (TellTopicUseFault()) return;
  if (Rows.empty()) {
    plat::ShowMessage(ShellLinks.mainWindow, "No topic cites " + Reference(v) + ".",
                      "Topics for this verse", plat::MessageIcon::Information);
    return;
  }
  ListedVerse = v;
  ChosenRow = -1;
  plat::RunModalDialog(VerseTopicsTemplate, ShellLinks.mainWindow, VerseTopicsProc);
  // The choice and the rows are taken into locals and the dialog's state is reset before
  // OpenTopic, which then works from the locals alone.
  const int row = ChosenRow;
  const std::vector<Citation> rows = std::move(Rows);
  Rows.clear();
  ListedVerse = NoVerse;
  // Keeps out the -1 of a dialog closed without a choice. Choosing row 2 opens the topic of
  // rows[2] with the citing subtopic current.
  if (row >= 0 && row < static_cast<int>(rows.size()))
    OpenTopic(rows[static_cast<size_t>(row)].topic, rows[static_cast<size_t>(row)].subtopic);
}
