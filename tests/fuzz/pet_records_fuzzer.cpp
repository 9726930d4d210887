#include "living/pets/pet_rules.h"
#include "platform/json/json.h"

using namespace vorn;

// The user's pet records as the back end could send them, through the load that sorts them by kind and the decay that
// a summon counts from their dates.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  VornPetData records;
  try {
    records = ParseJson<VornPetData>({reinterpret_cast<const char*>(bytes), size}, JsonKeys::IgnoreCase);
  } catch (const JsonError&) {
    return 0;
  }
  const std::map<PetType, VornAIPetData> kinds = pet_rules::ByKind(records.result);
  for (const auto& [kind, record] : kinds) {
    if (record.PetType() != kind) std::abort();
    // The last record of its kind wins.
    const auto last = std::ranges::find_if(records.result.rbegin(), records.result.rend(),
                                           [&](const VornAIPetData& it) { return it.PetType() == kind; });
    if (last == records.result.rend() || last->_id != record._id || last->status != record.status) std::abort();
  }
  const Calendar::Moment now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
  for (const VornAIPetData& record : records.result) {
    const int64_t hours = pet_rules::WholeHoursSince(record.lastStatusUpdatedAt, now);
    if (hours < 0) std::abort();
    const int32_t decayed = pet_rules::Decayed(record.status, hours);
    if (decayed > std::max(record.status, 0) || decayed < std::min(record.status, 0)) std::abort();
    if (hours >= 2 && decayed < 0) std::abort();
    const int32_t raised = pet_rules::Raised(decayed);
    if (raised < 0 || raised > pet_rules::kMaxStatus) std::abort();
    // A name is as good a chat line as any.
    (void)pet_rules::MatchCommand(record.name, record.name);
    (void)pet_rules::AsksSmile(record.name);
    (void)record.Path();
  }
  return 0;
}
