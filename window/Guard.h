#pragma once

#include <QObject>
#include <functional>
#include <type_traits>

namespace tmb {

// Runs a handler so that an error abandons it, its text is shown in the error box and
// the window goes on. Errors never unwind through the toolkit's own code.
void Guard(const std::function<void()>& handler);

// Connects a signal to a handler run through Guard; the handler may take the signal's
// arguments or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection On(Sender* sender, Signal signal, QObject* context, Handler handler) {
  return QObject::connect(sender, signal, context, [handler](auto&&... args) {
    Guard([&] {
      if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>) {
        handler(args...);
      } else {
        handler();
      }
    });
  });
}

}  // namespace tmb
