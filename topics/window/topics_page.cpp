// Filling the Topics window from the topic index.
#include "topics/window/topics_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "output/verse_list_text.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "platform/unicode_text.h"
#include "platform/window.h"
#include "res/topics_dialogs.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"
#include "topics/window/topic_results.h"
#include "topics/window/topics_window_state.h"

namespace {

// Turns the topic index into what the Topics window shows: a prefix becomes a run of topics in the
// list, and a topic number becomes a heading, subtopic rows, link rows and one subtopic in full.
// ShowTopicPage sets TopicsShown first, because showing a subtopic and enabling the buttons read
// it, and fills the heading before the buttons, because the heading's verse count decides Find
// All. Row numbers serve as indexes: row k of the topic list is topic TopicsListed.first + k and
// row k of the links is TopicsLinkTargets[k], so a list and its state must change together.
plat::Window Item(int id) {
  return plat::DialogItemWindow(TopicsWindow, id);
}

// Whether the shown topic cites a verse, as its heading last counted.
bool ShownHasVerses = false;

// The topics the links of topic t's subtopics lead to, each once, in the order
// they come, without t itself ("See FAITH IN CHRIST" under FAITH).
std::vector<int> LinkedTopics(int t) {
  std::vector<int> targets;
  for (int n = 0; n < SubtopicCount(t); ++n) {
    Subtopic sub;
    if (!GetSubtopic(t, n, &sub)) continue;
    for (uint32_t k = 0; k < sub.linkCount; ++k) {
      const int target = static_cast<int>(sub.links[k]);
      // The linear search keeps the order of first appearance: in topic 9, links 5, 9, 7, 5 give
      // 5, 7.
      if (target != t && std::find(targets.begin(), targets.end(), target) == targets.end())
        targets.push_back(target);
    }
  }
  return targets;
}

void FillLinks(int t) {
  plat::Window list = Item(TopicsLinks);
  plat::ListClear(list);
  TopicsLinkTargets = LinkedTopics(t);
  for (int target : TopicsLinkTargets) plat::ListAdd(list, TopicName(target));
  if (!TopicsLinkTargets.empty()) plat::ListSelect(list, 0);
}

void FillSubtopics(int t) {
  plat::Window list = Item(TopicsSubtopics);
  plat::ListClear(list);
  // A subtopic that cannot be read still gets its row, a blank one, so that row n stays subtopic
  // n.
  for (int n = 0; n < SubtopicCount(t); ++n) plat::ListAddUtf8(list, SubtopicLine(t, n));
  if (SubtopicCount(t) > 0) plat::ListSelect(list, 0);
}

// "FAITH: 127 subtopics, 436 verses"; the subtopic list is named for the topic.
void ShowHeading(int t) {
  // A verse cited by several subtopics counts once, so this can be less than the sum over the
  // rows.
  const size_t verses = CitedVerses(t).size();
  ShownHasVerses = verses > 0;
  const int subtopics = SubtopicCount(t);
  std::string heading(TopicName(t));
  heading += ": " + std::to_string(subtopics) + (subtopics == 1 ? " subtopic, " : " subtopics, ") +
             std::to_string(verses) + (verses == 1 ? " verse" : " verses");
  plat::SetWindowText(Item(TopicsHeading), heading);
  plat::SetWindowText(Item(TopicsSubtopicsLabel),
                      "&Subtopics of " + std::string(TopicName(t)) + ":");
  plat::SetLabelFor(Item(TopicsSubtopicsLabel), Item(TopicsSubtopics));
  plat::SetWindowText(TopicsWindow, "Topics - " + std::string(TopicName(t)));
}

}  // namespace

std::string SubtopicReferences(int t, int n) {
  const std::vector<int> verses = CitedVerses(t, n);
  if (verses.empty()) return {};
  return VerseReferencesLine(verses.data(), static_cast<int>(verses.size()));
}

std::string SubtopicLine(int t, int n) {
  Subtopic sub;
  if (!GetSubtopic(t, n, &sub)) return {};
  // Four spaces a level: a subtopic of level 2 starts after eight.
  std::string line(static_cast<size_t>(sub.level) * 4, ' ');
  line += sub.text;
  const std::string references = SubtopicReferences(t, n);
  if (!references.empty()) line += (sub.text.empty() ? "" : "  ") + references;
  return line;
}

void FillTopicList(std::string_view prefix) {
  TopicsListed = TopicsWithPrefix(prefix);
  static std::vector<std::string> names;
  static std::vector<const char*> rows;
  names.assign(static_cast<size_t>(TopicsListed.count), {});
  rows.resize(names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    names[k] = TopicName(TopicsListed.first + static_cast<int>(k));
    // Taken after the assignment, which may move the string's characters; names must not be
    // resized while rows points into it.
    rows[k] = names[k].c_str();
  }
  plat::Window list = Item(TopicsList);
  plat::ListClear(list);
  plat::ListAddItems(list, rows);
  if (!rows.empty()) plat::ListSelect(list, 0);
}

void ShowTopicPage(int t) {
  if (!TopicsWindow) return;
  // Read before the page is filled, since the filling may itself be what finds the damage.
  const bool damageKnown = TopicUseFault() != nullptr;
  TopicsShown = t;
  ShowHeading(t);
  FillSubtopics(t);
  FillLinks(t);
  ShowSubtopicInFull(0);
  // A link or Back can lead outside the narrowed run, and the list's selection then stays as it
  // is. With first 40 and count 3, topic 42 selects row 2 and topic 43 nothing.
  if (t >= TopicsListed.first && t < TopicsListed.first + TopicsListed.count)
    plat::ListSelect(Item(TopicsList), t - TopicsListed.first);
  EnableTopicsButtons();
  // Filling the page read every subtopic of t: damage first met there is told
  // now rather than left as blank rows until Find All.
  if (!damageKnown) TellTopicUseFault();
}

void ShowSubtopicInFull(int n) {
  Subtopic sub;
  // A failed read clears the edit, so that the text of the subtopic shown before is not left
  // there.
  if (!TopicsWindow || !GetSubtopic(TopicsShown, n, &sub)) {
    if (TopicsReferencesEdit) plat::RichSetTextUtf8(TopicsReferencesEdit, "");
    return;
  }
  std::string text(sub.text);
  const std::string references = SubtopicReferences(TopicsShown, n);
  if (!references.empty()) text += "\n" + references;
  // Links to the shown topic itself are named here too, unlike in the links list.
  for (uint32_t k = 0; k < sub.linkCount; ++k)
    text += (k == 0 ? "\nSee: " : ", ") + std::string(TopicName(static_cast<int>(sub.links[k])));
  plat::RichSetTextUtf8(TopicsReferencesEdit, text);
}

void EnableTopicsButtons() {
  plat::SetEnabled(Item(TopicsBack), !TopicsHistory.empty());
  // ShownHasVerses is not reset with the window, so the NoTopic test keeps Find All grey in a
  // window made anew.
  plat::SetEnabled(Item(TopicsFindAll), TopicsShown != NoTopic && ShownHasVerses);
}
