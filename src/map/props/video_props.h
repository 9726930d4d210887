#pragma once

#include "map/map_objects.h"

namespace vorn {

class VideoPlayer;

/// A prop with a screen, which plays its template's clip.
class VideoObject : public VornStaticObject {
 public:
  Ref<VideoPlayer> videoplayer;

 private:
  void OnStart() override;
};

/// A screen that plays the video at an address, and then switches on the outline of its object.
class VornPlayerVideoBillboard : public Component {
 public:
  /// Empty leaves the player's own file.
  std::string url;
  Ref<VideoPlayer> videoplayer;
  bool loop = false;

  void PlayVideo();

 private:
  void OnStart() override;
};

}  // namespace vorn
