#include "window/Application.h"

#include <QMessageBox>
#include <exception>

#include "platform/Errors.h"
#include "window/CoreTexts.h"

namespace tmb {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  showError = [](const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Application", "エラー"),
                    text, QMessageBox::Ok);
    box.exec();
  };
}

void ReportError(const QString& text) {
  if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance())) {
    app->showError(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Application", "エラー"), text,
                  QMessageBox::Ok);
  box.exec();
}

// The last net: handlers catch their own errors (Guard, window/Guard.h), so that no error
// unwinds through the toolkit's code; anything else raised while an event is
// dispatched ends here.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    showError(QCoreApplication::translate("Application", "メモリが足りません"));
  } catch (const std::exception& e) {
    showError(ErrorText(e));
  }
  return false;
}

}  // namespace tmb
