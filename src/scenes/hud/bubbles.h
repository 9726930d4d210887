#pragma once

#include "platform/scene/object.h"

namespace vorn {

class BillboardForNameLabel;

/// The scene's EmoticonManager, with the templates of all four kinds of bubble. The city's text bubbles need the pools.
void BuildBubbles();

/// The child "NameTag", at that place in its parent. Its size in the world does not depend on the parent's scale now.
BillboardForNameLabel& BuildNameTag(Object& avatar, Vec3 position);

}  // namespace vorn
