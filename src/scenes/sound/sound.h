#pragma once

namespace vorn {

/// Every scene that makes a sound has one; only the first of a run stays, so reach it by SoundManager::Inst.
void BuildSoundManager();

}  // namespace vorn
