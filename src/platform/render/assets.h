#pragma once

#include <memory>

// What is drawn is shared by pointer, and leaves the GPU with its last owner.
namespace vorn {

class Mesh;
class Texture;
struct Material;
struct Sprite;

using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;
using MaterialPtr = std::shared_ptr<Material>;
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace vorn
