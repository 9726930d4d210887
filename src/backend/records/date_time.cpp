#include "backend/records/date_time.h"

#include <fmt/format.h>
#include "platform/json/json.h"

namespace vorn {

namespace {

using namespace std::chrono;

/// Takes pieces off the front of a text, and remembers a miss.
struct Scanner {
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  int Digits(int count) {
    int number = 0;
    for (; count > 0 && AtDigit(); --count, rest.remove_prefix(1)) number = number * 10 + (rest[0] - '0');
    ok &= count == 0;
    return number;
  }
  int TwoDigitsAfter(char separator) {
    ok &= Take(separator);
    return Digits(2);
  }
  bool Take(char wanted) {
    const bool found = rest.starts_with(wanted);
    rest.remove_prefix(found);
    return found;
  }

  std::string_view rest;
  bool ok = true;
};

milliseconds ScanTimeOfDay(Scanner& scanner) {
  const int hour = scanner.Digits(2), minute = scanner.TwoDigitsAfter(':'), second = scanner.TwoDigitsAfter(':');
  scanner.ok &= hour < 24 && minute < 60 && second < 60;
  milliseconds time = hours(hour) + minutes(minute) + seconds(second);
  if (scanner.Take('.')) {
    for (int weight = 100; scanner.AtDigit(); weight /= 10) time += milliseconds(weight * scanner.Digits(1));
  }
  return time;
}

minutes ScanZone(Scanner& scanner) {
  if (scanner.rest.empty() || scanner.Take('Z')) return {};
  const bool west = scanner.Take('-');
  scanner.ok &= west || scanner.Take('+');
  minutes offset = hours(scanner.Digits(2));
  if (scanner.Take(':') || scanner.AtDigit()) offset += minutes(scanner.Digits(2));
  return west ? -offset : offset;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{text};
  const year_month_day date{year(scanner.Digits(4)), month(scanner.TwoDigitsAfter('-')),
                            day(scanner.TwoDigitsAfter('-'))};
  if (!date.ok()) return std::nullopt;
  Calendar::Moment parsed = sys_days(date);
  if (scanner.Take('T') || scanner.Take(' ')) {
    parsed += ScanTimeOfDay(scanner);
    parsed -= ScanZone(scanner);
  }
  if (!scanner.ok || !scanner.rest.empty()) return std::nullopt;
  return DateTime{parsed};
}

DateTime DateTime::FromText(std::string_view text) {
  const auto parsed = text.empty() ? DateTime() : Parse(text);
  if (!parsed) throw JsonError("JSON: expected a date");
  return *parsed;
}

std::string DateTime::ToText() const {
  const year_month_day date(floor<days>(moment));
  const hh_mm_ss time(moment - sys_days(date));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

}  // namespace vorn
