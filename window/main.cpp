#include "window/Application.h"
#include "window/MainWindow.h"

int main(int argc, char** argv) {
  tmb::Application app(argc, argv);
  tmb::MainWindow window;
  window.show();
  return app.exec();
}
