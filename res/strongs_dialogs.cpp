// The template of the word study window: positions in dialog units.
#include "res/strongs_dialogs.h"

namespace {

using plat::ControlKind;
using plat::DialogItem;

constexpr unsigned Shown = plat::StyleChild | plat::StyleVisible;
constexpr unsigned Tab = Shown | plat::ControlTabStop;
constexpr unsigned List = Tab | plat::ControlNotify | plat::StyleVScroll;

// The entry's rich edit goes between its label and the lists (WordStudyEntryY).
const DialogItem WordStudyItems[] = {
    {ControlKind::Label, WordStudyLemma, "", 6, 4, 248, 30, Shown, nullptr},
    {ControlKind::Label, WordStudyHeading, "", 6, 36, 248, 10, Shown, nullptr},
    {ControlKind::Label, WordStudyEntryLabel, "&Entry:", 6, 47, 60, 8, Shown, nullptr},
    {ControlKind::Label, WordStudyRenderingsLabel, "&Renderings:", 6, 124, 120, 8, Shown, nullptr},
    {ControlKind::ListBox, WordStudyRenderings, "", 6, 134, 120, 70, List, nullptr},
    {ControlKind::Label, WordStudyLinksLabel, "See &also:", 134, 124, 120, 8, Shown, nullptr},
    {ControlKind::ListBox, WordStudyLinks, "", 134, 134, 120, 70, List, nullptr},
    {ControlKind::PushButton, WordStudyBack, "&Back", 6, 210, 48, 14, Tab, nullptr},
    {ControlKind::DefaultButton, WordStudyFindAll, "&Find All", 58, 210, 48, 14, Tab, nullptr},
    {ControlKind::PushButton, WordStudyCopy, "&Copy", 110, 210, 48, 14, Tab, nullptr},
    {ControlKind::PushButton, WordStudyClose, "Close", 206, 210, 48, 14, Tab, nullptr},
};

constexpr unsigned DialogStyle =
    plat::DialogCaption | plat::DialogSystemMenu | plat::DialogResizable;

// Edges' shares of the growth, in percent: left, top, right, bottom. The entry
// takes the width and half the height, the lists the other half side by side.
const plat::ItemAnchor WordStudyAnchorRows[] = {
    {WordStudyEntry,
     0,
     0,
     100,
     50,
     {WordStudyEntryX, WordStudyEntryY, WordStudyEntryX + WordStudyEntryWidth,
      WordStudyEntryY + WordStudyEntryHeight}},
    {WordStudyRenderingsLabel, 0, 50, 0, 50, {}},
    {WordStudyRenderings, 0, 50, 50, 100, {}},
    {WordStudyLinksLabel, 50, 50, 50, 50, {}},
    {WordStudyLinks, 50, 50, 100, 100, {}},
    {WordStudyBack, 0, 100, 0, 100, {}},
    {WordStudyFindAll, 0, 100, 0, 100, {}},
    {WordStudyCopy, 0, 100, 0, 100, {}},
    {WordStudyClose, 100, 100, 100, 100, {}},
};

}  // namespace

const plat::DialogTemplate WordStudyTemplate{"WordStudy", "Strong's Number", 260,           230, 10,
                                             "MS Serif",  DialogStyle,       WordStudyItems};
const std::span<const plat::ItemAnchor> WordStudyAnchors{WordStudyAnchorRows};
