#pragma once

#include <optional>
#include <string>
#include "platform/scene/time.h"

namespace vorn {

/// A moment in a record, which travels as ISO 8601 text.
struct DateTime {
  /// The first moment of the year 1, which stands for "never set".
  static constexpr Calendar::Moment kZero = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

  /// Takes "2024-05-01", and that with "T09:30:00", a fraction and a zone; with no zone the time is UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Throws JsonError; an empty text is the zero date.
  static DateTime FromText(std::string_view text);
  /// "2024-05-01T09:30:00.250Z".
  std::string ToText() const;
  bool operator==(const DateTime&) const = default;

  Calendar::Moment moment = kZero;
};

}  // namespace vorn
