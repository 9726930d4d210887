/*
 * Gives the calendar date, from the system clock or from a simulated one that advances with the
 * frame clock's real time, and converts moments to local or UTC fields and local fields back.
 */
#include "platform/scene/time.h"

#include <ctime>
#include <optional>

namespace vorn {
namespace {

using std::chrono::milliseconds;

std::optional<Calendar::Moment> simulatedEpoch;

milliseconds FrameClock() { return std::chrono::round<milliseconds>(std::chrono::duration<double>(Time::RealNow())); }

Calendar::Date ToDate(Calendar::Moment moment, std::tm* (*split)(const std::time_t*, std::tm*)) {
  // Rounds down, so that 1 ms before 1970 falls in second -1 and not 0.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
  std::tm t{};
  split(&seconds, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

}  // namespace

Calendar::Moment Calendar::Now() {
  if (simulatedEpoch) return *simulatedEpoch + FrameClock();
  return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

Calendar::Date Calendar::Local(Moment moment) { return ToDate(moment, localtime_r); }
Calendar::Date Calendar::Utc(Moment moment) { return ToDate(moment, gmtime_r); }

Calendar::Moment Calendar::FromLocal(const Date& date) {
  // The -1 leaves it to mktime to work out whether daylight saving applies.
  std::tm t{.tm_sec = date.second,
            .tm_min = date.minute,
            .tm_hour = date.hour,
            .tm_mday = date.day,
            .tm_mon = date.month - 1,
            .tm_year = date.year - 1900,
            .tm_isdst = -1};
  return Moment(std::chrono::seconds(std::mktime(&t)));
}

// Started at 10:00:00 with the frame clock at 5 s, the epoch is 9:59:55; at 8 s Now gives
// 10:00:03.
void Calendar::Simulate(Moment start) { simulatedEpoch = start - FrameClock(); }
void Calendar::UseSystemClock() { simulatedEpoch.reset(); }

}  // namespace vorn
