#pragma once

#include <array>
#include <string>
#include <vector>

namespace vorn {

/// Masks rude words in the lines that the local player sends.
class WordFilter {
 public:
  static constexpr std::string_view kMask = "****";

  /// `lists` has a line of blank-separated words for each of the nine lists; "#" starts a line of comment.
  explicit WordFilter(std::string_view lists);
  /// With the game's own words.
  static const WordFilter& Shipped();

  /// Masks every occurrence of the first listed word that the line holds in small letters, and no other word.
  void Mask(std::string& line) const;

  /// In lower case.
  std::array<std::vector<std::string>, 9> exhibits;
};

}  // namespace vorn
