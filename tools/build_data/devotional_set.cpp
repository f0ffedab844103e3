// The shipped devotional note set, made from the reading plan and the concise
// commentary.
#include "tools/build_data/devotional_set.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "notes/devotional.h"
#include "notes/note_sets.h"
#include "res/reading_plan.h"
#include "text/verse_records.h"
#include "tools/build_data/commentary_text.h"

namespace {

const char* const MonthNames[12] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};
const char* const Source = "Matthew Henry's Concise Commentary on the Whole Bible (public domain)";

struct Slot {
  int month, day, reading;
};

// "Psalms 1:1-6" with the given book names; a plan's reading stays in one chapter.
std::string PassageName(const PlannedReading& r, const char* const* books) {
  char text[64];
  int length = std::snprintf(text, sizeof text, "%s %d:%d", books[VerseBook(r.first)],
                             VerseChapter(r.first), VerseNumber(r.first));
  if (r.last != r.first)
    std::snprintf(text + length, sizeof text - size_t(length), "-%d", VerseNumber(r.last));
  return text;
}

// "January 5, morning and evening", or the days joined by "; ".
std::string SlotNames(const std::vector<Slot>& slots) {
  std::string names;
  for (size_t k = 0; k < slots.size(); ++k) {
    const Slot& s = slots[k];
    const char* reading = s.reading == MorningReading ? "morning" : "evening";
    bool sameDay = k > 0 && slots[k - 1].month == s.month && slots[k - 1].day == s.day;
    if (sameDay) {
      names += std::string(" and ") + reading;
      continue;
    }
    if (k > 0) names += "; ";
    names += std::string(MonthNames[s.month - 1]) + " " + std::to_string(s.day) + ", " + reading;
  }
  return names;
}

// Takes the section's heading ("Verse 3", "Verses 10-12") off the front of its
// first paragraph into *heading; the paragraph may hold nothing else.
bool TakeSectionHeading(std::string* paragraph, std::string* heading) {
  size_t at = paragraph->rfind("Verses ", 0) == 0 ? 7 : paragraph->rfind("Verse ", 0) == 0 ? 6 : 0;
  if (at == 0) return false;
  size_t end = paragraph->find_first_not_of("0123456789-,", at);
  if (end == at || (end != std::string::npos && (*paragraph)[end] != ' ')) return false;
  *heading = paragraph->substr(0, end);
  paragraph->erase(0, end == std::string::npos ? end : end + 1);
  return true;
}

// The note: which readings it is, the "#" line of the passage, the commentary's
// paragraphs and where they come from. Lines end in CR LF, as typed notes do.
std::string NoteText(const std::vector<Slot>& slots, const PlannedReading& reading,
                     std::vector<std::string> paragraphs) {
  std::string origin = std::string(BookNames[VerseBook(reading.first)]) + " " +
                       std::to_string(VerseChapter(reading.first));
  std::string heading;
  if (!paragraphs.empty() && TakeSectionHeading(&paragraphs.front(), &heading)) {
    heading[0] = 'v';
    origin += ", " + heading;
    if (paragraphs.front().empty()) paragraphs.erase(paragraphs.begin());
  }
  std::string note = SlotNames(slots) + ": " + PassageName(reading, BookNames) + "\r\n";
  note += "# " + PassageName(reading, BookAbbreviations) + "\r\n\r\n";
  if (paragraphs.empty()) paragraphs.push_back("The commentary has no section on this passage.");
  for (const std::string& paragraph : paragraphs) note += paragraph + "\r\n\r\n";
  note += "From " + std::string(Source) + ", on " + origin + ".";
  return note;
}

void PutEntry(std::string* bytes, uint32_t value) {
  bytes->append(reinterpret_cast<const char*>(&value), 4);
}

}  // namespace

// One note per distinct first verse of a reading, in plan order; readings that
// share a verse share its note. Days a month does not have point at no verse.
bool BuildDevotionalSet(const std::function<std::string(int verse)>& commentary,
                        NoteSetImage* image, std::string* message) {
  std::map<int, std::vector<Slot>> slots;
  std::map<int, PlannedReading> readings;
  std::vector<uint32_t> table(DevotionalEntries, UINT32_MAX);
  for (const PlannedDay& day : ReadingPlan) {
    const PlannedReading* both[2] = {&day.morning, &day.evening};
    for (int r = MorningReading; r <= EveningReading; ++r) {
      slots[both[r]->first].push_back({day.month, day.day, r});
      readings.emplace(both[r]->first, *both[r]);
      table[size_t(DevotionalSlot(day.month, day.day, r))] = uint32_t(both[r]->first);
    }
  }
  std::vector<std::string> notes(VerseCount);
  for (const auto& [verse, where] : slots) {
    notes[size_t(verse)] =
        NoteText(where, readings[verse], CommentaryParagraphs(commentary(verse)));
    if (notes[size_t(verse)].size() > size_t(MaxNoteLength)) {
      *message = "the note on verse " + std::to_string(verse) + " is too long";
      return false;
    }
  }
  *image = NoteSetImage{};
  for (const std::string& note : notes) {
    PutEntry(&image->index, uint32_t(image->notes.size()));
    image->notes += note;
    image->notes.push_back(0);
  }
  for (uint32_t entry : table) PutEntry(&image->devotional, entry);
  return true;
}
