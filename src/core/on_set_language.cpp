#include "core/on_set_language.h"

#include "platform/render/renderer.h"
#include "platform/widgets/graphic.h"

namespace vorn {
namespace {

template <class Follower>
void FollowLanguage(Follower& follower, void (Follower::*apply)(int)) {
  (follower.*apply)(Language::code);
  Language::onChanged.Connect(follower, apply);
}

}  // namespace

void OnSetLanguage::OnStart() { FollowLanguage(*this, &OnSetLanguage::SetLanguage); }

void OnSetLanguage::SetLanguage(int language) {
  if (Label* label = object.Get<Label>()) label->text = GetMessage(language);
}

void OnSetLanguage3D::OnStart() { FollowLanguage(*this, &OnSetLanguage3D::SetLanguage); }

void OnSetLanguage3D::SetLanguage(int language) {
  if (type == ObjectTYPE::Mesh) {
    if (Renderer* renderer = object.Get<Renderer>()) renderer->SetMaterial(GetMaterial(language));
  } else if (SpriteRenderer* renderer = object.Get<SpriteRenderer>()) {
    renderer->SetSprite(GetSprite(language));
  }
}

void OnSetLanguageActive::OnStart() { FollowLanguage(*this, &OnSetLanguageActive::SetActive); }

void OnSetLanguageActive::SetActive(int language) {
  const bool english = language == Language::kEnglish;
  for (const bool shown : {true, false}) {
    for (Object* member : shown == english ? objectEng : objectKor) {
      if (member) member->SetActive(shown);
    }
  }
}

}  // namespace vorn
