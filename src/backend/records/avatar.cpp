#include "backend/records/avatar.h"

namespace vorn {

std::string NameOf(CharacterTypes type) {
  static constexpr std::array<const char*, kCharacterTypeCount> kNames = {
      "eManA",
      "eManB",
      "eManC",
      "eManD",
      "eManE",
      "eWomanA",
      "eWomanB",
      "eCnt",
      "eOneBodyJ",
      "eOneBodyY",
      "eOneBodySummerJ",
      "eOneBodySummerY",
      "eOneBodyVacationJ",
      "eOneBodyVacationY",
      "eOneBodyFallJ",
      "eOneBodyFallY",
      "eOneBodyWinterJ",
      "eOneBodyWinterY",
      "eOneBodyHanbokJ",
      "eOneBodyHanbokY",
      "eOneBodySchoolJ",
      "eOneBodySchoolY",
      "eOneBodyKingJ",
      "eOneBodyKingY",
  };
  const int number = static_cast<int>(type);
  return number >= 0 && number < kCharacterTypeCount ? kNames[number] : std::to_string(number);
}

UserAvatarPacket UserAvatarData::GetAvatarPacket() const {
  UserAvatarPacket packet{.charType = charType};
  std::copy_n(customCfg.begin(), std::min(customCfg.size(), packet.customCfg.size()), packet.customCfg.begin());
  return packet;
}

void UserAvatarData::SerializeAvatarData(ByteWriter& writer) const {
  writer.Write<int32_t>(charType);
  for (const CustomizerConfiguration& pair : customCfg) {
    writer.Write<int32_t>(pair.partIdx);
    writer.Write<int32_t>(pair.partDetails);
  }
}

void UserAvatarData::DeserializeAvatarData(ByteReader& reader) {
  charType = reader.Read<int32_t>();
  for (CustomizerConfiguration& pair : customCfg) pair = {reader.Read<int32_t>(), reader.Read<int32_t>()};
}

}  // namespace vorn
