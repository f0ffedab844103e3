// The Qt widgets behind class windows and dialogs, and the one place where their
// Qt events become messages to the window procedure.
#include <QCloseEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/layer_state.h"
#include "platform/native.h"
#include "platform/window.h"

namespace plat {
namespace {

// The flags word of a mouse message: buttons held and modifier keys.
Param MouseFlagsOf(const QMouseEvent* e) {
  Qt::MouseButtons b = e->buttons();
  int f = ((b & Qt::LeftButton) ? MouseLeft : 0) | ((b & Qt::RightButton) ? MouseRight : 0) |
          ((b & Qt::MiddleButton) ? MouseMiddle : 0) |
          ((e->modifiers() & Qt::ShiftModifier) ? MouseShift : 0) |
          ((e->modifiers() & Qt::ControlModifier) ? MouseControl : 0);
  return f;
}

Param MousePoint(const QMouseEvent* e) {
  QPoint p = e->position().toPoint();
  return PackWords(p.x(), p.y());
}

// The client area of a class window: paints, takes input, parents the children.
class ClientWidget : public QWidget {
 public:
  ClientWidget(Window w, QWidget* parent) : QWidget(parent), handle_(w) {}

 protected:
  // Tab and Backtab come here too instead of moving the focus.
  // The tooltip event asks the procedure for its hover tip.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::KeyPress && handle_->kind == WindowKind::ClassWindow) {
      keyPressEvent(static_cast<QKeyEvent*>(e));
      return true;
    }
    if (e->type() == QEvent::ToolTip && handle_->kind == WindowKind::ClassWindow) {
      AnswerHoverTip(handle_, this, static_cast<QHelpEvent*>(e));
      return true;
    }
    return QWidget::event(e);
  }
  void paintEvent(QPaintEvent*) override {
    QWidget* previous = g_layer.painting;
    g_layer.painting = this;
    SendTo(handle_, Message::Paint);
    g_layer.painting = previous;
  }
  void resizeEvent(QResizeEvent*) override {
    QWidget* top = window();
    SizeType type = top->isMaximized()   ? SizeType::Maximized
                    : top->isMinimized() ? SizeType::Minimized
                                         : SizeType::Restored;
    SendTo(handle_, Message::Size, static_cast<Param>(type), PackWords(width(), height()));
  }
  void keyPressEvent(QKeyEvent* e) override {
    SendTo(handle_, Message::KeyDown, KeyOf(e->key()), ModifiersOf(e->modifiers().toInt()));
    if (!IsWindowAlive(handle_)) return;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
    std::string typed = FromQt(e->text());
    for (char c : typed) {
      if (static_cast<unsigned char>(c) >= 32 || c == '\r' || c == '\b' || c == '\t') {
        SendTo(handle_, Message::Char, static_cast<unsigned char>(c));
      }
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) Mouse(Message::LeftDown, e);
    if (e->button() == Qt::RightButton) Mouse(Message::RightDown, e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) Mouse(Message::LeftUp, e);
    if (e->button() == Qt::RightButton) Mouse(Message::RightUp, e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) Mouse(Message::LeftDoubleClick, e);
    if (e->button() == Qt::RightButton) Mouse(Message::RightDown, e);
  }
  void mouseMoveEvent(QMouseEvent* e) override { Mouse(Message::MouseMove, e); }
  // One notch scrolls three lines, through the same messages as the scroll bar.
  void wheelEvent(QWheelEvent* e) override {
    int notches = e->angleDelta().y() / 120;
    auto request = notches > 0 ? ScrollRequest::LineUp : ScrollRequest::LineDown;
    for (int i = 0; i < 3 * std::abs(notches) && IsWindowAlive(handle_); ++i) {
      SendTo(handle_, Message::VerticalScroll, PackWords(static_cast<int>(request), 0));
    }
  }

 private:
  void Mouse(Message m, QMouseEvent* e) { SendTo(handle_, m, MouseFlagsOf(e), MousePoint(e)); }
  Window handle_;
};

// The outer frame: border, optional menu bar, the client and the scroll bar.
class FrameWidget : public QFrame {
 public:
  FrameWidget(Window w, QWidget* parent) : QFrame(parent), handle_(w) {}

 protected:
  // Closing is the program's decision: the procedure gets Close.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    SendTo(handle_, Message::Close);
  }

 private:
  Window handle_;
};

// Maps a scroll bar action to a request and hands it to the window; the bar is
// put back where it was, because the program sets the position itself.
void OnScrollAction(Window w, QScrollBar* bar, int action) {
  ScrollRequest r;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      r = ScrollRequest::LineDown;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      r = ScrollRequest::LineUp;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      r = ScrollRequest::PageDown;
      break;
    case QAbstractSlider::SliderPageStepSub:
      r = ScrollRequest::PageUp;
      break;
    case QAbstractSlider::SliderToMinimum:
      r = ScrollRequest::Top;
      break;
    case QAbstractSlider::SliderToMaximum:
      r = ScrollRequest::Bottom;
      break;
    case QAbstractSlider::SliderMove:
      r = ScrollRequest::ThumbTrack;
      break;
    default:
      return;
  }
  int position = bar->sliderPosition();
  if (r != ScrollRequest::ThumbTrack) bar->setSliderPosition(bar->value());
  SendTo(w, Message::VerticalScroll, PackWords(static_cast<int>(r), position));
}

void OnScrollReleased(Window w, QScrollBar* bar) {
  SendTo(w, Message::VerticalScroll,
         PackWords(static_cast<int>(ScrollRequest::ThumbPosition), bar->sliderPosition()));
}

void AddScrollBar(Window w, QFrame* frame, QHBoxLayout* row) {
  auto* bar = new QScrollBar(Qt::Vertical, frame);
  bar->setFocusPolicy(Qt::NoFocus);
  row->addWidget(bar);
  w->scrollBar = bar;
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar,
                   [w, bar](int action) { OnScrollAction(w, bar, action); });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar,
                   [w, bar] { OnScrollReleased(w, bar); });
}

}  // namespace

QWidget* PaintingWidget() {
  return g_layer.painting;
}

// Builds frame (with sunken border when asked), client and scroll bar, and binds
// them to the handle. Top-level windows get the window flags of their kind; a
// class window's client gets its screen-reader interface once bound.
void BuildFrameWidgets(Window w, unsigned style, QWidget* parentClient, bool dialog) {
  auto* frame = new FrameWidget(w, parentClient);
  if (!parentClient) {
    Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
    if (style & StylePopup) flags = Qt::Dialog | Qt::FramelessWindowHint;
    if (style & StyleTopmost) flags |= Qt::WindowStaysOnTopHint;
    frame->setWindowFlags(flags);
  }
  if (style & StyleSunken) frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* column = new QVBoxLayout(frame);
  int edge = frame->frameWidth();
  column->setContentsMargins(edge, edge, edge, edge);
  column->setSpacing(0);
  auto* row = new QHBoxLayout();
  row->setSpacing(0);
  column->addLayout(row);
  InstallAccessibleFactory();
  auto* client = new ClientWidget(w, frame);
  client->setFocusPolicy(Qt::NoFocus);
  row->addWidget(client, 1);
  if (style & StyleVScroll) AddScrollBar(w, frame, row);
  BindWidgets(w, frame, client);
  AdoptAccessibleClient(w);
}

void AttachMenuWidget(Window w, QWidget* menuBar) {
  QWidget* outer = OuterOf(w);
  if (!outer || !outer->layout()) return;
  outer->layout()->setMenuBar(menuBar);
}

}  // namespace plat
