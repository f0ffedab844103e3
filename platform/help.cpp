// The help engine: one help window showing a topic of the help file, with links
// between topics, Back, and a way to the contents.
#include "platform/help.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/help_file.h"
#include "platform/layer_state.h"
#include "platform/native.h"

namespace plat {
namespace {

QString Escape(const std::string& utf8) {
  return QString::fromUtf8(utf8).toHtmlEscaped();
}

// One paragraph as HTML, each [[ID]] a link named by that topic's title.
QString ParagraphHtml(const std::string& paragraph) {
  QString html;
  size_t at = 0;
  while (true) {
    size_t open = paragraph.find("[[", at);
    size_t close = open == std::string::npos ? open : paragraph.find("]]", open + 2);
    if (close == std::string::npos) break;
    html += Escape(paragraph.substr(at, open - at));
    std::string id = paragraph.substr(open + 2, close - open - 2);
    const HelpTopic* target = FindHelpTopic(g_layer.help.topics, id);
    html += QStringLiteral("<a href=\"topic:%1\">%2</a>")
                .arg(Escape(id), Escape(target ? target->title : id));
    at = close + 2;
  }
  return html + Escape(paragraph.substr(at));
}

// The title names the help by its contents page ("Quillmere97 Help"), and any other
// topic before it.
QString TitleOf(const HelpTopic& topic) {
  const std::string& help = g_layer.help.topics.topics.front().title;
  if (topic.id == g_layer.help.topics.topics.front().id) return QString::fromUtf8(help);
  return QString::fromUtf8(topic.title + " - " + help);
}

void Show(const HelpTopic& topic) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(Escape(topic.title));
  for (const std::string& p : topic.paragraphs) html += "<p>" + ParagraphHtml(p) + "</p>";
  g_layer.help.browser->setHtml(html);
  // A reader that reaches the text hears which topic it holds.
  g_layer.help.browser->setAccessibleName(QString::fromUtf8(topic.title));
  HelpTextShown();
  g_layer.help.window->setWindowTitle(TitleOf(topic));
  g_layer.help.shown = topic.id;
}

// Shows a topic as the next step, so that Back returns to the one shown now.
void GoTo(const HelpTopic& topic) {
  if (!g_layer.help.shown.empty() && g_layer.help.shown != topic.id)
    g_layer.help.back.push_back(g_layer.help.shown);
  Show(topic);
}

void GoToId(const std::string& id) {
  if (const HelpTopic* t = FindHelpTopic(g_layer.help.topics, id)) GoTo(*t);
}

void GoBack() {
  while (!g_layer.help.back.empty()) {
    std::string id = std::move(g_layer.help.back.back());
    g_layer.help.back.pop_back();
    if (const HelpTopic* t = FindHelpTopic(g_layer.help.topics, id)) return Show(*t);
  }
}

// The window that was active before help gets the keyboard back, as a desktop
// without a window manager would not give it.
void HandBackKeyboard() {
  QWidget* to = g_layer.help.returnTo;
  g_layer.help.returnTo = nullptr;
  if (to && to->isVisible()) to->activateWindow();
}

// True while the help window is on the screen.
bool HelpShown() {
  QMainWindow* w = g_layer.help.window.data();
  return w != nullptr && w->isVisible();
}

// Hidden, not deleted: Escape closes it from inside one of its own shortcuts.
void Close() {
  bool wasShown = HelpShown();
  if (wasShown) g_layer.help.window->hide();
  g_layer.help.shown.clear();
  g_layer.help.back.clear();
  if (wasShown) HandBackKeyboard();
}

// Closing by the title bar's button closes as Escape does.
class HelpFrame : public QMainWindow {
 public:
  HelpFrame() : QMainWindow(nullptr, Qt::Window) {}
  // Goes with the application at its end: its text is forgotten first, so that
  // nothing asked while its children go reaches the text being deleted.
  ~HelpFrame() override { g_layer.help.browser = nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    Close();
  }
};

QPushButton* AddButton(QWidget* parent, QHBoxLayout* row, const char* text) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setFocusPolicy(Qt::TabFocus);
  row->addWidget(button);
  return button;
}

// A top-level window of its own (a frame to screen readers), never owned by the
// program's windows, so it stays usable beside a modal dialog. Back (Alt+Left)
// returns to the topic before; Escape closes the window.
void MakeWindow() {
  if (g_layer.help.window) return;
  auto* w = new HelpFrame;
  auto* body = new QWidget(w);
  auto* column = new QVBoxLayout(body);
  auto* row = new QHBoxLayout();
  QPushButton* contents = AddButton(body, row, "&Contents");
  QPushButton* back = AddButton(body, row, "&Back");
  row->addStretch(1);
  column->addLayout(row);
  g_layer.help.browser = new QTextBrowser(body);
  g_layer.help.browser->setOpenLinks(false);
  column->addWidget(g_layer.help.browser, 1);
  w->setCentralWidget(body);
  QObject::connect(g_layer.help.browser, &QTextBrowser::anchorClicked, w,
                   [](const QUrl& url) { GoToId(url.toString().remove(0, 6).toStdString()); });
  QObject::connect(contents, &QPushButton::clicked, w,
                   [] { GoTo(g_layer.help.topics.topics.front()); });
  QObject::connect(back, &QPushButton::clicked, w, GoBack);
  auto* backKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), w);
  QObject::connect(backKey, &QShortcut::activated, w, GoBack);
  auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), w);
  QObject::connect(closeKey, &QShortcut::activated, w, Close);
  w->resize(560, 480);
  g_layer.help.window = w;
  AdoptHelpText();
}

// Places the help window beside a dialog it would cover: to its right where the
// screen has room, else to its left, else below or above it.
void PlaceBeside(QWidget* help, QWidget* dialog) {
  QScreen* screen = dialog->screen();
  if (!screen) return;
  QRect room = screen->availableGeometry();
  QRect d = dialog->frameGeometry();
  QRect h = help->frameGeometry();
  if (!h.intersects(d)) return;
  constexpr int Gap = 8;
  const QPoint tries[] = {{d.right() + Gap, d.top()},
                          {d.left() - Gap - h.width(), d.top()},
                          {d.left(), d.bottom() + Gap},
                          {d.left(), d.top() - Gap - h.height()}};
  for (QPoint at : tries) {
    QRect moved(at, h.size());
    if (room.contains(moved)) return help->move(at);
  }
  // No side holds it whole: narrow it into the wider side.
  int right = room.right() - d.right() - Gap;
  int left = d.left() - Gap - room.left();
  int width = std::max(std::max(right, left), 240);
  help->resize(std::min(width, help->width()), help->height());
  int x = right >= left ? d.right() + Gap : d.left() - Gap - help->frameGeometry().width();
  int y = std::clamp(d.top(), room.top(), std::max(room.top(), room.bottom() - h.height()));
  help->move(std::max(room.left(), x), y);
}

// The program's dialog that has the keyboard, else a modal one on the screen, or
// null. (Pressed through the accessibility bus, a dialog's button need not have
// made its dialog the active window.)
QWidget* OpenDialog() {
  auto isDialog = [](QWidget* top) {
    if (!top || !top->isVisible() || top == g_layer.help.window) return false;
    if (qobject_cast<QDialog*>(top)) return true;
    Window w = HandleOfWidget(top);
    return w && w->kind == WindowKind::Dialog && w->outer == top;
  };
  if (isDialog(QApplication::activeWindow())) return QApplication::activeWindow();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    Window w = HandleOfWidget(top);
    if (isDialog(top) && w && w->modal) return top;
  }
  return nullptr;
}

// Reads the file afresh, so an updated help file shows at once.
// Tells the user that the help file cannot be used, naming it and why, over the
// dialog that asked for help (else the owner): without it F1 and Help would seem
// to do nothing.
void TellUnreadable(Window owner, const char* file, const std::string& why) {
  QWidget* dialog = OpenDialog();
  Window over = dialog ? HandleOfWidget(dialog) : owner;
  ShowMessage(over,
              Utf8ToCp1252("The help file " + std::string(file) + " cannot be read: " + why + "."),
              "Help", MessageIcon::Exclamation);
}

bool Load(Window owner, const char* file) {
  std::string error;
  HelpFile parsed;
  if (!file) return false;
  if (!ReadHelpFile(file, parsed, error)) {
    TellUnreadable(owner, file, error);
    return false;
  }
  if (file != g_layer.help.file) g_layer.help.back.clear();
  g_layer.help.topics = std::move(parsed);
  g_layer.help.file = file;
  return true;
}

// Shows the window with a topic, beside the dialog that asked for it, and gives it
// the keyboard.
void Present(const HelpTopic& topic) {
  QWidget* active = QApplication::activeWindow();
  bool fresh = !HelpShown();
  MakeWindow();
  if (active && active != g_layer.help.window) g_layer.help.returnTo = active;
  if (fresh) {
    Show(topic);
  } else {
    GoTo(topic);
  }
  if (QWidget* dialog = OpenDialog()) PlaceBeside(g_layer.help.window.data(), dialog);
  g_layer.help.window->show();
  g_layer.help.window->raise();
  g_layer.help.window->activateWindow();
}

}  // namespace

bool CallHelp(Window owner, const char* file, HelpCommand command, const char* data) {
  if (command == HelpCommand::Quit) {
    if (file && g_layer.help.file == file) Close();
    return true;
  }
  std::string topic;
  if (command == HelpCommand::Macro) {
    std::string macroFile;
    if (!data || !ParseJumpMacro(data, macroFile, topic)) return false;
  }
  if (!Load(owner, file)) return false;
  const HelpTopic* t = topic.empty() ? &g_layer.help.topics.topics.front()
                                     : FindHelpTopic(g_layer.help.topics, topic);
  if (!t) return false;
  Present(*t);
  return true;
}

std::string ShownHelpTopic() {
  return HelpShown() ? g_layer.help.shown : std::string();
}

}  // namespace plat
