// The local date and its test override.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/local_date.h"

// Takes the clock's date from localtime_r, then a fixed leap day by pointer; the closing nullptr
// brings the clock back for later tests.
TEST(CoreLocalDate, FollowsTheClockUnlessOverridden) {
  time_t now = time(nullptr);
  tm parts{};
  localtime_r(&now, &parts);
  plat::LocalDate today = plat::GetLocalDate();
  // tm counts years from 1900 and months from 0, while LocalDate holds calendar numbers.
  EXPECT_EQ(today.year, parts.tm_year + 1900);
  EXPECT_EQ(today.month, parts.tm_mon + 1);
  EXPECT_EQ(today.dayOfWeek, parts.tm_wday);
  plat::LocalDate fixed{2024, 2, 29, 4};
  plat::SetLocalDateForTest(&fixed);
  plat::LocalDate got = plat::GetLocalDate();
  EXPECT_EQ(got.year * 10000 + got.month * 100 + got.day, 20240229);
  EXPECT_EQ(got.dayOfWeek, 4);
  plat::SetLocalDateForTest(nullptr);
  EXPECT_EQ(plat::GetLocalDate().year, parts.tm_year + 1900);
}
