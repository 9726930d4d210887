/*
 * Sets one alpha on several graphics, skipping empty references and keeping their other colour
 * channels.
 */
#pragma once

#include <span>

#include "platform/widgets/graphic.h"

namespace vorn {

inline void SetAlpha(std::span<const Ref<Graphic>> graphics, float alpha) {
  for (Graphic* graphic : graphics) {
    if (graphic) graphic->color.a = alpha;
  }
}

}  // namespace vorn
