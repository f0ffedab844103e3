#pragma once
// The devotional reading plan: a morning and an evening reading for every day of
// the year, February 29 included. The Devotional menu's day items and the shipped
// devotional set's table are both made from it, so they always agree.
#include <cstdint>

struct PlannedReading {
  int32_t first;  // verse index of the reading's first verse: the verse of its note
  int32_t last;   // verse index of its last verse
};

struct PlannedDay {
  uint8_t month;  // 1..12
  uint8_t day;    // 1..31
  PlannedReading morning;
  PlannedReading evening;
};

constexpr int PlannedDayCount = 366;
// In calendar order, January 1 first.
extern const PlannedDay ReadingPlan[PlannedDayCount];
