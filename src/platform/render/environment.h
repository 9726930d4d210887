#pragma once

#include "platform/math/color.h"

namespace vorn {

/// A gradient with drifting clouds, the sun's disc and stars.
struct Sky {
  Color zenith = Color::Hex(0x7CC4FF);
  Color horizon = Color::Hex(0xE4F4FF);
  Color cloudColor = kWhite;
  float cloudCover = 0.4f;  ///< 0 is clear, 1 overcast.
  float stars = 0;          ///< 0 to 1.
};

/// The scene's air and light. A scene change puts it back to a clear day before the new scene's function runs.
struct Environment {
  static Environment& Current();

  Sky sky;
  Color ambientAbove = Color::Hex(0xB9CAE6);
  Color ambientBelow = Color::Hex(0xD6CABF);

  /// A camera whose far clip is nearer than `fogEnd` draws the fog in to match.
  bool fog = true;
  Color fogColor = Color::Hex(0xE4F4FF);
  float fogStart = 45;
  float fogEnd = 100;

  /// Strength of the halo round what glows; 0 skips the work.
  float bloom = 0;
  /// How brightly MeshData::glows shine: 0 by day and 1 at night.
  float glow = 0;
};

}  // namespace vorn
