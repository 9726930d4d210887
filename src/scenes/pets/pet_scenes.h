#pragma once

#include "platform/scene/object.h"

namespace vorn {

class PetManager;
class UIManager;

/// The pets' templates under "Pet/", their summoning effect, their mood pictures under "Icons/Pet/" and their windows.
void RegisterPetTemplates();
/// The names of the pets that can be summoned, for PetManager::Customs.
std::vector<std::string> PetTemplateNames();
/// The scene's PetManager, its windows on the UI manager, and what it listens to. In the city it also keeps a
/// walkable surface round the personal pet.
PetManager& BuildPetManager(UIManager& ui, bool withCityBaker);

}  // namespace vorn
