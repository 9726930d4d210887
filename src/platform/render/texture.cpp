#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include "platform/render/graphics.h"

namespace vorn {
namespace {

/// The alpha of a region, row after row.
std::vector<uint8_t> AlphaOf(const Image& image, Vec2i corner, Vec2i size) {
  std::vector<uint8_t> alpha;
  alpha.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    for (int x = corner.x; x < corner.x + size.x; ++x) alpha.push_back(image.At(x, y).a);
  }
  return alpha;
}

}  // namespace

TexturePtr Texture::Make(Image image, TextureOptions options) {
  TexturePtr texture(new Texture);
  texture->options = options;
  texture->SetImage(std::move(image));
  return texture;
}

TexturePtr Texture::MakeTarget(Vec2i size, bool smooth) {
  TexturePtr texture(new Texture);
  texture->target = std::make_unique<gpu::Target>();
  texture->target->Configure(smooth ? gpu::Target::Kind::SmoothScene : gpu::Target::Kind::Scene, size);
  return texture;
}

Vec2i Texture::Size() const { return target ? target->Size() : image.Size(); }

void Texture::SetImage(Image replacement) {
  target.reset();
  image = std::move(replacement);
  changed = Rect::FromCorners({}, image.Size());
}

void Texture::SetRegion(Vec2i corner, const Image& patch) {
  if (patch.Empty()) return;
  const Vec2i end = corner + patch.Size();
  if (corner.x < 0 || corner.y < 0 || end.x > image.Width() || end.y > image.Height()) {
    throw std::out_of_range("A patch lies outside its texture");
  }
  for (int y = 0; y < patch.Height(); ++y) {
    std::ranges::copy(patch.Pixels().subspan(static_cast<size_t>(y) * patch.Width(), patch.Width()),
                      &image.At(corner.x, corner.y + y));
  }
  changed = changed ? Rect::FromCorners(glm::min(changed->Min(), Vec2(corner)), glm::max(changed->Max(), Vec2(end)))
                    : Rect::FromCorners(corner, end);
}

Image Texture::ReadPixels() const {
  if (!target) return image;
  Graphics::FinishPictures();
  return target->Read();
}

void Texture::Bind(int slot) {
  if (target) return target->BindAsTexture(slot);
  const gpu::DriverCall call;
  if (!handle) uploadedSize = {};
  glActiveTexture(GL_TEXTURE0 + slot);
  glBindTexture(GL_TEXTURE_2D, handle.Id());
  if (!image.Empty() && (changed || uploadedSize != image.Size())) Upload();
}

void Texture::Upload() {
  const bool alphaOnly = options.alphaOnly;
  if (alphaOnly) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (std::exchange(uploadedSize, image.Size()) != image.Size()) {
    if (alphaOnly) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.Width(), image.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                   AlphaOf(image, {}, image.Size()).data());
      for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
      }
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.Pixels().data());
    }
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  } else if (alphaOnly) {
    const Vec2i corner = changed->Min(), size = changed->Size();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    AlphaOf(image, corner, size).data());
  } else {
    const Vec2i corner = changed->Min(), size = changed->Size();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.At(corner.x, corner.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  if (alphaOnly) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  changed.reset();
}

SpritePtr Sprite::Make(TexturePtr texture) {
  const Rect whole = Rect::FromCorners({}, texture ? texture->Size() : Vec2i());
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .rect = whole});
}

SpritePtr Sprite::Make(Image image, TextureOptions options) { return Make(Texture::Make(std::move(image), options)); }

}  // namespace vorn
