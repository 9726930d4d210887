#pragma once

namespace vorn {

/// Must be the first scene to be registered.
void RegisterTitle();

}  // namespace vorn
