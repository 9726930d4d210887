#include "scenes/title/provider_logins.h"

namespace vorn {

void BuildProviderLogins(TitleManager& title, const ProviderButtons& buttons) {
  for (Button* button : {&buttons.apple, &buttons.discord, &buttons.facebook, &buttons.google, &buttons.kakao}) {
    button->onClick.Connect(title, &TitleManager::OnSocialLoginStart);
  }
  buttons.cancel.onClick.Connect(title, &TitleManager::OnSocialLoginEnd);
}

}  // namespace vorn
