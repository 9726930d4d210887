#include "scenes/catalogue.h"

#include "platform/scene/scenes.h"

namespace vorn {

void RegisterCatalogue() {}

}  // namespace vorn
