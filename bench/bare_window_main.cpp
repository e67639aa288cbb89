// A bare Qt main window, of the program's window size, started as a process
// of its own: the floor under the program's own start (start_bench.cpp).
#include <QApplication>
#include <QMainWindow>

#include "start_probe.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(790, 580);
  window.show();
  start_probe::TellWhenShown(window);
  return application.exec();
}
