/*
 * Fills one building's card in two stages. The name, address and sentence are written at once,
 * while the picture waits for the thumbnail that the server request hands to ShowThumbnail.
 */
#include "map/news/article.h"

#include <fmt/format.h>

#include "backend/server_manager.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "platform/math/random.h"
#include "platform/render/texture.h"
#include "voxel/voxel_object.h"

namespace vorn {

void Article::SetArticle(VornVoxelObject& building) {
  const VornVoxelObjectData& record = building.GetVoxelObjectData();
  ServerManager::Inst()->DownloadVoxelObjectThumbnail(record.ThumbnailUrl(), {*this, &Article::ShowThumbnail});
  Price->text = record.name;
  if (const VornZoneData* zone = MapLoader::Inst()->ZoneData()) {
    // Without zone data the label keeps the text it had, and the sentence below quotes that.
    address->text =
        MapUtility::MakeUIAddressbyIndex(MapUtility::GetTileIndexByPosition(building.object.Position()), *zone);
  }
  // The upper bound is exclusive, so the size itself is never drawn as an index.
  const std::string_view praise = conjunctions[Random().Range(0, static_cast<int>(conjunctions.size()))];
  // The name and address are read back from the labels, so both must be set before this.
  mainText->text =
      fmt::format("오늘의 건물인 {0}은 {1} 건물입니다. 해당건물은 {2}로 가시면 도시 내부에서도 구경이 가능합니다.",
                  Price->text, praise, address->text);
}

void Article::ShowThumbnail(const std::optional<Bytes>& file) {
  std::optional<Image> thumbnail = file ? Image::Decode(*file) : std::nullopt;
  // A missing file and one that cannot be decoded end alike: picture, colour and outline stay as
  // they were.
  if (!thumbnail) return;
  articleImage->sprite = Sprite::Make(std::move(*thumbnail));
  articleImage->color = kWhite;
  articleImage->outline = outline;
}

}  // namespace vorn
