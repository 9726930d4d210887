#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/records/pet.h"
#include "core/singleton.h"
#include "economy/keepers.h"
#include "platform/scene/templates.h"

namespace vorn {

class AIVornPet;
class NavMeshBaker;
class VornPet;

/// The user's pets in the scene: the records of the personal pet (a dog or a cat that lives on the back end) and the
/// world pet made from a pet item. It summons, moves and removes both, feeds the personal pet and pays its walks.
/// In the city both are copies for the whole room, and a user has one of the two out at a time; elsewhere they are
/// local, and both may be out.
class PetManager : public Manager<PetManager>, public PetKeeper {
 public:
  using PetType = vorn::PetType;
  static constexpr const char* kPetPath = "Pet/";
  static constexpr float kEffectSeconds = 1;

  /// The personal pet now in the scene; it sets itself here when it starts.
  Ref<AIVornPet> vornAIPet;
  /// The user's records by kind; of several of one kind the last of the reply.
  std::map<PetType, VornAIPetData> petData;
  /// The city's: keeps a walkable surface round the personal pet.
  Ref<NavMeshBaker> navMeshBaker;
  bool isPetDataLoaded = false;
  Signal<> OnPetDataLoaded;
  /// The personal pet's status has been set; carries the new one.
  Signal<int> OnPetDataUpdated;
  /// The personal world's pet has been placed once; never cleared.
  bool isPetActivated = false;
  std::vector<Ref<VornPet>> AllUsersPet;
  /// The user's world pet; it counts as absent once removed.
  Ref<VornPet> LoginUsersPet;
  /// The names of the pets that can be made, each from "Pet/" + name. No name may contain another.
  std::vector<std::string> Customs;
  /// The animal of each personal pet's template, by resource path; the templates say so when they are registered.
  static inline std::map<std::string, PetType, std::less<>> aiPetKinds;
  /// Where the personal pets stand in the shop's preview; a world pet carries its own placement.
  ShopPlacement personalShopPlacement;
  /// Shown for a second where a pet appears.
  Template SpawnEffect;
  std::map<std::string, std::vector<Ref<VornPet>>> PetListbyUser;
  /// The last summoning point.
  Vec3 SpawnVector{0};

  void LoadPetData();
  void MakePet(const std::string& name, int32_t productCode) override;
  void LoadPet(const std::string& path, const std::string& itemName);
  void DestroyPet();
  void ReSpwanPet();
  void MakeAIPet(const std::string& name, int32_t productCode) override;
  void LoadAIPet(const std::string& path, const std::string& itemName, int32_t productCode);
  void DestroyAIPet();
  void DisableAIPet();
  void ReSpwanAIPet();
  void WarpMyWorldPet();
  /// Places the user's active pet at a spawn point of the personal world's theme, once a scene.
  void InitilizeMyWorldPet();
  /// Creates the record of a dog or a cat; `created` runs once the back end has answered with it.
  void CreatePetData(PetType type, const std::string& name, Callback<> created);
  void UsePetFood(PetKeeper::PetType type, Callback<bool> fed) override;
  void UsePetFood(PetType type, Callback<bool> fed);
  void PlayPicnic();
  void PicnicReward();
  /// Lists, under the user's name, the world pets of AllUsersPet that the user owns, in order. False, logged, when the
  /// name is listed already.
  bool RegisterPet(const std::string& userName);

  /// Prints a line for each pet in the scene: its kind, name, place, whether it is the user's, where it is on the
  /// screen in fractions from the bottom left, as a script's drag takes them, and its state.
  void List() const;
  /// The status the back end holds for that kind, from which each summon's decay is counted.
  int32_t StoredStatus(PetType type) const;
  /// Gives the records as the back end's reply would.
  void TakeRecords(const VornPetData& records);

  ShopPlacement GetShopPlacement(Object& pet) const override;
  void SwitchOffForPreview(Object& pet) const override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  /// "Pet/" + the first of Customs that `name` contains; empty, logged, when none does.
  std::string TemplatePath(const std::string& name) const;
  static std::string ItemName(int32_t productCode);
  /// The player's position plus a random whole step from `low` up to, not including, `high` on x and z, and `up`.
  static Vec3 BesidePlayer(int low, int high, float up);
  void ShowSpawn(const std::string& itemName);
  /// Sets the status of the kind's record here and on the back end, and tells the pet.
  void StoreStatus(PetType type, int32_t status);
  void RemoveOwned(Object& pet);

  std::map<PetType, int32_t> storedStatus;
};

}  // namespace vorn
