#pragma once
// The local date, with a test override.

namespace plat {

struct LocalDate {
  int year;       // e.g. 2026
  int month;      // 1..12
  int day;        // 1..31
  int dayOfWeek;  // 0 Sunday .. 6 Saturday
};

LocalDate GetLocalDate();
// Makes GetLocalDate return *date until called again; null restores the clock.
void SetLocalDateForTest(const LocalDate* date);

}  // namespace plat
