// The Topics window: making it and showing it again, its field, lists and
// buttons, Back, and putting it away.
#include "topics/window/topics_window.h"

#include <string>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "platform/window.h"
#include "res/topics_dialogs.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"
#include "topics/window/topic_results.h"
#include "topics/window/topics_page.h"
#include "topics/window/topics_window_state.h"
#include "views/shell_links.h"

namespace {

constexpr int NameSize = 64;  // longer than any topic's name
constexpr char NoTopicLine[] = "Choose a topic: type its name, Down, then Enter.";

plat::Window Item(int id) {
  return plat::DialogItemWindow(TopicsWindow, id);
}

// Shows t, the topic shown now going onto the history.
void ShowFollowed(int t) {
  if (TopicsShown != NoTopic && TopicsShown != t) {
    if (TopicsHistory.size() == TopicsHistoryLimit) TopicsHistory.erase(TopicsHistory.begin());
    TopicsHistory.push_back(TopicsShown);
  }
  ShowTopicPage(t);
}

void FocusSubtopics() {
  plat::SetFocusTo(Item(TopicsSubtopics));
}

// The topic list's current topic, shown with the keyboard in its subtopics.
void ChooseListed() {
  const int row = plat::ListSelection(Item(TopicsList));
  if (row < 0 || row >= TopicsListed.count) return;
  ShowFollowed(TopicsListed.first + row);
  FocusSubtopics();
}

void FollowLink(int row) {
  if (row < 0 || row >= static_cast<int>(TopicsLinkTargets.size())) return;
  ShowFollowed(TopicsLinkTargets[static_cast<size_t>(row)]);
  FocusSubtopics();
}

void Back() {
  if (TopicsHistory.empty()) return;
  const int t = TopicsHistory.back();
  TopicsHistory.pop_back();
  ShowTopicPage(t);
  FocusSubtopics();
}

void FindAll() {
  if (TopicsShown != NoTopic) ShowTopicVerses(TopicsShown, AllSubtopics);
}

// A subtopic's verses; one that cites none but leads to another topic ("See
// MIRACLES OF MOSES") follows its link instead.
void ChooseSubtopic() {
  const int n = plat::ListSelection(Item(TopicsSubtopics));
  Subtopic sub;
  if (!GetSubtopic(TopicsShown, n, &sub)) return;
  if (sub.rangeCount == 0 && sub.linkCount > 0 && static_cast<int>(sub.links[0]) != TopicsShown) {
    ShowFollowed(static_cast<int>(sub.links[0]));
    return FocusSubtopics();
  }
  ShowTopicVerses(TopicsShown, n);
}

// Hides the window; the keyboard goes back where it was before.
void PutAway() {
  plat::ShowWindow(TopicsWindow, plat::ShowMode::Hide);
  if (plat::IsWindowAlive(TopicsReturnFocus)) plat::SetFocusTo(TopicsReturnFocus);
}

// Enter: the focused control's own choice; Find All elsewhere.
void PressDefault() {
  const plat::Window focus = plat::FocusedWindow();
  if (focus == Item(TopicsName) || focus == Item(TopicsList)) return ChooseListed();
  if (focus == Item(TopicsSubtopics)) return ChooseSubtopic();
  if (focus == Item(TopicsLinks)) return FollowLink(plat::ListSelection(focus));
  if (focus == Item(TopicsBack)) return Back();
  if (focus == Item(TopicsClose)) return PutAway();
  FindAll();
}

// A control's command; Enter comes as Find All's without a control (second 0).
void OnCommand(int id, plat::CommandCode code, plat::Param control) {
  const bool doubleClick = code == plat::CommandCode::DoubleClick;
  if (id == TopicsFindAll) return control == 0 ? PressDefault() : FindAll();
  if (id == TopicsName && code == plat::CommandCode::EditChange)
    return FillTopicList(plat::ItemText(TopicsWindow, TopicsName, NameSize));
  if (id == TopicsList && doubleClick) return ChooseListed();
  if (id == TopicsSubtopics && code == plat::CommandCode::SelectionChange)
    return ShowSubtopicInFull(plat::ListSelection(Item(TopicsSubtopics)));
  if (id == TopicsSubtopics && doubleClick) return ChooseSubtopic();
  if (id == TopicsLinks && doubleClick) return FollowLink(plat::ListSelection(Item(TopicsLinks)));
  if (id == TopicsBack) return Back();
  if (id == TopicsClose) return PutAway();
}

// The references' rich edit under its label, and the Tab order of the controls.
void MakeReferencesEdit(plat::Window dialog) {
  const plat::Rect r =
      plat::DialogUnitsToPixels(TopicsTemplate, {TopicsReferencesX, TopicsReferencesY,
                                                 TopicsReferencesX + TopicsReferencesWidth,
                                                 TopicsReferencesY + TopicsReferencesHeight});
  TopicsReferencesEdit =
      plat::MakeRichEdit(dialog, TopicsReferences,
                         plat::StyleChild | plat::StyleVisible | plat::StyleVScroll |
                             plat::StyleSunken | plat::RichReadOnly | plat::RichMultiLine);
  plat::PlaceWindow(TopicsReferencesEdit, r.left, r.top, r.Width(), r.Height());
  plat::SetLabelFor(plat::DialogItemWindow(dialog, TopicsReferencesLabel), TopicsReferencesEdit);
  const plat::Window order[] = {
      plat::DialogItemWindow(dialog, TopicsName),      plat::DialogItemWindow(dialog, TopicsList),
      plat::DialogItemWindow(dialog, TopicsSubtopics), TopicsReferencesEdit,
      plat::DialogItemWindow(dialog, TopicsLinks),     plat::DialogItemWindow(dialog, TopicsBack),
      plat::DialogItemWindow(dialog, TopicsFindAll),   plat::DialogItemWindow(dialog, TopicsClose)};
  plat::SetTabOrder(order);
}

// Names each list for screen readers by the label before it.
void NameLists() {
  plat::SetLabelFor(Item(TopicsListLabel), Item(TopicsList));
  plat::SetLabelFor(Item(TopicsSubtopicsLabel), Item(TopicsSubtopics));
  plat::SetLabelFor(Item(TopicsLinksLabel), Item(TopicsLinks));
}

void InitWindow(plat::Window dialog) {
  TopicsWindow = dialog;
  MakeReferencesEdit(dialog);
  NameLists();
  plat::SetWindowText(Item(TopicsHeading), NoTopicLine);
  plat::SetTextLimit(Item(TopicsName), NameSize - 1);
  plat::PassDownKeyTo(Item(TopicsName), Item(TopicsList));
  FillTopicList("");
  EnableTopicsButtons();
  CenterDialog(dialog);
}

plat::Result TopicsProc(plat::Window dialog, plat::Message m, plat::Param first,
                        plat::Param second) {
  switch (m) {
    case plat::Message::InitDialog:
      InitWindow(dialog);
      return 0;
    case plat::Message::Size:
      // Hidden between uses, the window keeps the size the user gave it.
      plat::PlaceAnchoredItems(dialog, TopicsTemplate, TopicsAnchors);
      return 0;
    case plat::Message::Command:
      OnCommand(plat::LowWord(first), static_cast<plat::CommandCode>(plat::HighWord(first)),
                second);
      return 1;
    case plat::Message::Destroy:
      if (dialog == TopicsWindow) ResetTopicsWindowState();
      return 0;
    default:
      return 0;
  }
}

// Makes the window the first time; true while it exists.
bool EnsureWindow() {
  if (!TopicsWindow) plat::OpenModelessDialog(TopicsTemplate, ShellLinks.mainWindow, TopicsProc);
  return TopicsWindow != nullptr;
}

// Shows the window, remembering where the keyboard was outside it.
void Present() {
  const plat::Window focus = plat::FocusedWindow();
  if (focus && plat::ParentOf(focus) != TopicsWindow) TopicsReturnFocus = focus;
  plat::ShowWindow(TopicsWindow, plat::ShowMode::Normal);
}

}  // namespace

void TopicsCommand(int) {
  if (!LoadTopicsOrTell() || !EnsureWindow()) return;
  Present();
  plat::SetFocusTo(Item(TopicsName));
  plat::SelectEditText(Item(TopicsName));
}

bool OpenTopic(int t, int n) {
  if (!LoadTopicsOrTell() || !EnsureWindow() || t < 0 || t >= TopicCount()) return false;
  Present();
  ShowFollowed(t);
  if (n > 0 && n < SubtopicCount(t)) {
    plat::ListSelect(Item(TopicsSubtopics), n);
    ShowSubtopicInFull(n);
  }
  FocusSubtopics();
  return TopicsShown == t;
}

void CloseTopicsWindow() {
  if (TopicsWindow) plat::EndDialog(TopicsWindow, plat::AnswerCancel);
}
