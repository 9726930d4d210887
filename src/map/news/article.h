#pragma once

#include <array>

#include "platform/storage/bytes.h"
#include "platform/widgets/graphic.h"

namespace vorn {

class VornVoxelObject;

/// The newspaper's card about one building. Its sentence exists in Korean only.
class Article : public Component {
 public:
  static constexpr std::array<std::string_view, 7> conjunctions = {
      "대담하고 멋진", "러블리한", "아방가르드한", "예술적인", "건축공학적인", "사람냄새가 나는", "취향이 확고한"};

  Ref<Picture> articleImage;
  /// The picture gets it when the thumbnail has arrived.
  Graphic::Stroke outline;
  Ref<Label> mainText;
  /// Shows the building's name.
  Ref<Label> Price;
  Ref<Label> address;

  void SetArticle(VornVoxelObject& building);

 private:
  void ShowThumbnail(const std::optional<Bytes>& file);
};

}  // namespace vorn
