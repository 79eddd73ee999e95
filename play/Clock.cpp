/*
 * Keeps playing time in whole seconds and splits such a count into minutes and seconds for
 * display. While running, a tick measures the whole current interval again and adds it to base_;
 * Continue moves elapsed_ into base_ before a new interval begins.
 */
#include "play/Clock.h"

#include <cstdio>

#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/Rounding.h"

namespace tmb {

Message ClockMessage(std::int64_t seconds) {
  char minutes[32];
  char rest[32];
  // 125 seconds give "   2" here and " 5" below.
  std::snprintf(minutes, sizeof minutes, "%4lld", static_cast<long long>(seconds / 60));
  std::snprintf(rest, sizeof rest, "%2lld", static_cast<long long>(seconds % 60));
  return Message(MessageId::Clock, {std::string(minutes), std::string(rest)});
}

std::string ClockText(std::int64_t seconds) { return JapaneseText(ClockMessage(seconds)); }

void Clock::Start(double now) {
  base_ = 0;
  elapsed_ = 0;
  intervalStart_ = now;
  running_ = true;
}

void Clock::Pause() {
  running_ = false;
  base_ = elapsed_;
}

void Clock::Continue(double now) {
  base_ = elapsed_;
  intervalStart_ = now;
  running_ = true;
}

void Clock::Tick(double now) {
  // A tick that was already on its way when the clock stopped counts nothing.
  if (!running_) return;
  // From days to seconds: 0.001 of a day is 86.4.
  const double seconds = (now - intervalStart_) * 24 * 3600;
  if (seconds < 0) {
    base_ = elapsed_;
    intervalStart_ = now;
    return;
  }
  // Rounding the whole interval, not each step, keeps errors from adding up: 60 plus 2.5 seconds
  // gives 62.
  const std::int64_t value = static_cast<std::int64_t>(base_) + RoundHalfEven64(seconds);
  elapsed_ = RangeChecked<std::int32_t>(value);
}

void Clock::Set(std::int32_t seconds) {
  running_ = false;
  base_ = seconds;
  elapsed_ = seconds;
}

}  // namespace tmb
