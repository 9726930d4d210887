#pragma once

#include "account/title_manager.h"

namespace vorn {

/// The login menu's buttons for the outside providers, and the Cancel of its waiting overlay.
struct ProviderButtons {
  Button &apple, &discord, &facebook, &google, &kakao;
  Button& cancel;
};

/// Binds those buttons to their logins.
void BuildProviderLogins(TitleManager& title, const ProviderButtons& buttons);

}  // namespace vorn
