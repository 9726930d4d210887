#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/render/assets.h"

namespace vorn {

enum class Shading {
  Lit,
  Unlit,
  Water,  ///< Lit, with moving ripples and glints.
  /// Unlit lines of a guide grid: the main texture repeats over the faces, and each face's border is drawn as a frame
  /// in `color`, about two pixels wide. The vertex colours carry a second texture set that tells where the border is:
  /// (1, 1, 0, 0), (1, 0, 1, 0), (0, 0, 1, 1) and (1, 0, 0, 1) at a quad's four corners in order.
  Grid,
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks. A change shows on everything that shares the material; see Renderer::OwnMaterial.
struct Material {
  static MaterialPtr Make(Material settings);
  /// Lit and opaque, in the mesh's own colours. Things that share a material are drawn together, so most should use
  /// this.
  static const MaterialPtr& Default();
  /// Unlit, two-sided and shared by all who ask for the same: for sprites and particles.
  static MaterialPtr Flat(const TexturePtr& texture, Blend blend);

  std::string name;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  /// Multiplies the texture and the vertex colours.
  Color color = kWhite;
  TexturePtr mainTexture;
  Vec2 uvScale{1};
  Vec2 uvOffset;
  /// Added after lighting, times `emissionTexture` if there is one.
  Color emission = kBlack;
  TexturePtr emissionTexture;
  /// For meshes that are being edited. Vertex colours then do not tint: each channel is the distance from one edge of
  /// a quad, which is drawn as selected unless its corners are white.
  bool editing = false;
  /// With `editing`, laid over the lit result as strongly as its alpha says.
  Color overrideColor = kClear;
  /// With `editing`, washed pale, for what shows but is not being worked on. Keyword "_DEACTIVE".
  bool faded = false;
  static constexpr Color kFadeColor = Color::Hex(0xC9D1E3, 0.55f);
  /// Draws a line of `outlineColor`, `outlineWidth` plus `lineSize` pixels wide, round every loose mesh that has this
  /// material, as an Outline does round an object. Keyword "_OUTLINE".
  bool outlined = false;
  Color outlineColor = Color::Hex(0x4C6FFF, 0.8f);
  float outlineWidth = 2;
  /// Lower is drawn first, among the opaque and among the blended.
  int drawOrder = 0;
  bool twoSided = false;
  bool depthTest = true;
  bool fogged = true;
  /// Pixels added to the width of an Outline round what has this material.
  float lineSize = 0;

  /// The fields above by property name: "_Color", "_EmissionColor", "_MainTex" (or "BaseColorTex"), "_EmissionMap",
  /// "_LineSize". Others throw.
  Color& ColorProperty(std::string_view property);
  /// Switches a look by its keyword: "_DEACTIVE" is `faded`, "_OUTLINE" `outlined`. Others throw.
  void EnableKeyword(std::string_view keyword, bool enable);
  TexturePtr& TextureProperty(std::string_view property);
  float& FloatProperty(std::string_view property);
};

}  // namespace vorn
