/*
 * Holds pictures in memory and sends them to OpenGL ES when they are bound. The pixels live in a
 * full-colour image, an array of alphas or a render target, and the methods branch on which one is
 * in use. SetImage and SetRegion only note the touched rectangle in `changed`. Bind compares that
 * and the uploaded size with the present state, and calls Upload if anything is due, which then
 * clears the note.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include "platform/render/graphics.h"

namespace vorn {
namespace {

/// The alpha of a picture, row after row.
std::vector<uint8_t> AlphaOf(const Image& image) {
  std::vector<uint8_t> alpha(image.Pixels().size());
  std::ranges::transform(image.Pixels(), alpha.begin(), &Color32::a);
  return alpha;
}

}  // namespace

TexturePtr Texture::Make(Image image, TextureOptions options) {
  TexturePtr texture(new Texture);
  texture->options = options;
  texture->SetImage(std::move(image));
  return texture;
}

TexturePtr Texture::MakeAlpha(Vec2i size, TextureOptions options) {
  TexturePtr texture(new Texture);
  texture->options = options;
  texture->alphaOnly = true;
  // The casts come before the product, so a large size does not overflow an int.
  texture->alpha.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
  texture->alphaSize = size;
  texture->changed = Rect::FromCorners({}, size);
  return texture;
}

TexturePtr Texture::MakeTarget(Vec2i size, bool smooth) {
  TexturePtr texture(new Texture);
  texture->target = std::make_unique<gpu::Target>();
  texture->target->Configure(smooth ? gpu::Target::Kind::SmoothScene : gpu::Target::Kind::Scene, size);
  return texture;
}

Vec2i Texture::Size() const {
  if (target) return target->Size();
  return alphaOnly ? alphaSize : image.Size();
}

void Texture::SetImage(Image replacement) {
  // Giving a target an image turns it into an ordinary texture. This has to come before the call
  // to Size() below, which would otherwise answer with the target's size.
  target.reset();
  if (alphaOnly) {
    alpha = AlphaOf(replacement);
    alphaSize = replacement.Size();
  } else {
    image = std::move(replacement);
  }
  changed = Rect::FromCorners({}, Size());
}

void Texture::SetRegion(Vec2i corner, const Image& patch) {
  // An empty patch returns before the range check, so it does not throw even for a corner outside.
  if (patch.Empty()) return;
  const Vec2i end = corner + patch.Size(), size = Size();
  if (corner.x < 0 || corner.y < 0 || end.x > size.x || end.y > size.y) {
    throw std::out_of_range("A patch lies outside its texture");
  }
  for (int y = 0; y < patch.Height(); ++y) {
    const auto row = patch.Pixels().subspan(static_cast<size_t>(y) * patch.Width(), patch.Width());
    // In a texture 8 wide, row 1 of a patch at (2, 3) starts at 4 * 8 + 2 = 34.
    const size_t start = static_cast<size_t>(corner.y + y) * size.x + corner.x;
    if (alphaOnly) {
      std::ranges::transform(row, alpha.begin() + static_cast<ptrdiff_t>(start), &Color32::a);
    } else {
      std::ranges::copy(row, image.Pixels().begin() + static_cast<ptrdiff_t>(start));
    }
  }
  // Two patches before one upload merge into the box around both: (0, 0) to (2, 2) and (6, 6) to
  // (8, 8) send all of (0, 0) to (8, 8).
  changed = changed ? Rect::FromCorners(glm::min(changed->Min(), Vec2(corner)), glm::max(changed->Max(), Vec2(end)))
                    : Rect::FromCorners(corner, end);
}

Image Texture::ReadPixels() const {
  if (target) {
    Graphics::FinishPictures();
    return target->Read();
  }
  if (!alphaOnly) return image;
  Image picture(alphaSize.x, alphaSize.y);
  // White matches what the shaders sample from an alpha texture.
  std::ranges::transform(alpha, picture.Pixels().begin(), [](uint8_t a) { return Color32{255, 255, 255, a}; });
  return picture;
}

void Texture::Bind(int slot) {
  if (target) return target->BindAsTexture(slot);
  const gpu::DriverCall call;
  // An empty handle holds nothing of earlier uploads. Forgetting the size makes the whole picture
  // go up again, even when `changed` is empty.
  if (!handle) uploadedSize = {};
  glActiveTexture(GL_TEXTURE0 + slot);
  glBindTexture(GL_TEXTURE_2D, handle.Id());
  const Vec2i size = Size();
  if (size.x > 0 && size.y > 0 && (changed || uploadedSize != size)) Upload();
}

void Texture::Upload() {
  const Vec2i size = Size();
  // An alpha texture's rows are one byte a texel, so not padded to four.
  const GLenum format = alphaOnly ? GL_RED : GL_RGBA;
  const auto texels = [&](Vec2i at) -> const void* {
    const size_t start = static_cast<size_t>(at.y) * size.x + at.x;
    return alphaOnly ? static_cast<const void*>(&alpha[start]) : &image.Pixels()[start];
  };
  if (alphaOnly) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A new size needs new storage, so everything is sent and the sampling options are set with it.
  // An equal size keeps both and sends only the changed part.
  if (std::exchange(uploadedSize, size) != size) {
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                 texels({}));
    if (alphaOnly) {
      // Sampled as white with the alpha, so the shaders need not know.
      for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
      }
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  } else {
    // `changed` has a value here, because with equal sizes Bind calls this only when it does.
    const Vec2i corner = changed->Min(), part = changed->Size();
    // The part lies inside longer rows in memory, so the driver has to be told their full length.
    // It goes back to 0 afterwards, or later uploads would step wrongly.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, part.x, part.y, format, GL_UNSIGNED_BYTE, texels(corner));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  if (alphaOnly) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Smaller levels are made from the full one, so they are rebuilt after partial uploads too.
  if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  changed.reset();
}

SpritePtr Sprite::Make(TexturePtr texture) {
  // Measured before the texture is moved from below. A null texture gives an empty rectangle.
  const Rect whole = Rect::FromCorners({}, texture ? texture->Size() : Vec2i());
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .rect = whole});
}

SpritePtr Sprite::Make(Image image, TextureOptions options) { return Make(Texture::Make(std::move(image), options)); }

}  // namespace vorn
