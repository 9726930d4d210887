#include "backend/api_call.h"
#include "backend/reply.h"
#include "backend/server_manager.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

SpritePtr DecodeSprite(ByteSpan bytes) {
  std::optional<Image> image = Image::Decode(bytes);
  return image ? Sprite::Make(std::move(*image)) : nullptr;
}

}  // namespace

void ServerManager::DownloadSpriteFromUrl(Text url, Callback<SpritePtr> sprite) {
  Send(ApiCall::Get(std::string(url)), [=](const HttpResponse& response) {
    if (sprite) sprite(response.Ok() ? DecodeSprite(response.body) : nullptr);
  });
}

void ServerManager::DownloadSpriteFromInternal(Text path, Callback<SpritePtr> data, Maybe<Bytes> fileData) {
  Send({HttpRequest::LocalFile(fmt::format("file://{}", path))}, [=](HttpResponse& response) {
    const SpritePtr sprite = reply::Succeeded(response) ? DecodeSprite(response.body) : nullptr;
    if (response.Ok() && !sprite) Log::Warning("The file is no PNG or JPG picture");
    data(sprite);
    fileData(sprite ? std::optional(std::move(response.body)) : std::nullopt);
  });
}

}  // namespace vorn
