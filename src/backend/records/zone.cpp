#include "backend/records/zone.h"

#include "core/language.h"

namespace vorn {

std::string VornZoneData::GetDisplayName() const {
  static const Localized kKnownZones[] = {{"서울", "Seoul"}, {"명동", "Myeongdong"}, {"부산", "Busan"}};
  const auto known = std::ranges::find(kKnownZones, displayName, &Localized::ko);
  return known == std::end(kKnownZones) ? displayName : known->Get();
}

}  // namespace vorn
