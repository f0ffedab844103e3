#pragma once
// The topic file loaded on first use for the windows, and the verses of a topic
// or subtopic in the verse list.

// Maps the topic file on first use (LoadTopicData). Returns true while it is
// usable; false after an Error box naming the file and its problem, the rest of
// the program working as before.
bool LoadTopicsOrTell();
// The Error box of damage found in the topic file while it was used
// (TopicUseFault); nothing while none was found. Returns whether there was some.
bool TellTopicUseFault();
// Fills the verse list with every verse topic t cites (n = AllSubtopics) or its
// subtopic n (0-based) cites, through ShowGivenResults: no key words, "N verses".
// The file is loaded first (LoadTopicsOrTell); damage met on the way gives its
// Error box and leaves the verse list as it was. Returns whether verses were shown.
bool ShowTopicVerses(int t, int n);
