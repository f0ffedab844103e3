// The test seam that reads a window as a screen reader does: the accessibility
// interface of its widget and those of its children.
#include <QAccessible>
#include <QWidget>

#include "platform/native.h"
#include "platform/testing.h"

namespace plat::testing {
namespace {

std::string RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::StatusBar:
      return "status bar";
    case QAccessible::StaticText:
      return "label";
    case QAccessible::Button:
      return "push button";
    case QAccessible::CheckBox:
      return "check box";
    case QAccessible::EditableText:
      return "text";
    case QAccessible::List:
      return "list";
    case QAccessible::ListItem:
      return "list item";
    case QAccessible::Separator:
      return "separator";
    default:
      return std::to_string(static_cast<int>(role));
  }
}

AccessibleNode NodeOf(QAccessibleInterface* face, int depth) {
  AccessibleNode node;
  node.role = RoleName(face->role());
  node.name = FromQt(face->text(QAccessible::Name));
  node.checked = face->state().checked;
  if (QAccessibleTextInterface* text = face->textInterface()) {
    node.text = FromQt(text->text(0, text->characterCount()));
    if (text->selectionCount() > 0) text->selection(0, &node.selStart, &node.selEnd);
  }
  for (int i = 0; depth < 3 && i < face->childCount(); ++i) {
    if (QAccessibleInterface* child = face->child(i)) {
      node.children.push_back(NodeOf(child, depth + 1));
    }
  }
  return node;
}

}  // namespace

// The interface of the window's client widget (a control's own widget), three
// levels deep; an empty node for a dead window.
AccessibleNode AccessibleTreeOf(Window w) {
  QWidget* widget = ClientOf(w);
  QAccessibleInterface* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return face ? NodeOf(face, 0) : AccessibleNode{};
}

}  // namespace plat::testing
