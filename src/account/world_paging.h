#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "backend/records/my_world.h"

namespace vorn {

class Label;

/// The paging of one tab of the world browser, without any screen: which page it asks for, when it waits, and which
/// worlds of a reply become cards. A tab shows each world once, however often a page comes back.
struct WorldPaging {
  /// Worlds asked for per page.
  static constexpr int32_t kPageSize = 8;
  /// How much content (layout units) may remain below the top of the view before the next page is asked for.
  static constexpr float kLookAhead = 2928;

  /// The highest page asked for; pages count from 1, 0 means none yet.
  int32_t maxpage = 0;
  /// Cards added to the tab.
  int32_t currentCount = 0;
  /// The request for the current page has been made.
  bool updated = false;
  /// A request waits for its reply.
  bool onDownloading = false;

  /// Marks the current page as asked for and returns it, or nothing when it has been asked for already.
  std::optional<int32_t> Request();

  /// What a reply brings to the tab.
  struct Outcome {
    /// Indices into the reply's `data` of the worlds that become cards, in order.
    std::vector<size_t> added;
    /// Ask for the same page again: the tab still holds fewer cards than the page promised.
    bool askAgain = false;
  };
  /// Takes a page's reply; nothing for a failed request. `maxCount` is the browser's total, shared by the tabs, and
  /// becomes the reply's `total`. A reply that adds no card never asks again, so a page that keeps coming back with
  /// worlds already shown does not loop.
  Outcome Receive(const MyWorldAllData* reply, int32_t& maxCount);

  /// Whether the scroll position asks for the next page: `scrolled` is how far the content has moved up, `height`
  /// its height.
  bool WantsNextPage(float scrolled, float height, int32_t maxCount) const;
  /// Moves to the next page, to be asked for with `Request`.
  void Advance();

 private:
  std::unordered_set<std::string> shown;
};

/// The longest prefix of `text`, in code points, that `fits` accepts with "..." after it; `text` itself when it fits
/// whole, and "..." when nothing does. `fits` is asked about O(log n) texts: a longer prefix is never narrower.
std::string ClampToFit(std::string_view text, const std::function<bool(std::string_view)>& fits);
/// Shortens the label's text with "..." until it fits its rectangle's width on one line; a text that fits stays.
void ClampText(Label& label);

}  // namespace vorn
