#pragma once

#include <QObject>
#include <functional>
#include <utility>

namespace tmb {

// Runs a handler so that an error abandons it, its text is shown in the error box and
// the window goes on. Errors never unwind through the toolkit's own code.
void Guard(const std::function<void()>& handler);

// A handler wrapped so that it runs through Guard. It takes exactly the arguments
// the handler takes, so Qt can connect it to a signal with as many or more.
template <class Handler, class Call = decltype(&Handler::operator())>
struct Guarded;
template <class Handler, class Result, class Class, class... Args>
struct Guarded<Handler, Result (Class::*)(Args...) const> {
  Handler handler;
  void operator()(Args... args) const {
    Guard([&] { handler(args...); });
  }
};

// Connects a signal to a handler run through Guard; the handler may take the signal's
// arguments or fewer.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection On(Sender* sender, Signal signal, QObject* context, Handler handler) {
  return QObject::connect(sender, signal, context, Guarded<Handler>{std::move(handler)});
}

}  // namespace tmb
