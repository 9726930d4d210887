/*
 * Records the poses of a root's children and plays them back as separate camera moves between
 * pairs of way points. Recording replaces both lists at once, so they keep equal lengths; playback
 * reads them by index while it runs.
 */
#include "tools/cameras/camera_record.h"

#include "platform/log/log.h"

namespace vorn {

void CameraRecord::OnCreate() {
  AddCommand("TTTTT", &CameraRecord::asfd);
  AddCommand("Play", &CameraRecord::Play);
}

void CameraRecord::asfd() {
  if (!root) throw std::logic_error("CameraRecord: there is no root to record");
  const auto count = static_cast<size_t>(root->ChildCount());
  pos.assign(count, Vec3());
  rot.assign(count, Vec3());
  for (int i = 0; i < root->ChildCount(); ++i) {
    pos.at(i) = root->Child(i).Position();
    rot.at(i) = root->Child(i).EulerAngles();
  }
}

void CameraRecord::Play() {
  // Two playbacks would share `index`, `time` and the step rates, so the old one has to stop
  // first.
  StopAllRoutines();
  Start(PlayCoroutine());
}

Routine CameraRecord::PlayCoroutine() {
  index = 0;
  time = 0;
  // The signed size makes an empty list give -1, and nothing plays. With an odd number of way
  // points the last one is never used.
  while (index < std::ssize(pos) - 1) {
    if (!cam) throw std::logic_error("CameraRecord: there is no cam to move");
    const auto at = static_cast<size_t>(index);
    cam->SetPosition(pos.at(at));
    cam->SetEulerAngles(rot.at(at));
    const float duration = times.at(at);
    disPos = (pos.at(at + 1) - pos.at(at)) / duration;
    disRot = (rot.at(at + 1) - rot.at(at)) / duration;
    // A duration of 0 skips this loop, so the rates divided by zero are never applied.
    while (time < times.at(at)) {
      const float delta = Time::Delta();
      time += delta;
      if (!cam) throw std::logic_error("CameraRecord: the cam has gone");
      cam->SetPosition(cam->Position() + disPos * delta);
      cam->SetEulerAngles(cam->EulerAngles() + disRot * delta);
      co_await NextFrame();
    }
    index += 2;
    time = 0;
    Log::Info("{}", index);
    co_await NextFrame();
  }
}

}  // namespace vorn
