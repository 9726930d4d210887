#pragma once

#include <string_view>

#include "content/modelling/model.h"

namespace vorn {

struct Writing {
  bool downward = false;
  float pen = 0.1f;  ///< A stroke's share of a syllable's side.
};

/// Writes Hangul in flat strokes that face -z, each syllable `size` square. Any other character leaves a gap.
void Lettering(Model& model, std::string_view text, Vec3 center, float size, Paint paint, Writing way = {});

}  // namespace vorn
