#pragma once

#include <cstdint>
#include <string>

#include "platform/Message.h"

namespace tmb {

// "%4d分%2d秒" of a number of seconds.
std::string ClockText(std::int64_t seconds);
// The same as a message, for the window to show in its language.
Message ClockMessage(std::int64_t seconds);

// The game clock. Times are local date and time as days with a fraction, given by the
// caller, so the clock can be driven by a real timer or by a test. It counts whole
// seconds, halves to even, from the start of the interval it is in plus what earlier
// intervals added up to.
class Clock {
 public:
  // From 0, running.
  void Start(double now);
  // Stops counting; the time between the last tick and the pause is not counted.
  void Pause();
  // Counts on from the time shown.
  void Continue(double now);
  // Stops without changing the time.
  void Stop() { running_ = false; }
  // Brings the elapsed time up to now; nothing while the clock is stopped. When the
  // system clock went back, the time shown stays and counting goes on from the new now.
  void Tick(double now);
  // Stopped, showing the given time (a loaded game).
  void Set(std::int32_t seconds);

  std::int32_t Elapsed() const { return elapsed_; }
  bool Running() const { return running_; }

 private:
  bool running_ = false;
  double intervalStart_ = 0.0;
  std::int32_t base_ = 0;
  std::int32_t elapsed_ = 0;
};

}  // namespace tmb
