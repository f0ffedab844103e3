#pragma once
// What the Topics window shows: the topic list narrowed by a prefix, and a topic
// with its subtopics, the chosen subtopic in full and the topic's links.
#include <string>
#include <string_view>

// The Copy Verse References line of the verses subtopic n (0-based) of topic t
// cites ("# Ge 6:14,15 Heb 11:7"); empty when it cites none.
std::string SubtopicReferences(int t, int n);
// Subtopic n's row in the subtopic list, UTF-8: indented by its level, its text,
// then two spaces and its references when it cites any.
std::string SubtopicLine(int t, int n);
// Fills the topic list with the topics whose names start with prefix (every
// topic for an empty one), the first of them current; empty for none.
void FillTopicList(std::string_view prefix);
// Fills the window with topic t: the heading (its name, how many subtopics and
// verses), the subtopic list with the first current and shown in full, the links
// of all its subtopics to other topics, and which buttons apply. Damage in the
// topic file first met while filling it (a damaged subtopic's row stays blank)
// gets its Error box (TellTopicUseFault); damage known before is not told again.
void ShowTopicPage(int t);
// Shows subtopic n (0-based) of the shown topic in full in the references' edit:
// its text, its references and the topics its links lead to.
void ShowSubtopicInFull(int n);
// Greys Back while the history is empty and Find All while the shown topic cites
// no verse.
void EnableTopicsButtons();
