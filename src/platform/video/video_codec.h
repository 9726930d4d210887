#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/image/image.h"

namespace vorn {

/// Makes a small MPEG-4 file of pictures that all have the same even size. Throws when the encoder fails.
Bytes EncodeVideo(int frameCount, int framesPerSecond, const std::function<Image(int frame)>& draw);

/// Decodes a video file on a thread of its own, a few frames ahead. It opens nothing that the file refers to.
class VideoDecoder {
 public:
  VideoDecoder(Bytes file, bool loop);
  ~VideoDecoder();

  /// The newest decoded frame that is due this long after the start, if one has not been taken yet.
  std::optional<Image> TakeFrame(double seconds);
  /// All frames are taken, or decoding failed.
  bool Ended() const;
  /// Empty unless it failed.
  std::string Error() const;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker;
};

}  // namespace vorn
