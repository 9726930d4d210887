/*
 * Starts video playback when the props start; the billboard can also be played again by command.
 */
#include "map/props/video_props.h"

#include "platform/render/renderer.h"
#include "platform/video/video_player.h"

namespace vorn {

void VideoObject::OnStart() {
  videoplayer->SetEnabled(true);
  videoplayer->Play();
}

void VornPlayerVideoBillboard::OnStart() {
  AddCommand("PlayVideo", &VornPlayerVideoBillboard::PlayVideo);
  // Address and looping are set before the player is enabled and played.
  videoplayer->url = url;
  videoplayer->loop = loop;
  videoplayer->SetEnabled(true);
  PlayVideo();
  // The outline is optional.
  if (const Ref<Outline> outline = object.Get<Outline>()) outline->SetEnabled(true);
}

void VornPlayerVideoBillboard::PlayVideo() { videoplayer->Play(); }

}  // namespace vorn
