#pragma once

namespace vorn {

/// Registers every scene, template and resource of the game. It makes none of them, and may be called again.
void RegisterCatalogue();

/// Makes the files that take too long to make inside a frame, unless the profile has them already.
void FillMediaCache();

}  // namespace vorn
