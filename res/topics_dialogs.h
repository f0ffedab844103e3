#pragma once
// The templates of the Topics window and of the topics of a verse, and the IDs
// of their controls. Constant tables.
#include <span>

#include "platform/dialog.h"

// The Topics window.
constexpr int TopicsNameLabel = 10;
constexpr int TopicsName = 11;  // narrows the topic list as it is typed
constexpr int TopicsListLabel = 12;
constexpr int TopicsList = 13;     // the topics whose names start with the field's text
constexpr int TopicsHeading = 14;  // the topic shown
constexpr int TopicsSubtopicsLabel = 15;
constexpr int TopicsSubtopics = 16;  // its subtopics, each with its references
constexpr int TopicsReferencesLabel = 17;
constexpr int TopicsReferences = 18;  // the chosen subtopic in full: a rich edit
constexpr int TopicsLinksLabel = 19;
constexpr int TopicsLinks = 20;  // the topics its "See" links lead to
constexpr int TopicsBack = 21;
constexpr int TopicsFindAll = 22;
constexpr int TopicsClose = 2;  // Escape and the title bar's close box

// Where the references' rich edit goes, made when the window opens: dialog units.
constexpr int TopicsReferencesX = 132, TopicsReferencesY = 146, TopicsReferencesWidth = 222,
              TopicsReferencesHeight = 44;

extern const plat::DialogTemplate TopicsTemplate;  // "Topics"
// How its items follow a resize: the field and the lists share the growth, the
// labels and buttons keep their size, the buttons along the bottom.
extern const std::span<const plat::ItemAnchor> TopicsAnchors;

// The topics of a verse.
constexpr int VerseTopicsLabel = 10;
constexpr int VerseTopicsList = 11;  // "FAITH: General scriptures concerning"
constexpr int VerseTopicsShow = 1;   // shows the chosen topic in the Topics window
constexpr int VerseTopicsClose = 2;

extern const plat::DialogTemplate VerseTopicsTemplate;  // "VerseTopics"
