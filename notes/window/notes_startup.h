#pragma once
// Setting up the notes pane at start-up and taking it down at shutdown.

struct DiscoveryReport;

// Reports what finding the note sets could not load or make, inserts one tab per
// set and subclasses the note view; the notes font comes with the settings
// (ApplyNotesFont). Runs once the note sets are found and the note-set tabs exist.
void StartNotesPane(const DiscoveryReport& found);
// The end of start-up, after the settings were read: makes "My Notes" current when
// this start made it, else the set of the stored name when there is one (else the
// stored position stands), brings the
// current set and the note verse into range, selects the set's tab and shows the note verse's note.
void ShowStartupNote();
// Puts the current set's name into StoredSetName for the settings to keep.
void KeepCurrentSetName();
// Releases the notes font and the note-set table, in the mirror order.
void StopNotesPane();
