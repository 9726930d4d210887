#pragma once

#include <array>
#include "platform/json/record.h"
#include "platform/scene/signal.h"
#include "platform/storage/bytes.h"

namespace vorn {

/// The body types. Those after `eCnt` are costumes in one piece, with no parts to choose.
enum class CharacterTypes : int32_t {
  eManA,
  eManB,
  eManC,
  eManD,
  eManE,
  eWomanA,
  eWomanB,
  eCnt,
  eOneBodyJ,
  eOneBodyY,
  eOneBodySummerJ,
  eOneBodySummerY,
  eOneBodyVacationJ,
  eOneBodyVacationY,
  eOneBodyFallJ,
  eOneBodyFallY,
  eOneBodyWinterJ,
  eOneBodyWinterY,
  eOneBodyHanbokJ,
  eOneBodyHanbokY,
  eOneBodySchoolJ,
  eOneBodySchoolY,
  eOneBodyKingJ,
  eOneBodyKingY,
};
inline constexpr int kCharacterTypeCount = static_cast<int>(CharacterTypes::eOneBodyKingY) + 1;

constexpr bool IsOneBody(CharacterTypes type) { return type > CharacterTypes::eCnt; }
/// The enumerator's name, which resource paths are made of; for an unknown type, its number.
std::string NameOf(CharacterTypes type);

/// Raised when the local avatar gets another body type.
inline Signal<CharacterTypes> OnCharacterChange;

/// The slots of a body that is made of parts.
enum class Parts : int32_t { eHair, eHead, eChest, ePants, eShoes, eCnt };
inline constexpr int kPartCount = static_cast<int>(Parts::eCnt);

/// The piece chosen for one slot.
struct CustomizerConfiguration {
  int32_t partIdx = 0;      ///< A Parts number.
  int32_t partDetails = 0;  ///< Negative leaves the slot as it is.
  JSON_FIELDS(partIdx, partDetails)

  bool operator==(const CustomizerConfiguration&) const = default;
};

/// A look as players send it to each other.
struct UserAvatarPacket {
  int32_t charType = 0;  ///< A CharacterTypes number.
  std::array<CustomizerConfiguration, kPartCount> customCfg;

  bool operator==(const UserAvatarPacket&) const = default;
};

/// A look as the back end keeps it. A downloaded one may hold any number of pairs, and any numbers in them.
struct UserAvatarData {
  /// The body of a user who has no record.
  static constexpr int32_t kDefaultCharType = static_cast<int32_t>(CharacterTypes::eOneBodyJ);

  int32_t charType = 0;  ///< A CharacterTypes number.
  std::vector<CustomizerConfiguration> customCfg = std::vector<CustomizerConfiguration>(kPartCount);
  JSON_FIELDS(charType, customCfg)

  /// With the first five pairs; missing ones are zero.
  UserAvatarPacket GetAvatarPacket() const;
  /// 32-bit numbers with no count. Use a little-endian writer.
  void SerializeAvatarData(ByteWriter& writer) const;
  /// Reads as many pairs as `customCfg` already holds.
  void DeserializeAvatarData(ByteReader& reader);
  bool operator==(const UserAvatarData&) const = default;
};

/// Whether one look may stand in for another: any may. To ask whether they are the same, use `==`.
inline bool CompareAvatarConfig(const UserAvatarData&, const UserAvatarData&) { return true; }

/// Whether one piece of one body type may be chosen.
struct UserUsableAvatar {
  CharacterTypes types{};
  Parts parts{};
  bool usable = false;
  int32_t idx = 0;
  JSON_FIELDS(types, parts, usable, idx)
};

struct UserUsableAvatars {
  std::string userId;
  std::vector<UserUsableAvatar> avatars;
  JSON_FIELDS(userId, avatars)
};

}  // namespace vorn
