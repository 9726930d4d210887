#include "backend/records/pet.h"

#include "core/build_settings.h"

namespace vorn {

PetType VornAIPetData::PetType() const {
  if (productId.empty()) return PetType::None;
  if (productId == buildSettings.dogProductId) return PetType::Dog;
  return productId == buildSettings.catProductId ? PetType::Cat : PetType::None;
}

std::string VornAIPetData::Path() const {
  constexpr const char* kTemplates[] = {"", "VornPetTypeA", "VornPetTypeB"};
  return kTemplates[static_cast<int>(PetType())];
}

}  // namespace vorn
