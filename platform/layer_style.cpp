// The application's style: the platform's own, except that the pictures of the
// menu bar's and the toolbar's extension buttons are loaded when first drawn. Those
// buttons show only when a bar is too narrow for its items, and loading their
// pictures as the bars are made had Qt load and question every image format plugin
// before the first window could be shown.
#include "platform/layer_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <optional>

namespace plat {
namespace {

// A standard icon of a style, asked of the style when it is first drawn or
// measured. Without the style (it was replaced meanwhile) the icon draws nothing.
class IconOnFirstUse : public QIconEngine {
 public:
  IconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
      : style_(style), which_(which), direction_(direction) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Real().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

 private:
  // The style's icon, made once.
  const QIcon& Real() {
    if (!icon_) {
      QStyleOption option;
      option.direction = direction_;
      icon_ = style_ ? style_->standardIcon(which_, &option) : QIcon();
    }
    return *icon_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  Qt::LayoutDirection direction_;
  std::optional<QIcon> icon_;
};

class LayerStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // The extension buttons' pictures come on first use, in the direction the button
  // would have asked for; every other icon is the base style's.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(which, option, widget);
    Qt::LayoutDirection direction = option   ? option->direction
                                    : widget ? widget->layoutDirection()
                                             : QGuiApplication::layoutDirection();
    return QIcon(new IconOnFirstUse(baseStyle(), which, direction));
  }
};

}  // namespace

QStyle* NewLayerStyle(QStyle* base) {
  return new LayerStyle(base);
}

}  // namespace plat
