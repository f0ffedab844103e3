#include "platform/local_date.h"

#include <ctime>

namespace plat {
namespace {

// The date that tests put in place of the clock; changed only by SetLocalDateForTest.
bool overridden = false;
LocalDate overrideDate{};

}  // namespace

// Returns today's date in the local time zone, or the test date when one is set.
LocalDate GetLocalDate() {
  if (overridden) return overrideDate;
  time_t now = time(nullptr);
  struct tm parts {};
  localtime_r(&now, &parts);
  return LocalDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday};
}

// Sets (date not null) or clears (null) the date GetLocalDate returns.
void SetLocalDateForTest(const LocalDate* date) {
  overridden = date != nullptr;
  if (date) overrideDate = *date;
}

}  // namespace plat
