#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/language.h"
#include "platform/render/assets.h"
#include "platform/scene/component.h"

// Each applies the language when it starts, and then at every change. Entry 0 of a pair is Korean, entry 1 English.
namespace vorn {

/// Writes the label of its object.
class OnSetLanguage : public Component {
 public:
  std::array<std::string, 2> message;

  void SetLanguage(int language);
  const std::string& GetMessage(int language) const { return message[Language::Index(language)]; }

 private:
  void OnStart() override;
};

/// Swaps the sprite or the material of its object's renderer.
class OnSetLanguage3D : public Component {
 public:
  enum class ObjectTYPE { SpriteRenderer, Mesh };

  ObjectTYPE type = ObjectTYPE::SpriteRenderer;
  std::array<SpritePtr, 2> sprite;
  std::array<MaterialPtr, 2> material;

  void SetLanguage(int language);
  const SpritePtr& GetSprite(int language) const { return sprite[Language::Index(language)]; }
  const MaterialPtr& GetMaterial(int language) const { return material[Language::Index(language)]; }

 private:
  void OnStart() override;
};

/// Shows one set of objects and hides the other.
class OnSetLanguageActive : public Component {
 public:
  std::vector<Ref<Object>> objectKor, objectEng;

  void SetActive(int language);

 private:
  void OnStart() override;
};

}  // namespace vorn
