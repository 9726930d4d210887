#pragma once

#include <functional>
#include <span>
#include <string>

namespace vorn {

/// An operation that a script's `call` step can run. See Component::AddCommand.
struct Command {
  using Words = std::span<const std::string>;

  std::string label;
  /// Throws std::invalid_argument when the words do not fit the operation's arguments.
  std::function<void(Words)> run;

  template <class Result, class... Args>
  static Command Make(std::string label, std::function<Result(Args...)> operation) {
    return {std::move(label), [operation](Words words) {
              ExpectCount(words, sizeof...(Args));
              [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
                operation(Parse<std::decay_t<Args>>(words[kIndex])...);
              }(std::index_sequence_for<Args...>());
            }};
  }

 private:
  static void ExpectCount(Words words, size_t count);
  static double ParseNumber(const std::string& word, bool whole);

  template <class T>
  static T Parse(const std::string& word) {
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(ParseNumber(word, false));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<T>(static_cast<int>(ParseNumber(word, true)));
    } else {
      return word;
    }
  }
};

}  // namespace vorn
