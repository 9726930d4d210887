#include "platform/render/material.h"

#include <fmt/format.h>

namespace vorn {

MaterialPtr Material::Make(Material settings) { return std::make_shared<Material>(std::move(settings)); }

const MaterialPtr& Material::Default() {
  static const MaterialPtr material = Make({.name = "Default"});
  return material;
}

Color& Material::ColorProperty(std::string_view property) {
  if (property == "_Color") return color;
  if (property == "_EmissionColor") return emission;
  throw std::invalid_argument(fmt::format("The material \"{}\" has no colour \"{}\"", name, property));
}

TexturePtr& Material::TextureProperty(std::string_view property) {
  if (property == "_MainTex") return mainTexture;
  if (property == "_EmissionMap") return emissionTexture;
  throw std::invalid_argument(fmt::format("The material \"{}\" has no texture \"{}\"", name, property));
}

}  // namespace vorn
