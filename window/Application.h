#pragma once

#include <QApplication>
#include <functional>

namespace tmb {

// The application object. It is the one place where an error raised by any event
// handler is caught: the handler is abandoned, the error box shows the error's text,
// and the program goes on.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows an error's text; the standard error box unless replaced (tests do).
  std::function<void(const QString&)> showError;
};

// Shows an error in the error box of the running application.
void ReportError(const QString& text);

}  // namespace tmb
