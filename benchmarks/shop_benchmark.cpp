/*
 * Measures two costs of the inventory: turning the catalogue and ownership replies into its item
 * list, and refilling the window's slots. InventoryLoad parses generated texts of 1000 products
 * and 1000 properties into a new VornInventory in each iteration. CategoryRebuild fills one
 * inventory and one window beforehand and repeats only the category update. In both, the catalogue
 * is handed over before the properties that refer to its product ids.
 */
#include <benchmark/benchmark.h>

#include "backend/reply.h"
#include "economy/inventory_window.h"
#include "economy/vorn_inventory.h"
#include "platform/device/screen.h"
#include "platform/scene/runtime.h"
#include "platform/storage/utf8.h"
#include "scenes/catalogue.h"
#include "scenes/kit/kit.h"

namespace vorn {
namespace {

constexpr int kProducts = 1000, kProperties = 1000;

/// A catalogue of every kind, with its values' shapes, as the static-files host sends it.
std::string Catalogue() {
  const char* kinds[] = {"avatar", "originAvatar", "pet", "petItem", "eventItem", "vehicle", "bag", "dance"};
  std::string file;
  // Codes start at 1 and the kind is the remainder by 8, so code 1 is an "originAvatar", code 8 an
  // "avatar", and each kind gets 125 products.
  for (int code = 1; code <= kProducts; ++code) {
    const std::string kind = kinds[code % std::size(kinds)];
    // The value's shape depends on the kind: a pair within a pair for the two avatar kinds, a
    // plain string for the rest. Doubled braces are fmt's escape for a single one.
    const std::string value =
        kind == "avatar" ? fmt::format(R"({{"Key":{},"Value":{{"Key":"ManAHair_A","Value":{{"Key":0,"Value":{}}}}}}})",
                                       code, code % 6)
        : kind == "originAvatar" ? fmt::format(R"({{"Key":{},"Value":{{"Key":"VornMan","Value":8}}}})", code)
                                 : fmt::format(R"({{"Key":{},"Value":"thing"}})", code);
    // One JSON object a line, not an array, so the reader has to split the text at newlines. The
    // id is padded to twelve digits and must match the form that Properties writes.
    file += fmt::format(
        R"({{"productId":"pr_{:012}","productCode":{},"type":"{}","name":"상품 {}","name_eng":"Product {}",)"
        R"("description":"설명","description_eng":"About it","value":{},"vornCoin":500,"activeHours":0,)"
        R"("resourcesPath":"ItemThumbnail/Avatar/ManAHair_A","allowStack":{},"latest":false,"hide":false}})"
        "\n",
        code, code, kind, code, code, value, code % 3 == 0);
  }
  return file;
}

std::string Properties() {
  std::string reply = R"({"data":[)";
  for (int i = 0; i < kProperties; ++i) {
    // 7919 shares no factor with 1000, so the products come in scattered order and each is owned
    // exactly once: i = 0 gives 1, i = 1 gives 920, i = 2 gives 839. Changing kProducts to a
    // multiple of 7919 would break this.
    reply += fmt::format(R"({}{{"_id":"pp_{}","userId":"me","productId":"pr_{:012}","transactionId":"t",)"
                         R"("startedAt":"2026-12-01T09:30:00.250Z","endedAt":"","count":{}}})",
                         i ? "," : "", i, (i * 7919) % kProducts + 1, 1 + i % 3);
  }
  return reply + "]}";
}

/// Both replies of the inventory's loading, from their texts to the sorted lists, as each runs in its frame.
void InventoryLoad(benchmark::State& state) {
  // Built once, outside the loop, so that writing the texts isn't timed.
  const std::string catalogue = Catalogue(), properties = Properties();
  size_t items = 0;
  for (auto _ : state) {
    Object& holder = Object::Create("Inventory");
    VornInventory& inventory = holder.Add<VornInventory>();
    std::vector<VornProductClient> products;
    for (const std::string_view line : Split(catalogue, '\n')) {
      // Skips blank pieces, such as one after the newline that ends the last product.
      if (!Trim(line).empty()) products.push_back(reply::Read<VornProductClient>(line, reply::kAnyCase));
    }
    inventory.TakeCatalogue(std::move(products));
    inventory.TakeProperties(reply::Read<VornProductPropertys>(properties));
    // Read while the inventory still exists, since its holder is destroyed a few lines down.
    items = inventory.ItemCount();
    // Removing the old inventory is left out of the time. The next iteration then starts with a
    // new one instead of adding to this one.
    state.PauseTiming();
    holder.DestroyNow();
    Runtime::Step(0);
    state.ResumeTiming();
  }
  state.counters["items"] = static_cast<double>(items);
  Runtime::Shutdown();
}
BENCHMARK(InventoryLoad)->Unit(benchmark::kMillisecond);

/// The inventory window showing a category of 200 items again, as it does after every change: slots from their
/// template, with pictures that have been made already.
void CategoryRebuild(benchmark::State& state) {
  constexpr int kItems = 200;
  Screen::Open(true);
  RegisterCatalogue();
  Object& canvas = CityCanvas("Canvas");
  auto& inventory = canvas.AddChild("Inventory").Add<VornInventory>();
  std::vector<VornProductClient> products;
  VornProductPropertys owned;
  for (int code = 1; code <= kItems; ++code) {
    products.push_back(ParseJson<VornProductClient>(fmt::format(
        R"({{"productId":"p{0}","productCode":{0},"type":"eventItem","name":"아이템 {0}","value":{{"Key":{0},"Value":"x"}},)"
        R"("resourcesPath":"ItemThumbnail/Event/potion-jump"}})",
        code)));
    // Item 7 is property "pp7" pointing to product "p7", so each of the 200 products is owned once
    // and fills the shown category.
    owned.data.push_back({._id = fmt::format("pp{}", code), .productId = fmt::format("p{}", code), .count = 1});
  }
  inventory.TakeCatalogue(products);
  inventory.TakeProperties(owned);
  auto& window = canvas.AddChild("Window").Add<InventoryViewController>();
  window.slotParent = Grid(window.object, {168, 200}, 6);
  window.inventorySlotButtonMobile = "Inventory/Slot";
  // The first fill and one frame run before the timing, so that one-time work doesn't count
  // towards the rebuilds.
  window.UpdateCategory(ItemType::eventItem);
  Runtime::Step(1.0f / 60);
  for (auto _ : state) window.UpdateCategory(ItemType::eventItem);
  // Shows whether the window really held the expected 200 slots, without which the time would mean
  // little.
  state.counters["slots"] = static_cast<double>(window.inventoryItems.size());
  Runtime::Shutdown();
  Screen::Close();
}
BENCHMARK(CategoryRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
