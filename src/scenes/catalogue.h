#pragma once

namespace vorn {

/// Registers every scene, template and resource of the game. It makes none of them, and may be called again.
void RegisterCatalogue();

}  // namespace vorn
