#pragma once

#include <tuple>

#include "platform/rooms/rooms.h"
#include "platform/scene/component.h"

namespace vorn {

class Animator;
namespace wire {
struct State;
}

/// Makes an object the same one for all the players of a room: they can call each other through it, and its owner's
/// pose and animation show everywhere. Outside a room it is the local player's, and calls to all run here alone.
class RoomView : public Component {
 public:
  enum class Target { All, Others };

  /// For the root of a template that Rooms::Instantiate copies. Only its owner's calls count.
  RoomView();
  /// For an object that each player's scene has, under a name of its own. The master owns it; anyone may call on it.
  explicit RoomView(std::string_view sceneWideName);
  ~RoomView() override;

  /// The owner's world pose is sent ten times a second, and the others glide after it.
  bool syncPose = false;
  /// Sends that animator's parameters with the pose, and its triggers reliably; null ends that.
  void SyncAnimator(Animator* synced);
  /// The animator whose parameters are sent, if any.
  Animator* SyncedAnimator() const;

  int Id() const { return id; }
  /// Right from the create hook on.
  bool IsMine() const;
  /// Null once that player has left.
  const RoomPlayer* Owner() const;

  /// Reliable and in order. With `All` it also runs here, at once.
  void Call(const std::string& name, Target target, RoomValues arguments = {});
  void Call(const std::string& name, const RoomPlayer& receiver, RoomValues arguments = {});

  /// Answers the calls of this name. Each parameter is of one of RoomValue's types, or a `const RoomPlayer&` that gets
  /// the caller. A call whose arguments do not fit is dropped. A trigger that the handler fires is not sent on.
  template <class Function>
  void Handle(std::string name, const Tracked& owner, Function function) {
    handlers[std::move(name)] = {owner, Typed(std::function(std::move(function)))};
  }
  template <class Self, class... Args>
  void Handle(std::string name, Self& owner, void (std::type_identity_t<Self>::*method)(Args...)) {
    Handle(std::move(name), owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

 private:
  friend class RoomSession;
  using Handler = Callback<const RoomValues&, const RoomPlayer&>;

  template <class... Args>
  static auto Typed(std::function<void(Args...)> function) {
    return [function](std::span<const RoomValue> rest, const RoomPlayer& caller) {
      [[maybe_unused]] const auto take = [&]<class T>(T& into) {
        if constexpr (std::is_same_v<T, RoomPlayer>) {
          return into = caller, true;
        } else {
          return !rest.empty() && Unpack(std::exchange(rest, rest.subspan(1)).first(1), into);
        }
      };
      std::tuple<std::decay_t<Args>...> values;
      if (std::apply([&](auto&... value) { return (take(value) && ...); }, values) && rest.empty()) {
        std::apply(function, values);
      }
    };
  }

  void OnFrame() override;
  void OnDestroy() override;
  void Run(const std::string& name, const RoomValues& arguments, const RoomPlayer& caller);
  void SendState(bool isDue);
  void Receive(wire::State state);
  /// False if they are not this animator's.
  bool TakeParameters(const wire::State& state);
  void Animate(const wire::State& state);

  int32_t id = 0;
  std::map<std::string, Handler> handlers;
  Ref<Animator> animator;
  std::vector<int32_t> firedTriggers;

  /// The owner's recent states by time, and the moment among them that is being shown.
  std::vector<wire::State> states;
  double shownTime = 0;
  double animatedTime = 0;
};

}  // namespace vorn
