// Looking up the devotional table of the devotional set.
#include "notes/devotional.h"

#include "notes/note_sets.h"

int DevotionalDaysInMonth(int month) {
  if (month == 2) return 29;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// Months of 31 days, two readings a day, in one table of 744 entries.
int DevotionalSlot(int month, int day, int reading) {
  return ((month - 1) * 31 + (day - 1)) * 2 + reading;
}

// The table's verse for that reading; a value outside 0..31101 (a damaged ".dti")
// or a date outside the table is no verse.
int DevotionalVerse(int month, int day, int reading) {
  if (NoteSetTable.devotionalSet < 0 || month < 1 || month > 12 || day < 1 || day > 31 ||
      reading < MorningReading || reading > EveningReading)
    return NoVerse;
  uint32_t v = NoteSetTable.devotionalTable[DevotionalSlot(month, day, reading)];
  return v <= uint32_t(LastVerse) ? int(v) : NoVerse;
}
