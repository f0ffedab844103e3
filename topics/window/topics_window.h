#pragma once
// The Topics window: a field that narrows the list of Nave's topics, the chosen
// topic's subtopics with their references and its links to other topics, Back,
// and the verses of the topic or of a subtopic in the verse list. One modeless
// tool window above the main window, put away by Close and reused by the next
// opening.

// Command 202 (Search > Topics...): shows the window with the keyboard in its
// name field, its text selected; the topic file loaded first (its Error box when
// it cannot be, and nothing else).
void TopicsCommand(int id);
// Shows topic t with its subtopic n (0-based) current and the keyboard in the
// subtopic list, showing the window first; the topic shown before goes onto the
// Back history. Returns whether the window shows it.
bool OpenTopic(int t, int n = 0);
// Destroys the window; nothing when there is none. Shutdown calls it.
void CloseTopicsWindow();
