// The floor the program's start-up is measured against: a Qt Widgets program with
// one window holding one label, built with the same compiler and options.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Minimal window");
  label.setWindowTitle("Minimal window");
  label.resize(640, 480);
  label.show();
  return app.exec();
}
