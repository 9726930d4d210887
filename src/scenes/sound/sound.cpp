/*
 * Registers the cue and dance clips under numbered paths, then builds the SoundManager object with
 * its music and effect sources and both path lists.
 */
#include "scenes/sound/sound.h"

#include <fmt/format.h>

#include "content/sounds/sounds.h"
#include "platform/scene/resources.h"

namespace vorn {
namespace {

constexpr float kMusicVolume = 0.4f;
constexpr float kEffectVolume = 0.7f;

// Returns the paths in index order, so clip 3 of "Cues" is "Sounds/Cues/3". The function pointer
// and index are captured by value and outlive this call.
std::vector<std::string> RegisterClips(std::string_view folder, int count, AudioClipPtr (*make)(int)) {
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    Resources<const AudioClip>::Register(paths.emplace_back(fmt::format("Sounds/{}/{}", folder, i)),
                                         [=] { return make(i); });
  }
  return paths;
}

AudioSource& LoopingSource(Object& parent, std::string name, float volume) {
  auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
  source.loop = true;
  source.SetVolume(volume);
  return source;
}

}  // namespace

void BuildSoundManager() {
  // Being static, both lists are filled on the first call only; later calls reuse them without
  // registering the clips again.
  static const auto cues = RegisterClips("Cues", kCueCount, [](int i) { return MakeCue(static_cast<Cue>(i)); });
  static const auto dances = RegisterClips("Dances", kDanceCount, MakeDanceTune);

  Object& root = Object::Create("SoundManager");
  auto& manager = root.Add<SoundManager>();
  manager.bgmSource = LoopingSource(root, "Music", kMusicVolume);
  manager.sfxSource = LoopingSource(root, "Effects", kEffectVolume);
  manager.audioClips = cues;
  manager.audioDanceClips = dances;
}

}  // namespace vorn
