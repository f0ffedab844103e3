// The links of the help window's topic text for screen readers. Qt shows the text
// as one text area and keeps its links to itself; here each link is a child of the
// text's viewport, with the link role, named by its text. Tab moves from link to
// link (Qt's own walk over the anchors) and the bridge hears each link as it takes
// the focus; Enter, or the link's action, follows it.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QWindow>
#include <vector>

#include "platform/layer_state.h"
#include "platform/native.h"

namespace plat {
namespace {

// A link of the topic shown: the document positions [start, end) of its text.
struct TextLink {
  int start = 0, end = 0;
  QString href;
  QString text;
};

// The links of the document in reading order; neighbouring pieces of one link
// (the same target) are one link.
std::vector<TextLink> LinksOf(const QTextDocument* doc) {
  std::vector<TextLink> links;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment piece = it.fragment();
      if (!piece.isValid() || !piece.charFormat().isAnchor()) continue;
      const QString href = piece.charFormat().anchorHref();
      const int start = piece.position(), end = start + piece.length();
      if (!links.empty() && links.back().href == href && links.back().end == start) {
        links.back().end = end;
        links.back().text += piece.text();
      } else {
        links.push_back({start, end, href, piece.text()});
      }
    }
  }
  return links;
}

QTextBrowser* Browser() {
  return g_layer.help.browser;
}

class LinkFace;

// The viewport of the help text, holding the links as its children.
class HelpTextFace : public QAccessibleWidget {
 public:
  explicit HelpTextFace(QWidget* viewport) : QAccessibleWidget(viewport, QAccessible::Client) {
    Rescan();
  }
  ~HelpTextFace() override { DropLinks(); }

  // Takes the links of the topic now shown; the faces of the old ones go.
  void Rescan() {
    DropLinks();
    links_ = Browser() ? LinksOf(Browser()->document()) : std::vector<TextLink>{};
    ids_.assign(links_.size(), 0);
  }
  const TextLink* Link(int index) const {
    return index >= 0 && index < static_cast<int>(links_.size()) ? &links_[index] : nullptr;
  }
  // The link the browser has selected (as Tab selects one), or -1.
  int SelectedLink() const {
    if (!Browser()) return -1;
    const QTextCursor c = Browser()->textCursor();
    for (size_t i = 0; i < links_.size(); ++i) {
      if (c.selectionStart() == links_[i].start && c.selectionEnd() == links_[i].end) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  // The link that has the keyboard: the one selected while the text has the focus.
  int FocusedLink() const { return widget()->hasFocus() ? SelectedLink() : -1; }

  // Named as the text around it: by the topic's title.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Browser()) return Browser()->accessibleName();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return static_cast<int>(links_.size()); }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* c) const override;
  QAccessibleInterface* focusChild() const override {
    return FocusedLink() >= 0 ? child(FocusedLink()) : QAccessibleWidget::focusChild();
  }
  // While a link has the keyboard, it is the focused one, not the text around it.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (FocusedLink() >= 0) s.focused = false;
    return s;
  }

 private:
  void DropLinks() {
    for (QAccessible::Id id : ids_) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
    ids_.clear();
  }
  std::vector<TextLink> links_;
  mutable std::vector<QAccessible::Id> ids_;  // made when first asked for, 0 before
};

// One link: named by its text, focusable, focused while it has the keyboard; its
// press follows it, its focus action selects it.
class LinkFace : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  LinkFace(const HelpTextFace* text, int index) : text_(text), index_(index) {}

  bool isValid() const override { return Browser() && text_->Link(index_); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return text_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return const_cast<HelpTextFace*>(text_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    const TextLink* link = text_->Link(index_);
    return link && t == QAccessible::Name ? link->text : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // The place of the link's first line on the screen.
  QRect rect() const override {
    const TextLink* link = text_->Link(index_);
    if (!link || !Browser()) return {};
    QTextCursor c(Browser()->document());
    c.setPosition(link->start);
    QRect r = Browser()->cursorRect(c);
    c.setPosition(link->end);
    r = r.united(Browser()->cursorRect(c));
    return QRect(Browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::Link; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.linked = true;
    s.focused = text_->FocusedLink() == index_;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& action) override {
    const TextLink* link = text_->Link(index_);
    if (!link || !Browser()) return;
    if (action == setFocusAction()) {
      QTextCursor c(Browser()->document());
      c.setPosition(link->start);
      c.setPosition(link->end, QTextCursor::KeepAnchor);
      Browser()->setTextCursor(c);
      Browser()->viewport()->setFocus(Qt::OtherFocusReason);
    } else if (action == pressAction()) {
      // Later, from the event loop: the new topic's links replace this face.
      QUrl target(link->href);
      QMetaObject::invokeMethod(
          Browser(), [target] { emit Browser()->anchorClicked(target); }, Qt::QueuedConnection);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const HelpTextFace* text_;
  int index_;
};

QAccessibleInterface* HelpTextFace::child(int index) const {
  if (!Link(index)) return nullptr;
  if (!ids_[index]) {
    ids_[index] = QAccessible::registerAccessibleInterface(new LinkFace(this, index));
  }
  return QAccessible::accessibleInterface(ids_[index]);
}

int HelpTextFace::indexOfChild(const QAccessibleInterface* c) const {
  for (size_t i = 0; i < ids_.size(); ++i) {
    if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == c) return static_cast<int>(i);
  }
  return -1;
}

// Ours for the help text's viewport, made now if need be; Qt's own, made while the
// window was being built, is dropped so that ours takes its place.
HelpTextFace* HelpTextFaceNow() {
  if (!Browser()) return nullptr;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Browser()->viewport());
  if (auto* ours = dynamic_cast<HelpTextFace*>(face)) return ours;
  if (face) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
  return dynamic_cast<HelpTextFace*>(QAccessible::queryAccessibleInterface(Browser()->viewport()));
}

// The bridge hears of the link that took the keyboard.
void TellFocusedLink() {
  HelpTextFace* face = HelpTextFaceNow();
  if (!face || !QAccessible::isActive()) return;
  const int link = face->FocusedLink();
  if (link < 0) return;
  QAccessibleEvent event(face->child(link), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

QAccessibleInterface* MakeHelpTextFace(QObject* object) {
  if (!Browser() || object != Browser()->viewport()) return nullptr;
  return new HelpTextFace(Browser()->viewport());
}

void AdoptHelpText() {
  if (!Browser()) return;
  InstallAccessibleFactory();  // the help may open before any window of the program
  HelpTextFaceNow();
  QObject::connect(Browser(), &QTextEdit::cursorPositionChanged, Browser(), TellFocusedLink);
}

void HelpTextShown() {
  HelpTextFace* face = HelpTextFaceNow();
  if (!face) return;
  face->Rescan();
  if (QAccessible::isActive()) {
    QAccessibleEvent event(face, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace plat
