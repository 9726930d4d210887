#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/animation/clip.h"

namespace vorn {

/// The name of a parameter or state as a number, the same in every process.
struct NameHash {
  int32_t value = 0;

  constexpr NameHash() = default;
  constexpr explicit NameHash(int32_t hash) : value(hash) {}
  constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
  NameHash(const std::string& name) : NameHash(std::string_view(name)) {}
  constexpr NameHash(std::string_view name) {
    uint32_t hash = 2166136261;  // FNV-1a
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
    value = static_cast<int32_t>(hash);
  }
  bool operator==(const NameHash&) const = default;
};

/// A state machine over clips: plain data that any number of Animators share.
struct AnimatorController {
  struct Parameter {
    enum class Kind { Float, Int, Bool, Trigger };
    std::string name;
    Kind kind = Kind::Float;
    float initial = 0;
  };

  struct State {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1;
    /// If set, the speed is multiplied by this float parameter: steps keep pace with the ground.
    std::optional<NameHash> speedParameter;
  };

  struct Condition {
    /// A trigger IsSet until a transition uses it up.
    enum class Test { IsSet, IsClear, Greater, Less, Equals, Differs };
    NameHash parameter;
    Test test = Test::IsSet;
    float value = 0;
  };

  struct Transition {
    std::optional<NameHash> from;  ///< Empty: from any other state.
    NameHash to;
    std::vector<Condition> conditions;
    /// If set, not before this fraction of the clip has played.
    std::optional<float> exitTime;
    float fadeSeconds = 0.15f;
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<State> states;            ///< It begins in the first.
  std::vector<Transition> transitions;  ///< The first that applies is taken.
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace vorn
