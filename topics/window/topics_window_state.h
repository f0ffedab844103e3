#pragma once
// The Topics window's state. Defined in topics_window_state.cpp; changed only by
// the window's files (topics_window.cpp, topics_page.cpp).
#include <cstddef>
#include <vector>

#include "platform/messages.h"
#include "topics/topics_lookup.h"

// The window while it exists (hidden between uses); null before the first open
// and after it is destroyed.
extern plat::Window TopicsWindow;
// The references' rich edit, made when the window is made.
extern plat::Window TopicsReferencesEdit;
// The window that had the keyboard before the window was shown: it gets it back
// when the window is put away.
extern plat::Window TopicsReturnFocus;
// The topic shown; NoTopic before one is chosen.
extern int TopicsShown;
// The topics shown before, the latest last: Back returns to them. At most
// TopicsHistoryLimit are kept.
constexpr size_t TopicsHistoryLimit = 100;
extern std::vector<int> TopicsHistory;
// The run of topics the topic list holds, in its order.
extern TopicRun TopicsListed;
// The topic each row of the links list leads to, in its order.
extern std::vector<int> TopicsLinkTargets;

// Forgets the window, the topic, the history and the lists; the window's Destroy
// calls it.
void ResetTopicsWindowState();
