// Dialog units of a template font measured on a thread of its own are the ones
// measured where the dialog is made.
#include <gtest/gtest.h>

#include "platform/dialog.h"

namespace {

plat::DialogTemplate Template(const char* face, int points) {
  plat::DialogTemplate t;
  t.fontFace = face;
  t.fontPoints = points;
  return t;
}

// Each face stands for the font of the other (the program's substitutions), so
// one is measured on the thread and the other where it is used; the two keep
// their measures apart.
TEST(GuiDialogUnits, AFontMeasuredAheadGivesTheSameUnits) {
  const struct {
    const char* ahead;
    const char* here;
    int points;
  } rows[] = {
      {"MS Serif", "Liberation Serif", 10},
      {"Liberation Sans", "MS Sans Serif", 8},
      {"MS Sans Serif", "Liberation Sans", 14},
  };
  const plat::Rect units{3, 5, 227, 63};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ahead);
    const plat::DialogTemplate ahead = Template(r.ahead, r.points);
    plat::PrepareDialogUnits(ahead);
    plat::PrepareDialogUnits(ahead);  // asked twice, measured once
    const plat::Rect measuredAhead = plat::DialogUnitsToPixels(ahead, units);
    const plat::Rect measuredHere = plat::DialogUnitsToPixels(Template(r.here, r.points), units);
    EXPECT_EQ(measuredAhead.left, measuredHere.left);
    EXPECT_EQ(measuredAhead.top, measuredHere.top);
    EXPECT_EQ(measuredAhead.right, measuredHere.right);
    EXPECT_EQ(measuredAhead.bottom, measuredHere.bottom);
    EXPECT_GT(measuredAhead.right, 227);  // some pixels per unit: the font was measured
  }
}

}  // namespace
