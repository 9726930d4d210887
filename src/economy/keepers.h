#pragma once

#include <string>

#include "platform/scene/callback.h"
#include "platform/scene/object.h"

namespace vorn {

struct ItemInfomation;

/// What the shop and the items ask of whoever keeps the player's pets. The living world registers one when its
/// managers start; while none is registered, the shop and the inventory show no pets.
class PetKeeper {
 public:
  enum class PetType { Dog = 1, Cat = 2 };
  /// Where a pet model stands in the shop's preview, beside the avatar.
  struct ShopPlacement {
    Vec3 position;
    float angle = 0;  ///< Degrees of yaw.
    float scale = 1;
  };

  static inline PetKeeper* registered = nullptr;

  /// The personal pet, which talks.
  virtual void MakeAIPet(const std::string& name, int32_t productCode) = 0;
  virtual void MakePet(const std::string& name, int32_t productCode) = 0;
  /// Feeds the pet of that kind that is out; calls back whether it ate.
  virtual void UsePetFood(PetType type, Callback<bool> fed) = 0;
  /// Of a model made from "Pet/" + name.
  virtual ShopPlacement GetShopPlacement(Object& pet) const = 0;
  /// Leaves a model that neither collides nor moves by itself.
  virtual void SwitchOffForPreview(Object& pet) const = 0;

 protected:
  ~PetKeeper() = default;
};

/// What the items ask of whoever keeps the user's own vehicle. Registered like the PetKeeper.
class VehicleKeeper {
 public:
  static inline VehicleKeeper* registered = nullptr;

  /// Summons the vehicle made from the template of that name; false when nothing was summoned.
  virtual bool MakeVehicle(const std::string& name, const ItemInfomation& infomation) = 0;
  /// False while the vehicle's key panel is open.
  virtual bool AnymoreOpen() const = 0;

 protected:
  ~VehicleKeeper() = default;
};

}  // namespace vorn
