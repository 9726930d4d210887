#pragma once

#include <functional>
#include <map>

#include "platform/animation/clip.h"

namespace vorn {

/// The bones' poses at one moment, by name. A bone that is not named stays at rest.
using Posture = std::map<std::string, BonePose, std::less<>>;

/// Makes a clip of a function that poses the bones for a phase from 0 to 1.
AnimationClipPtr MakeMotion(std::string name, float seconds, bool loop,
                            const std::function<void(Posture&, float phase)>& pose);

}  // namespace vorn
