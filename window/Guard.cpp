/*
 * Runs a handler and reports what it throws; std::bad_alloc is caught first because it is a
 * std::exception too.
 */
#include "window/Guard.h"

#include <QString>
#include <exception>
#include <new>

#include "window/Application.h"
#include "window/CoreTexts.h"

namespace tmb {

void Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    ReportError(QCoreApplication::translate("Application", "メモリが足りません"));
  } catch (const std::exception& e) {
    ReportError(ErrorText(e));
  }
}

}  // namespace tmb
