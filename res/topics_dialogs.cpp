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

}  // namespace

const plat::DialogTemplate TopicsTemplate{"Topics", "Topics",   360,       252,
                                          10,       "MS Serif", ToolStyle, TopicsItems};
const plat::DialogTemplate VerseTopicsTemplate{"VerseTopics",
                                               "Topics for this verse",
                                               260,
                                               162,
                                               10,
                                               "MS Serif",
                                               ToolStyle | plat::DialogModalFrame,
                                               VerseTopicsItems};
