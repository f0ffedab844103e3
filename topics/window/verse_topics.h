#pragma once
// The topics of a verse: every topic and subtopic that cites it, in a small list
// over the main window, from which one is shown in the Topics window.

// Lists the topics citing verse v (0..LastVerse) in the "Topics for R" dialog,
// one row for each subtopic that cites it ("FAITH: General scriptures
// concerning"), the first current; Show (Enter, a double click) shows the chosen
// subtopic in the Topics window, Close (Escape) nothing. A verse no topic cites
// is said so in a box instead. The topic file is loaded first (its Error box when
// it cannot be); a verse outside the verse indexes does nothing.
void ShowVerseTopics(int v);
