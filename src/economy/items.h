#pragma once

#include <memory>

#include "economy/product_value.h"
#include "platform/math/math.h"
#include "platform/render/assets.h"

namespace vorn {

/// The data of one owned item.
struct ItemInfomation {
  std::string itemName;  ///< The Korean name, whatever the language.
  int32_t itemCount = 0;
  ItemType itemType = ItemType::unknown;
  int32_t itemValue = 0;  ///< The price: 0 free, -1 limited, -2 not for sale.
  std::string itemDescription;
  int32_t productCode = 0;

  ItemInfomation() = default;
  /// With one unit, from either record of a product.
  template <class Product>
  ItemInfomation(const Product& product, int32_t code)
      : itemName(product.name),
        itemCount(1),
        itemType(ItemTypeNamed(product.type)),
        itemValue(product.vornCoin),
        itemDescription(product.description),
        productCode(code) {}
};

/// One owned product, of the kind its type names. Only the inventory makes items; a shop tile reads an avatar
/// product through one.
class VornItem : public std::enable_shared_from_this<VornItem> {
 public:
  virtual ~VornItem() = default;

  /// Null, with a log line, for a type that has no kind or a value that makes no item.
  static std::shared_ptr<VornItem> Make(const VornProductClient& product);

  vorn::ItemType ItemType() const { return infomation.itemType; }
  const std::string& ItemName() const { return infomation.itemName; }
  virtual void UseItem() = 0;
  /// False, with nothing changed, when the record makes no item of this kind.
  virtual bool SetIteminfo(const VornProduct& product);
  const vorn::ItemInfomation& ItemInfomation() const { return infomation; }
  /// Made when first asked for.
  const SpritePtr& ItemThumbnail() const;
  void SetThumbNail(int32_t productCode);
  /// Run by the inventory right after adding the item: packs and the bundle open themselves here.
  virtual bool CheckDirectItem() { return false; }

  /// For the inventory, which counts units.
  void SetCount(int32_t count) { infomation.itemCount = count; }
  /// The product's place in the catalogue, kept by the inventory for its ordering.
  int32_t orderKey = 0;

 protected:
  VornItem() = default;
  /// Reads the kind's own fields; false when it makes no item.
  virtual bool Read(const ProductValue&) { return true; }
  void Fill(vorn::ItemInfomation read);
  /// The catalogue's display name of this item's product, in the current language.
  std::string DisplayName() const;

  vorn::ItemInfomation infomation;
  mutable SpritePtr ItemThumbNail;

  friend std::shared_ptr<VornItem> MakeItem(const VornProductClient&, const ProductValue&);
};

using ItemPtr = std::shared_ptr<VornItem>;

class VornAvatarItem : public VornItem {
 public:
  CharacterTypes characterTypes = CharacterTypes::eCnt;
  Parts AvatarParts = Parts::eCnt;
  void UseItem() override;

 protected:
  bool Read(const ProductValue& value) override;
};

class VornOriginAvatarItem : public VornItem {
 public:
  CharacterTypes characterTypes = CharacterTypes::eCnt;
  void UseItem() override;

 protected:
  bool Read(const ProductValue& value) override;
};

class VornBag : public VornItem {
 public:
  void UseItem() override;
};

class VornCoupon : public VornItem {
 public:
  enum class CouponType { current, megaphone, shot };
  void UseItem() override {}
};

/// Owned dances are read by the gesture menu; using one does nothing.
class VornDanceItem : public VornItem {
 public:
  void UseItem() override {}
};

class VornEventItem : public VornItem {
 public:
  /// The looping effects by their Korean names, with where each sits on the player.
  struct LoopingEffect {
    const char* name;
    Vec3 offset;
  };
  static constexpr std::array<LoopingEffect, 6> kLoopingEffects = {{{"하트뿅뿅", {0, 0.5f, -0.5f}},
                                                                    {"스타뿅뿅", {0, 0.5f, -0.5f}},
                                                                    {"반짝반짝", {0, 1, 0}},
                                                                    {"버블버블", {0, 1.5f, 0}},
                                                                    {"빙글뱅글", {0, 1, 0}},
                                                                    {"러브러브", {0, 1, 0}}}};
  static constexpr float kTimedSeconds = 180;

  void UseItem() override;
  bool CheckDirectItem() override;
  void RegisterItemEffect();
  static void DisplayEfxItemUseAlert(const std::string& itemName, bool play);
  /// The name with its Korean object particle, "을" or "를".
  static std::string LastLetterCheck(const std::string& name);
  void DailyQuestUpdate() const;
};

class VornEventShopItem : public VornEventItem {};

class VornPetFoodItem : public VornItem {
 public:
  void UseItem() override;
  bool CheckDirectItem() override;
};

class VornPetItem : public VornItem {
 public:
  void UseItem() override;
};

class VornVehicleItem : public VornItem {
 public:
  void UseItem() override;
  void MakeVehicle(const std::string& name, const vorn::ItemInfomation& infomation) const;
};

/// Whether the local avatar rides its own vehicle; a bus does not count.
bool IsRidingOwnVehicle();

}  // namespace vorn
