#include "window/Application.h"
#include "window/TembariloxU.h"

int main(int argc, char** argv) {
  tmb::Application app(argc, argv);
  tmb::TFormMain FormMain;
  FormMain.show();
  return app.exec();
}
