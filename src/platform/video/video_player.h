#pragma once

#include <memory>
#include <string>

#include "platform/render/assets.h"
#include "platform/scene/component.h"
#include "platform/storage/files.h"

namespace vorn {

/// Plays a video, without its sound, onto a texture, on real time. One that is broken is logged and stays black.
class VideoPlayer : public Component {
 public:
  VideoPlayer();

  /// An http or https address, under the rules of HttpRequest.
  std::string url;
  /// Played when there is no `url`.
  Path file;
  bool loop = true;
  bool playOnEnable = true;
  /// Put it on a material or a sprite. It stays the same texture.
  const TexturePtr texture;
  /// The last frame of a video that does not loop was shown.
  Signal<> onFinished;

  /// From the start, or from where it was paused.
  void Play();
  void Pause() { paused = true; }
  void Stop();
  bool IsPlaying() const { return playing.Running() && !paused; }
  int FramesShown() const { return framesShown; }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  Routine Run();

  RoutineHandle playing;
  bool paused = false;
  int framesShown = 0;
};

}  // namespace vorn
