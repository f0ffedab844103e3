// The templates of the Topics window and of the topics of a verse: positions in
// dialog units.
#include "res/topics_dialogs.h"

namespace {

using plat::ControlKind;
using plat::DialogItem;

constexpr unsigned Shown = plat::StyleChild | plat::StyleVisible;
constexpr unsigned Tab = Shown | plat::ControlTabStop;
constexpr unsigned List = Tab | plat::ControlNotify | plat::StyleVScroll;

// Each label comes just before the control it names. The references' rich edit
// goes under its label (TopicsReferencesY).
const DialogItem TopicsItems[] = {
    {ControlKind::Label, TopicsNameLabel, "&Name:", 6, 6, 120, 8, Shown, nullptr},
    {ControlKind::Edit, TopicsName, "", 6, 16, 120, 12, Tab, nullptr},
    {ControlKind::Label, TopicsListLabel, "&Topics:", 6, 32, 120, 8, Shown, nullptr},
    {ControlKind::ListBox, TopicsList, "", 6, 42, 120, 184, List, nullptr},
    {ControlKind::Label, TopicsHeading, "", 132, 6, 222, 10, Shown, nullptr},
    {ControlKind::Label, TopicsSubtopicsLabel, "&Subtopics:", 132, 20, 222, 8, Shown, nullptr},
    {ControlKind::ListBox, TopicsSubtopics, "", 132, 30, 222, 104, List, nullptr},
    {ControlKind::Label, TopicsReferencesLabel, "&References:", 132, 136, 222, 8, Shown, nullptr},
    {ControlKind::Label, TopicsLinksLabel, "S&ee also:", 132, 194, 222, 8, Shown, nullptr},
    {ControlKind::ListBox, TopicsLinks, "", 132, 204, 222, 22, List, nullptr},
    {ControlKind::PushButton, TopicsBack, "&Back", 6, 232, 48, 14, Tab, nullptr},
    {ControlKind::DefaultButton, TopicsFindAll, "Find &All", 58, 232, 48, 14, Tab, nullptr},
    {ControlKind::PushButton, TopicsClose, "Close", 306, 232, 48, 14, Tab, nullptr},
};

const DialogItem VerseTopicsItems[] = {
    {ControlKind::Label, VerseTopicsLabel, "&Topics:", 6, 6, 248, 8, Shown, nullptr},
    {ControlKind::ListBox, VerseTopicsList, "", 6, 16, 248, 120, List, nullptr},
    {ControlKind::DefaultButton, VerseTopicsShow, "&Show", 150, 142, 50, 14, Tab, nullptr},
    {ControlKind::PushButton, VerseTopicsClose, "Close", 204, 142, 50, 14, Tab, nullptr},
};

constexpr unsigned ToolStyle = plat::DialogCaption | plat::DialogSystemMenu;

// Edges' shares of the growth, in percent: left, top, right, bottom. The topic
// column takes 30 of the width and all the height; the subtopics, references and
// links share the rest of the width and the height 50, 30 and 20.
const plat::ItemAnchor TopicsAnchorRows[] = {
    {TopicsName, 0, 0, 30, 0, {}},
    {TopicsList, 0, 0, 30, 100, {}},
    {TopicsHeading, 30, 0, 30, 0, {}},
    {TopicsSubtopicsLabel, 30, 0, 30, 0, {}},
    {TopicsSubtopics, 30, 0, 100, 50, {}},
    {TopicsReferencesLabel, 30, 50, 30, 50, {}},
    {TopicsReferences,
     30,
     50,
     100,
     80,
     {TopicsReferencesX, TopicsReferencesY, TopicsReferencesX + TopicsReferencesWidth,
      TopicsReferencesY + TopicsReferencesHeight}},
    {TopicsLinksLabel, 30, 80, 30, 80, {}},
    {TopicsLinks, 30, 80, 100, 100, {}},
    {TopicsBack, 0, 100, 0, 100, {}},
    {TopicsFindAll, 0, 100, 0, 100, {}},
    {TopicsClose, 100, 100, 100, 100, {}},
};

}  // namespace

const plat::DialogTemplate TopicsTemplate{
    "Topics", "Topics", 360, 252, 10, "MS Serif", ToolStyle | plat::DialogResizable, TopicsItems};
const std::span<const plat::ItemAnchor> TopicsAnchors{TopicsAnchorRows};
const plat::DialogTemplate VerseTopicsTemplate{"VerseTopics",
                                               "Topics for this verse",
                                               260,
                                               162,
                                               10,
                                               "MS Serif",
                                               ToolStyle | plat::DialogModalFrame,
                                               VerseTopicsItems};
