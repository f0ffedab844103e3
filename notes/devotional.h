#pragma once
// The devotional table of the devotional set: a morning and an evening verse for
// every day of the year.

enum DevotionalReading { MorningReading = 0, EveningReading = 1 };

// Days of a month in the table and the menu: February has its 29th.
int DevotionalDaysInMonth(int month);
// Position of month (1..12), day (1..31) and reading in the 744-entry table.
int DevotionalSlot(int month, int day, int reading);
// The verse of that reading in devotionalTable, or NoVerse when there is no
// devotional set or the entry is no verse index (a damaged table).
int DevotionalVerse(int month, int day, int reading);
