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
  TexturePtr& TextureProperty(std::string_view property);
  float& FloatProperty(std::string_view property);
};

}  // namespace vorn
