#include "window/Guard.h"

#include <QString>
#include <exception>
#include <new>

#include "window/Application.h"

namespace tmb {

void Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    ReportError(QStringLiteral("メモリが足りません"));
  } catch (const std::exception& e) {
    ReportError(QString::fromUtf8(e.what()));
  }
}

}  // namespace tmb
