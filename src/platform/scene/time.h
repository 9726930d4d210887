#pragma once

#include <chrono>
#include <cstdint>

namespace vorn {

/// The frame clock, in seconds. It moves only in Runtime::Step, so whoever steps decides how fast time runs.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  /// A longer frame counts as this much game time, so that a stall does not throw things about.
  static constexpr float kMaxDelta = 1.0f / 3;

  /// Game time of this frame; kFixedDelta inside a fixed step.
  static float Delta() { return delta; }
  static double Now() { return now; }
  /// These two ignore the scale.
  static float RealDelta() { return realDelta; }
  static double RealNow() { return realNow; }
  static int64_t FrameCount() { return frameCount; }

  /// At 0, frames, widgets and requests go on while timed waits and fixed steps stand still.
  static inline float scale = 1;
  /// Frames a second that the main loop aims for.
  static inline int targetFrameRate = 60;

 private:
  friend class Runtime;
  static inline float delta = 0;
  static inline float realDelta = 0;
  static inline double now = 0;
  static inline double realNow = 0;
  static inline int64_t frameCount = 0;
};

/// The date and the time of day.
struct Calendar {
  using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

  /// A moment as a wall clock shows it.
  struct Date {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  ///< 0 is Sunday.
  };

  static Moment Now();
  static Date Local(Moment moment = Now());
  static Date Utc(Moment moment = Now());
  /// Fields may run over: day 32 is the next month's.
  static Moment FromLocal(const Date& date);

  /// From now on the date is `start` plus the frame clock's real time since this call.
  static void Simulate(Moment start);
  static void UseSystemClock();
};

}  // namespace vorn
