#pragma once

#include <string_view>

#include "content/modelling/model.h"

namespace vorn {

enum class Writing { Across, Down };

/// Writes Hangul in flat strokes that face -z, each syllable `size` square. Any other character leaves a gap.
void Lettering(Model& model, std::string_view text, Vec3 center, float size, Paint paint,
               Writing way = Writing::Across);

}  // namespace vorn
