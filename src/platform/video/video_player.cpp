/*
 * Runs playback as a routine: fetch the whole file, hand its bytes to a decoder, then show
 * whichever frame is due on each turn. Play and Stop steer it through `playing` and `paused`.
 */
#include "platform/video/video_player.h"

#include "platform/http/http.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/video/video_codec.h"

namespace vorn {

VideoPlayer::VideoPlayer() : texture(Texture::Make(Image(2, 2, kBlack))) {}

void VideoPlayer::OnEnable() {
  if (playOnEnable && !(url.empty() && file.empty())) Play();
}

void VideoPlayer::Play() {
  // A paused run simply continues. Playing one that is not paused starts it over.
  if (std::exchange(paused, false) && playing.Running()) return;
  playing = Restart(playing, Run());
}

void VideoPlayer::Stop() {
  playing.Stop();
  paused = false;
}

Routine VideoPlayer::Run() {
  constexpr float kLongestFrame = 0.1f;
  HttpRequest request =
      url.empty() ? HttpRequest::LocalFile("file://" + file.string()) : HttpRequest(HttpMethod::Get, url);
  request.Send();
  co_await Until([&] { return request.IsDone(); });
  if (!request.Response().Ok()) co_return Log::Error("Cannot fetch a video: {}", request.Response().error);

  VideoDecoder decoder(std::move(request.Response().body), loop);
  for (double seconds = 0; !decoder.Ended(); co_await NextFrame()) {
    // The clock stands still during a pause, but the loop still waits for the next frame.
    if (paused) continue;
    if (auto frame = decoder.TakeFrame(seconds)) {
      texture->SetImage(std::move(*frame));
      ++framesShown;
    }
    // A hitch of two seconds moves the video on by only 0.1.
    if (framesShown > 0) seconds += std::min(Time::RealDelta(), kLongestFrame);
  }
  if (!decoder.Error().empty()) co_return Log::Error("Cannot play a video: {}", decoder.Error());
  onFinished();
}

}  // namespace vorn
