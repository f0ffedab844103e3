#pragma once
// The devotional note set shipped with the program: one note per reading of the
// reading plan, with the concise commentary's section on its first verse, and the
// devotional table that points the days at them.
#include <functional>
#include <string>

constexpr const char* DevotionalSetName = "Readings Through the Year";

struct NoteSetImage {
  std::string notes;       // the ".nmd" bytes
  std::string index;       // the ".nmi" bytes
  std::string devotional;  // the ".dti" bytes
};

// Builds the set from the plan; commentary gives the raw commentary entry that
// covers a verse index. The verse records must be loaded. False with a message
// when a note would not fit a note's limit.
bool BuildDevotionalSet(const std::function<std::string(int verse)>& commentary,
                        NoteSetImage* image, std::string* message);
