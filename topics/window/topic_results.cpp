// Loading the topic file for the windows, telling its damage, and the verses of a
// topic in the verse list.
#include "topics/window/topic_results.h"

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "search/dialogs/search_dialogs.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"
#include "views/shell_links.h"

namespace {

// The box of a topic file that cannot be used, named with its problem.
void TellTopicFault(const std::string& fault) {
  plat::ShowMessage(
      ShellLinks.mainWindow,
      "The topics cannot be used:\n\n" + fault + ".\n\nThe text can still be read and searched.",
      "Error", plat::MessageIcon::Stop, plat::MessageButtons::Ok);
}

}  // namespace

bool LoadTopicsOrTell() {
  std::string problem;
  if (LoadTopicData(&problem)) return true;
  TellTopicFault(problem);
  return false;
}

bool TellTopicUseFault() {
  const char* fault = TopicUseFault();
  if (!fault) return false;
  TellTopicFault(fault);
  return true;
}

bool ShowTopicVerses(int t, int n) {
  if (!LoadTopicsOrTell()) return false;
  const std::vector<int> verses = CitedVerses(t, n);
  if (TellTopicUseFault()) return false;
  BeginBusy();
  const bool shown = ShowGivenResults(verses.data(), static_cast<int>(verses.size()));
  EndBusy();
  return shown;
}
