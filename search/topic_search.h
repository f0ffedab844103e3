#pragma once
// The verses of a topic as search results: they go where a word search's go.

// Fills the results with every verse that topic t cites, or its subtopic n
// (0-based; AllSubtopics for the whole topic) cites (topics_lookup.h, loaded by
// the caller), whatever the search range, as TakeGivenResults takes them:
// VerseList in verse order, VerseListCount, the Reference List, OccurrenceCount 0,
// PhraseMarking off, no Strong's number and nothing to mark. Returns false after
// clearing the results when it cites none.
bool GatherTopicResults(int t, int n);
