// Dialog units of a template font measured on a thread of its own are the ones
// measured where the dialog is made.
#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/testing.h"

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

// With an application font from the desktop, every template measures in it: dialog
// text as large as the menus'. Without one the templates keep their own fonts.
TEST(GuiDialogUnits, AnApplicationFontFromTheDesktopGivesTheUnits) {
  const plat::Rect units{0, 0, 200, 100};
  const plat::DialogTemplate serif = Template("MS Serif", 10);
  const plat::DialogTemplate sans = Template("MS Sans Serif", 8);
  const plat::Rect before = plat::DialogUnitsToPixels(serif, units);
  EXPECT_NE(before.right, plat::DialogUnitsToPixels(sans, units).right);
  plat::testing::UseApplicationFont(std::make_pair("DejaVu Sans", 16));
  const plat::Rect large = plat::DialogUnitsToPixels(serif, units);
  EXPECT_GT(large.right, before.right * 3 / 2);
  EXPECT_GT(large.bottom, before.bottom * 3 / 2);
  EXPECT_EQ(plat::DialogUnitsToPixels(sans, units).right, large.right);
  plat::testing::UseApplicationFont(std::nullopt);
  EXPECT_EQ(plat::DialogUnitsToPixels(serif, units).right, before.right);
}

}  // namespace
