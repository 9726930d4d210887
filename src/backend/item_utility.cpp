#include "backend/item_utility.h"

#include "backend/server_manager.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace vorn {
namespace {

std::string_view PathOf(int32_t productCode) {
  const auto found = ItemUtility::thumbnailsPath.find(productCode);
  return found == ItemUtility::thumbnailsPath.end() ? std::string_view() : found->second;
}

}  // namespace

void ItemUtility::SetItemThumbNailData(std::span<const VornProductClient> thumbnailPath) {
  for (const VornProductClient& product : thumbnailPath)
    thumbnailsPath.try_emplace(product.productCode, product.resourcesPath);
}

void ItemUtility::SetItemThumbNailData() {
  ServerManager::Inst()->ItemThumbNailPathDownload(
      {Forever(), [](const auto& products) { SetItemThumbNailData(products); }});
}

std::string ItemUtility::Getfilename(int32_t productCode) {
  const std::string_view path = PathOf(productCode);
  return std::string(path.substr(path.rfind('/') + 1));
}

TexturePtr ItemUtility::LoadThumbnail(int32_t productCode) {
  if (!thumbnailsPath.contains(productCode)) return nullptr;
  Log::Info("{}", PathOf(productCode));
  const SpritePtr sprite = LoadThumbnailSprite(productCode);
  return sprite ? sprite->texture : Resources<Texture>::Load(PathOf(productCode));
}

SpritePtr ItemUtility::LoadThumbnailSprite(int32_t productCode) { return Resources<Sprite>::Load(PathOf(productCode)); }

void ItemUtility::thumbnailsPathes() {
  for (const auto& [code, path] : thumbnailsPath) {
    Log::Info("{}", code);
    Log::Info("{}", path);
  }
}

}  // namespace vorn
