// The layer's test seams: state the rest of the layer consults in test mode, and
// the helpers tests use to start the application and drive windows.
#include "platform/testing.h"

#include <unistd.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/native.h"
#include "platform/profile.h"
#include "platform/text_block.h"

namespace plat {
namespace {

// Everything below is changed only by the seams of this file.
struct Seams {
  bool testMode = false;
  bool recording = false;
  std::vector<testing::DrawnText> texts;
  bool fixedOn = false;
  FixedMetrics fixed;
  std::deque<int> messageAnswers;
  std::vector<testing::ShownMessage> messages;
  std::deque<std::optional<FontSpec>> fonts;
  std::deque<std::optional<Colour>> colours;
  std::deque<std::optional<std::string>> saveNames;
  std::deque<std::optional<std::string>> prints;
  std::deque<std::optional<testing::Margins>> pageSetups;
  int failingPage = 0;
  std::vector<testing::CommonDialog> commonDialogs;
  std::deque<testing::DialogDriver> drivers;
  std::vector<std::string> dialogNames;
  bool clipboardFails = false;
  int popupChoice = 0;
  std::vector<testing::PopupRow> popupRows;
};
Seams g_seams;

int g_argc = 1;
char g_arg0[] = "quillmere-test";
char* g_argv[] = {g_arg0, nullptr};

template <typename T>
std::optional<T> TakeFront(std::deque<std::optional<T>>& queue, testing::CommonDialog kind) {
  g_seams.commonDialogs.push_back(kind);
  if (queue.empty()) return std::nullopt;
  std::optional<T> answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

int FirstButtonOf(MessageButtons b) {
  switch (b) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return AnswerYes;
    case MessageButtons::RetryCancel:
      return AnswerRetry;
    default:
      return AnswerOk;
  }
}

void CollectRows(const QMenu* menu, int depth) {
  for (QAction* a : menu->actions()) {
    testing::PopupRow row;
    row.depth = depth;
    row.text = FromQt(a->text());
    row.greyed = !a->isEnabled();
    row.checked = a->property("quillChecked").toBool();
    if (!a->isSeparator() && !a->menu()) row.id = a->data().toInt();
    g_seams.popupRows.push_back(row);
    if (a->menu()) CollectRows(a->menu(), depth + 1);
  }
}

QAction* FindEnabled(const QMenu* menu, int id) {
  for (QAction* a : menu->actions()) {
    if (a->menu()) {
      if (QAction* found = FindEnabled(a->menu(), id)) return found;
    } else if (!a->isSeparator() && a->isEnabled() && a->data().toInt() == id) {
      return a;
    }
  }
  return nullptr;
}

}  // namespace

bool TestModeOn() {
  return g_seams.testMode;
}
const FixedMetrics* ActiveFixedMetrics() {
  return g_seams.fixedOn ? &g_seams.fixed : nullptr;
}
bool RecordingTexts() {
  return g_seams.recording;
}

void RecordText(int x, int y, std::string_view text, const FontSpec& font, Colour textColour,
                Colour backColour, bool opaque, bool printer) {
  g_seams.texts.push_back({x, y, std::string(text), font, textColour, backColour, opaque, printer});
}

bool ClipboardFailing() {
  return g_seams.clipboardFails;
}

int ScriptedMessageAnswer(std::string_view text, const char* caption, MessageIcon icon,
                          MessageButtons buttons, bool hadOwner) {
  g_seams.messages.push_back({std::string(text), caption, icon, buttons, hadOwner});
  if (g_seams.messageAnswers.empty()) return FirstButtonOf(buttons);
  int answer = g_seams.messageAnswers.front();
  g_seams.messageAnswers.pop_front();
  return answer;
}

void DriveModalDialog(Window dialog, const char* name) {
  g_seams.dialogNames.emplace_back(name ? name : "");
  if (g_seams.drivers.empty()) return;
  testing::DialogDriver driver = std::move(g_seams.drivers.front());
  g_seams.drivers.pop_front();
  if (driver) driver(dialog);
}

std::optional<FontSpec> TakeFontAnswer() {
  return TakeFront(g_seams.fonts, testing::CommonDialog::Font);
}
std::optional<Colour> TakeColourAnswer() {
  return TakeFront(g_seams.colours, testing::CommonDialog::Colour);
}
std::optional<std::string> TakeSaveFileAnswer() {
  return TakeFront(g_seams.saveNames, testing::CommonDialog::SaveFile);
}
std::optional<std::string> TakePrintAnswer() {
  return TakeFront(g_seams.prints, testing::CommonDialog::Print);
}
std::optional<PageMargins> TakePageSetupAnswer() {
  std::optional<testing::Margins> m =
      TakeFront(g_seams.pageSetups, testing::CommonDialog::PageSetup);
  if (!m) return std::nullopt;
  return PageMargins{m->left, m->top, m->right, m->bottom};
}

int FailingPage() {
  return g_seams.failingPage;
}

QAction* ScriptedPopupChoice(QMenu* popup) {
  g_seams.popupRows.clear();
  CollectRows(popup, 0);
  int id = std::exchange(g_seams.popupChoice, 0);
  return id ? FindEnabled(popup, id) : nullptr;
}

namespace testing {

// Fusion and its standard palette, so colours and metrics match on every machine.
void StartTestApplication() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  g_seams.testMode = true;
  if (qApp) return;
  StartApplication(g_argc, g_argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
}

bool InTestMode() {
  return g_seams.testMode;
}

void ResetSeams() {
  bool mode = g_seams.testMode;
  g_seams = Seams{};
  g_seams.testMode = mode;
  ResetMemoryClipboard();
  FailTextBlocks(false);
}

void StartRecording() {
  g_seams.recording = true;
}
void StopRecording() {
  g_seams.recording = false;
}
const std::vector<DrawnText>& RecordedTexts() {
  return g_seams.texts;
}
void ClearRecording() {
  g_seams.texts.clear();
}

void UseFixedMetrics(int charWidth, int height, int descent) {
  g_seams.fixedOn = charWidth > 0 && height > 0;
  g_seams.fixed = {charWidth, height, std::clamp(descent, 0, std::max(0, height))};
}

void ScriptMessageAnswers(std::vector<int> answers) {
  g_seams.messageAnswers.assign(answers.begin(), answers.end());
}
const std::vector<ShownMessage>& ShownMessages() {
  return g_seams.messages;
}

void ScriptFontAnswer(std::optional<FontSpec> answer) {
  g_seams.fonts.push_back(answer);
}
void ScriptColourAnswer(std::optional<Colour> answer) {
  g_seams.colours.push_back(answer);
}
void ScriptSaveFileAnswer(std::optional<std::string> name) {
  g_seams.saveNames.push_back(name);
}
void ScriptPrintAnswer(std::optional<std::string> pdf) {
  g_seams.prints.push_back(pdf);
}
void FailPagesFrom(int nth) {
  g_seams.failingPage = nth;
}
void ScriptPageSetupAnswer(std::optional<Margins> answer) {
  g_seams.pageSetups.push_back(answer);
}
const std::vector<CommonDialog>& ShownCommonDialogs() {
  return g_seams.commonDialogs;
}

void DriveNextDialog(DialogDriver driver) {
  g_seams.drivers.push_back(std::move(driver));
}
const std::vector<std::string>& RunDialogNames() {
  return g_seams.dialogNames;
}
void PressButton(Window dialog, int id) {
  ClickButton(ChildById(dialog, id));
}

void ScriptPopupChoice(int id) {
  g_seams.popupChoice = id;
}
const std::vector<PopupRow>& LastPopupRows() {
  return g_seams.popupRows;
}

void FailClipboard(bool fail) {
  g_seams.clipboardFails = fail;
}

TestFolders::TestFolders() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quill-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  root_ = made ? made : pattern;
  work_ = root_ + "/work";
  profile_ = root_ + "/profile";
  std::filesystem::create_directories(work_);
  std::filesystem::create_directories(profile_);
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(work_);
  SetProfileFolderForTest(profile_.c_str());
}

TestFolders::~TestFolders() {
  SetProfileFolderForTest(nullptr);
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(root_, ignored);
}

void PumpEvents() {
  for (int i = 0; i < 3; ++i) PumpWaitingMessages();
}

}  // namespace testing
}  // namespace plat
