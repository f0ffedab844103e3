#pragma once
// Cross-reference lists: a double click on a "#" line of the note view turns the
// references of that line into the verse list.

// Reads the reference line that holds the start of the note view's selection and
// makes its verses the verse list, as a search would; nothing happens when the
// selection lies on no reference line.
void BuildCrossReferenceList();
// Makes the first count entries of VerseList the verse list: ends it, fills the
// Reference List, names the note verse in the summary's status part, enables what a list with
// entries allows (greys it for an empty one) and shows the list from its first entry.
void PublishCrossReferences(int count);
