// The layer's test seams: state the rest of the layer consults in test mode, and
// the helpers tests use to start the application and drive windows.
#include "platform/testing.h"

#include <unistd.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include "platform/application.h"
#include "platform/file_faults.h"
#include "platform/layer_state.h"
#include "platform/layer_style.h"
#include "platform/local_date.h"
#include "platform/memory_blocks.h"
#include "platform/menu.h"
#include "platform/native.h"
#include "platform/profile.h"

namespace plat {
namespace {

template <typename T>
std::optional<T> TakeFront(std::deque<std::optional<T>>& queue, testing::CommonDialog kind) {
  g_layer.seams.commonDialogs.push_back(kind);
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
    g_layer.seams.popupRows.push_back(row);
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
  return g_layer.seams.testMode;
}
const FixedMetrics* ActiveFixedMetrics() {
  return g_layer.seams.fixedOn ? &g_layer.seams.fixed : nullptr;
}
bool RecordingTexts() {
  return g_layer.seams.recording;
}

void RecordText(int x, int y, std::string_view text, const FontSpec& font, Colour textColour,
                Colour backColour, bool opaque, bool printer) {
  g_layer.seams.texts.push_back(
      {x, y, std::string(text), font, textColour, backColour, opaque, printer});
}

bool ClipboardFailing() {
  return g_layer.seams.clipboardFails;
}

int ScriptedMessageAnswer(std::string_view text, const char* caption, MessageIcon icon,
                          MessageButtons buttons, bool hadOwner) {
  g_layer.seams.messages.push_back({std::string(text), caption, icon, buttons, hadOwner});
  if (g_layer.seams.messageAnswers.empty()) return FirstButtonOf(buttons);
  int answer = g_layer.seams.messageAnswers.front();
  g_layer.seams.messageAnswers.pop_front();
  return answer;
}

void DriveModalDialog(Window dialog, const char* name) {
  g_layer.seams.dialogNames.emplace_back(name ? name : "");
  if (g_layer.seams.drivers.empty()) return;
  testing::DialogDriver driver = std::move(g_layer.seams.drivers.front());
  g_layer.seams.drivers.pop_front();
  if (driver) driver(dialog);
}

std::optional<FontSpec> TakeFontAnswer() {
  return TakeFront(g_layer.seams.fonts, testing::CommonDialog::Font);
}
std::optional<Colour> TakeColourAnswer() {
  return TakeFront(g_layer.seams.colours, testing::CommonDialog::Colour);
}
std::optional<std::string> TakeSaveFileAnswer() {
  return TakeFront(g_layer.seams.saveNames, testing::CommonDialog::SaveFile);
}
std::optional<std::string> TakePrintAnswer() {
  return TakeFront(g_layer.seams.prints, testing::CommonDialog::Print);
}
std::optional<PageMargins> TakePageSetupAnswer() {
  std::optional<testing::Margins> m =
      TakeFront(g_layer.seams.pageSetups, testing::CommonDialog::PageSetup);
  if (!m) return std::nullopt;
  return PageMargins{m->left, m->top, m->right, m->bottom};
}

int FailingPage() {
  return g_layer.seams.failingPage;
}

QAction* ScriptedPopupChoice(QMenu* popup) {
  g_layer.seams.popupRows.clear();
  CollectRows(popup, 0);
  int id = std::exchange(g_layer.seams.popupChoice, 0);
  return id ? FindEnabled(popup, id) : nullptr;
}

namespace testing {

// Fusion and its standard palette, so colours and metrics match on every machine.
void StartTestApplication() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  g_layer.seams.testMode = true;
  if (qApp) return;
  StartApplication(g_layer.testArgc, g_layer.testArgv);
  QApplication::setStyle(NewLayerStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
  QApplication::setPalette(QApplication::style()->standardPalette());
}

// Every part of the layer's state a test can script or record starts afresh here:
// the seams, the in-memory clipboard, the hook of a live pop-up, and the core's test
// switches: the filter of the memory blocks, the file-call filter and the test date.
// The profile folder stays: it belongs to TestFolders, which sets it for its lifetime
// and clears it when it goes. Windows, menus and the application itself are left as
// they are.
void ResetSeams() {
  if (g_layer.seams.applicationFont) UseApplicationFont(std::nullopt);
  bool mode = g_layer.seams.testMode;
  g_layer.seams = Seams{};
  g_layer.seams.testMode = mode;
  ResetMemoryClipboard();
  g_layer.liveTrack = nullptr;
  SetAllocationFilter(nullptr);
  SetFileCallFilter(nullptr);
  SetLocalDateForTest(nullptr);
}

// Records every text drawn from now on, by any device context.
void StartRecording() {
  g_layer.seams.recording = true;
}
// Stops recording; what was recorded stays until ClearRecording.
void StopRecording() {
  g_layer.seams.recording = false;
}
// The texts drawn while recording, in drawing order.
const std::vector<DrawnText>& RecordedTexts() {
  return g_layer.seams.texts;
}
// Forgets the recorded texts.
void ClearRecording() {
  g_layer.seams.texts.clear();
}

// Qt's own choice when no desktop names a font is "Sans Serif" at 9 points.
void UseApplicationFont(std::optional<std::pair<std::string, int>> faceAndPoints) {
  if (!qApp) return;
  g_layer.seams.applicationFont = faceAndPoints.has_value();
  const auto [face, points] = faceAndPoints.value_or(std::pair<std::string, int>{"Sans Serif", 9});
  QApplication::setFont(QFont(QString::fromStdString(face), points));
}

void UseFixedMetrics(int charWidth, int height, int descent) {
  g_layer.seams.fixedOn = charWidth > 0 && height > 0;
  g_layer.seams.fixed = {charWidth, height, std::clamp(descent, 0, std::max(0, height))};
}

// Replaces the answers the next message boxes give, in order.
void ScriptMessageAnswers(std::vector<int> answers) {
  g_layer.seams.messageAnswers.assign(answers.begin(), answers.end());
}
// Every message box shown since the last reset, in order.
const std::vector<ShownMessage>& ShownMessages() {
  return g_layer.seams.messages;
}

// Queues the answer of one font dialog; nullopt cancels it.
void ScriptFontAnswer(std::optional<FontSpec> answer) {
  g_layer.seams.fonts.push_back(answer);
}
// Queues the answer of one colour dialog; nullopt cancels it.
void ScriptColourAnswer(std::optional<Colour> answer) {
  g_layer.seams.colours.push_back(answer);
}
// Queues the answer of one save-file dialog (a cp1252 name); nullopt cancels it.
void ScriptSaveFileAnswer(std::optional<std::string> name) {
  g_layer.seams.saveNames.push_back(name);
}
void ScriptPrintAnswer(std::optional<std::string> pdf) {
  g_layer.seams.prints.push_back(pdf);
}
void FailPagesFrom(int nth) {
  g_layer.seams.failingPage = nth;
}
// Queues the answer of one page-setup dialog; nullopt cancels it.
void ScriptPageSetupAnswer(std::optional<Margins> answer) {
  g_layer.seams.pageSetups.push_back(answer);
}
// The kinds of the common dialogs shown since the last reset, in order.
const std::vector<CommonDialog>& ShownCommonDialogs() {
  return g_layer.seams.commonDialogs;
}

// Queues a driver for the next modal dialog not yet driven.
void DriveNextDialog(DialogDriver driver) {
  g_layer.seams.drivers.push_back(std::move(driver));
}
// The template names of the modal dialogs run since the last reset.
const std::vector<std::string>& RunDialogNames() {
  return g_layer.seams.dialogNames;
}
void TypeItemTextUtf8(Window dialog, int id, std::string_view utf8) {
  Window item = ChildById(dialog, id);
  if (auto* line = item ? qobject_cast<QLineEdit*>(ClientOf(item)) : nullptr)
    line->setText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

bool DialogEnded(Window dialog) {
  return dialog != nullptr && dialog->dialogEnded;
}

void PressButton(Window dialog, int id) {
  ClickButton(ChildById(dialog, id));
}

// Sets the command the next tracked pop-up chooses (0: dismissed).
void ScriptPopupChoice(int id) {
  g_layer.seams.popupChoice = id;
}
// The rows of the pop-up last tracked in test mode.
const std::vector<PopupRow>& LastPopupRows() {
  return g_layer.seams.popupRows;
}

void FailClipboard(bool fail) {
  g_layer.seams.clipboardFails = fail;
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
