#pragma once
// Checks of a resizable window's layout: where its items lie in its client area,
// and that each lies inside it and apart from the others.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "platform/dialog.h"
#include "platform/window.h"

namespace testsupport {

// The item's rectangle in the dialog's client coordinates.
inline plat::Rect ItemRect(plat::Window dialog, int id) {
  const plat::Rect outer = plat::OuterRect(plat::DialogItemWindow(dialog, id));
  const plat::Point origin = plat::ClientToScreen(dialog, {0, 0});
  return {outer.left - origin.x, outer.top - origin.y, outer.right - origin.x,
          outer.bottom - origin.y};
}

inline std::string Shown(const plat::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) +
         "x" + std::to_string(r.Height());
}

// A failure for each item outside the client area, or empty, and each pair that overlaps.
inline void ExpectItemsApartInside(plat::Window dialog, std::span<const int> ids) {
  const plat::Size client = plat::ClientSize(dialog);
  for (size_t i = 0; i < ids.size(); ++i) {
    const plat::Rect a = ItemRect(dialog, ids[i]);
    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= client.width && a.bottom <= client.height &&
                a.Width() > 0 && a.Height() > 0)
        << "item " << ids[i] << " at " << Shown(a) << " in " << client.width << "x"
        << client.height;
    for (size_t j = i + 1; j < ids.size(); ++j) {
      const plat::Rect b = ItemRect(dialog, ids[j]);
      const bool apart =
          a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << "items " << ids[i] << " at " << Shown(a) << " and " << ids[j] << " at "
                         << Shown(b) << " overlap";
    }
  }
}

}  // namespace testsupport
