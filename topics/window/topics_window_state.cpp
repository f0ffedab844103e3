// Definitions of the Topics window's state declared in topics_window_state.h.
#include "topics/window/topics_window_state.h"

// Keeps the window's state apart from the window and puts it back to its starting values, so that
// a window made after a destroyed one begins without topic or history.
plat::Window TopicsWindow = nullptr;
plat::Window TopicsReferencesEdit = nullptr;
plat::Window TopicsReturnFocus = nullptr;
int TopicsShown = NoTopic;
std::vector<int> TopicsHistory;
TopicRun TopicsListed = {0, 0};
std::vector<int> TopicsLinkTargets;

void ResetTopicsWindowState() {
  TopicsWindow = nullptr;
  TopicsReferencesEdit = nullptr;
  TopicsReturnFocus = nullptr;
  TopicsShown = NoTopic;
  TopicsHistory.clear();
  TopicsListed = {0, 0};
  TopicsLinkTargets.clear();
}
