// The layer's style: the pictures it makes on first use are the base style's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

namespace {

QImage Drawn(const QIcon& icon, int size) {
  return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The extension buttons' pictures in both directions, and one icon the style passes
// straight on, at the sizes the bars ask for.
TEST(GuiStyle, IconsAreTheBaseStylesPixelForPixel) {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_TRUE(fusion);
  const QStyle* layer = QApplication::style();
  for (QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_MessageBoxWarning}) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      for (int size : {12, 16, 32}) {
        SCOPED_TRACE(::testing::Message()
                     << "pixmap " << which << " direction " << direction << " size " << size);
        QStyleOption option;
        option.direction = direction;
        QImage ours = Drawn(layer->standardIcon(which, &option), size);
        QImage base = Drawn(fusion->standardIcon(which, &option), size);
        EXPECT_FALSE(ours.isNull());
        EXPECT_EQ(ours, base);
      }
    }
  }
}

}  // namespace
