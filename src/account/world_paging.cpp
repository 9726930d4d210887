#include "account/world_paging.h"

#include "platform/storage/utf8.h"
#include "platform/widgets/graphic.h"

namespace vorn {

std::optional<int32_t> WorldPaging::Request() {
  if (updated) return std::nullopt;
  updated = true;
  onDownloading = true;
  return maxpage;
}

WorldPaging::Outcome WorldPaging::Receive(const MyWorldAllData* reply, int32_t& maxCount) {
  onDownloading = false;
  Outcome outcome;
  if (!reply) return outcome;
  maxCount = reply->total;
  for (size_t i = 0; i < reply->data.size(); ++i) {
    if (shown.insert(reply->data[i]._id).second) outcome.added.push_back(i);
  }
  currentCount += static_cast<int32_t>(outcome.added.size());
  const int64_t promised = int64_t{maxpage} * kPageSize;
  if (!outcome.added.empty() && currentCount < maxCount && currentCount < promised) {
    updated = false;
    outcome.askAgain = true;
  }
  return outcome;
}

bool WorldPaging::WantsNextPage(float scrolled, float height, int32_t maxCount) const {
  return scrolled >= height - kLookAhead && !onDownloading && int64_t{kPageSize} * maxpage < maxCount;
}

void WorldPaging::Advance() {
  updated = false;
  ++maxpage;
}

std::string ClampToFit(std::string_view text, const std::function<bool(std::string_view)>& fits) {
  if (fits(text)) return std::string(text);
  const auto withEllipsis = [&](size_t count) { return std::string(Utf8::Prefix(text, count)) + "..."; };
  // The largest count that fits lies in [low, high); low = 0 stands for "..." alone, the answer when nothing fits.
  size_t low = 0, high = Utf8::Length(text) + 1;
  while (high - low > 1) {
    const size_t middle = low + (high - low) / 2;
    if (fits(withEllipsis(middle))) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return withEllipsis(low);
}

void ClampText(Label& label) {
  const float width = label.rect.Size().x;
  const std::string whole = label.text;
  label.text = ClampToFit(whole, [&](std::string_view text) {
    label.text = text;
    return label.PreferredSize().x <= width;
  });
}

}  // namespace vorn
