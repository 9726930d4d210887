/*
 * Makes materials and finds their fields by property name. Default and Flat hand out shared
 * instances, so a change through one pointer shows for every holder. The property lookups return
 * references into the material, so callers write straight to the field; a name that is not listed
 * throws std::invalid_argument.
 */
#include "platform/render/material.h"

#include <fmt/format.h>

namespace vorn {

MaterialPtr Material::Make(Material settings) { return std::make_shared<Material>(std::move(settings)); }

const MaterialPtr& Material::Default() {
  static const MaterialPtr material = Make({.name = "Default"});
  return material;
}

MaterialPtr Material::Flat(const TexturePtr& texture, Blend blend) {
  // Weak, so that this list keeps no material alive once its last user lets go.
  static std::vector<std::weak_ptr<Material>> made;
  std::erase_if(made, [](const auto& material) { return material.expired(); });
  for (const auto& candidate : made) {
    // The lock cannot give null, since expired entries were erased just above. The fields are
    // compared as they are now, so a material whose texture was changed later no longer answers
    // for its first one.
    if (MaterialPtr material = candidate.lock(); material->mainTexture == texture && material->blend == blend) {
      return material;
    }
  }
  MaterialPtr material =
      Make({.name = "Flat", .shading = Shading::Unlit, .blend = blend, .mainTexture = texture, .twoSided = true});
  made.push_back(material);
  return material;
}

Color& Material::ColorProperty(std::string_view property) {
  if (property == "_Color") return color;
  if (property == "_EmissionColor") return emission;
  throw std::invalid_argument(fmt::format("The material \"{}\" has no colour \"{}\"", name, property));
}

void Material::EnableKeyword(std::string_view keyword, bool enable) {
  if (keyword == "_DEACTIVE") {
    faded = enable;
  } else if (keyword == "_OUTLINE") {
    outlined = enable;
  } else {
    throw std::invalid_argument(fmt::format("The material \"{}\" has no look \"{}\"", name, keyword));
  }
}

float& Material::FloatProperty(std::string_view property) {
  if (property == "_LineSize") return lineSize;
  throw std::invalid_argument(fmt::format("The material \"{}\" has no number \"{}\"", name, property));
}

TexturePtr& Material::TextureProperty(std::string_view property) {
  if (property == "_MainTex" || property == "BaseColorTex") return mainTexture;
  if (property == "_EmissionMap") return emissionTexture;
  throw std::invalid_argument(fmt::format("The material \"{}\" has no texture \"{}\"", name, property));
}

}  // namespace vorn
