// The help engine: one help window showing a topic of the help file, with links
// between topics and a way back to the contents.
#include "platform/help.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/help_file.h"
#include "platform/native.h"

namespace plat {
namespace {

struct HelpState {
  QPointer<QWidget> window;
  QTextBrowser* browser = nullptr;
  std::string file;
  HelpFile topics;
  std::string shown;
};
// The help window and what it shows; changed only in this file.
HelpState g_help;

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
    const HelpTopic* target = FindHelpTopic(g_help.topics, id);
    html += QStringLiteral("<a href=\"topic:%1\">%2</a>")
                .arg(Escape(id), Escape(target ? target->title : id));
    at = close + 2;
  }
  return html + Escape(paragraph.substr(at));
}

void Show(const HelpTopic& topic) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(Escape(topic.title));
  for (const std::string& p : topic.paragraphs) html += "<p>" + ParagraphHtml(p) + "</p>";
  g_help.browser->setHtml(html);
  g_help.window->setWindowTitle(QString::fromUtf8(topic.title) + QStringLiteral(" - Help"));
  g_help.shown = topic.id;
}

void ShowId(const std::string& id) {
  if (const HelpTopic* t = FindHelpTopic(g_help.topics, id)) Show(*t);
}

void MakeWindow() {
  if (g_help.window) return;
  auto* w = new QWidget(nullptr, Qt::Window);
  w->setAttribute(Qt::WA_DeleteOnClose);
  auto* column = new QVBoxLayout(w);
  auto* row = new QHBoxLayout();
  auto* contents = new QPushButton(QStringLiteral("&Contents"), w);
  row->addWidget(contents);
  row->addStretch(1);
  column->addLayout(row);
  g_help.browser = new QTextBrowser(w);
  g_help.browser->setOpenLinks(false);
  column->addWidget(g_help.browser, 1);
  QObject::connect(g_help.browser, &QTextBrowser::anchorClicked, w,
                   [](const QUrl& url) { ShowId(url.toString().remove(0, 6).toStdString()); });
  QObject::connect(contents, &QPushButton::clicked, w, [] { Show(g_help.topics.topics.front()); });
  QObject::connect(w, &QObject::destroyed, [] { g_help.shown.clear(); });
  w->resize(560, 480);
  g_help.window = w;
}

// Reads the file afresh, so an updated help file shows at once.
bool Load(const char* file) {
  std::string error;
  HelpFile parsed;
  if (!file || !ReadHelpFile(file, parsed, error)) return false;
  g_help.topics = std::move(parsed);
  g_help.file = file;
  return true;
}

void Close() {
  if (g_help.window) delete g_help.window.data();
  g_help.shown.clear();
}

}  // namespace

bool CallHelp(Window, const char* file, HelpCommand command, const char* data) {
  if (command == HelpCommand::Quit) {
    if (file && g_help.file == file) Close();
    return true;
  }
  std::string topic;
  if (command == HelpCommand::Macro) {
    std::string macroFile;
    if (!data || !ParseJumpMacro(data, macroFile, topic)) return false;
  }
  if (!Load(file)) return false;
  const HelpTopic* t =
      topic.empty() ? &g_help.topics.topics.front() : FindHelpTopic(g_help.topics, topic);
  if (!t) return false;
  MakeWindow();
  Show(*t);
  g_help.window->show();
  g_help.window->raise();
  return true;
}

std::string ShownHelpTopic() {
  return g_help.window ? g_help.shown : std::string();
}

}  // namespace plat
