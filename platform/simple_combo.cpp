// The simple combo box: typing moves the list to the first item that starts with
// the text; choosing an item puts it into the edit field.
#include "platform/simple_combo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace plat {
namespace {

class SimpleCombo : public QWidget {
 public:
  explicit SimpleCombo(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    edit = new QLineEdit(this);
    list = new QListWidget(this);
    list->setUniformItemSizes(true);
    column->addWidget(edit);
    column->addWidget(list, 1);
    setFocusProxy(edit);
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) { FollowText(t); });
    connect(list, &QListWidget::currentTextChanged, this, [this](const QString& t) {
      if (!following_) edit->setText(t);
    });
  }
  QLineEdit* edit;
  QListWidget* list;

 private:
  // Finds the first item with the typed prefix, without regard to case.
  void FollowText(const QString& typed) {
    if (typed.isEmpty()) return;
    auto found = list->findItems(typed, Qt::MatchStartsWith);
    if (found.isEmpty()) return;
    following_ = true;
    list->setCurrentItem(found.first());
    list->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
    following_ = false;
  }
  bool following_ = false;
};

}  // namespace

QWidget* NewSimpleCombo(QWidget* parent) {
  return new SimpleCombo(parent);
}

QLineEdit* SimpleComboEdit(QWidget* widget) {
  auto* c = dynamic_cast<SimpleCombo*>(widget);
  return c ? c->edit : nullptr;
}

// The list under a simple combo box's field; null for any other widget.
QListWidget* SimpleComboList(QWidget* widget) {
  auto* c = dynamic_cast<SimpleCombo*>(widget);
  return c ? c->list : nullptr;
}

}  // namespace plat
