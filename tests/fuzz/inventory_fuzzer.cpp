#include "economy/vorn_inventory.h"
#include "platform/storage/utf8.h"

using namespace vorn;

/// The input is a catalogue, one product a line, then a zero byte and the owned properties as the back end sends them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  std::vector<VornProductClient> catalogue;
  for (const std::string_view line : Split(input.substr(0, split), '\n')) {
    try {
      catalogue.push_back(ParseJson<VornProductClient>(line));
    } catch (const JsonError&) {
    }
  }
  VornProductPropertys properties;
  try {
    properties = ParseJson<VornProductPropertys>(input.substr(split + 1));
  } catch (const JsonError&) {
    return 0;
  }
  Object& holder = Object::Create("Inventory");
  VornInventory& inventory = holder.Add<VornInventory>();
  inventory.TakeCatalogue(catalogue);
  inventory.TakeProperties(properties);
  if (!inventory.initialized || inventory.ItemCount() > properties.data.size()) std::abort();
  for (int type = 0; type <= static_cast<int>(ItemType::petHouse); ++type) {
    int previous = 0;
    for (const ItemPtr& item : inventory.GetItemList(static_cast<ItemType>(type))) {
      // Loading never stacks, so every list is in catalogue order.
      if (item->orderKey < previous || item->orderKey <= 0) std::abort();
      previous = item->orderKey;
    }
  }
  holder.DestroyNow();
  return 0;
}
