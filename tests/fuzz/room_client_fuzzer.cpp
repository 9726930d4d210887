/*
 * Puts a client in a room with another player's object, then feeds it packets with a runtime step
 * between them. It aborts as soon as a root object's position or rotation is no longer finite.
 */
#include "platform/animation/animator.h"
#include "platform/rooms/session.h"
#include "platform/scene/runtime.h"
#include "platform/scene/templates.h"

using namespace vorn;

/// We are in a room with another player's object. The input is the service's packets, each after its length.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Templates::Register("P", [](Object& root) {
    auto& view = root.Add<RoomView>();
    view.syncPose = true;
    view.SyncAnimator(
        &root.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{.parameters = {{"a"}}})));
    view.Handle("c", view, [](int32_t, const std::string&, const RoomPlayer&) {});
  });
  Rooms::AllowTemplate("P");
  RoomSession& session = RoomSession::Get();
  session.Receive(wire::Encode(wire::Joined{"r", 2, {{1}, {2}}}));
  session.Receive(wire::Encode(wire::Spawn{.sender = 1, .view = 1001, .path = "P"}));
  // The step runs after the loop body, so what it moves is checked on the next packet.
  for (ByteReader input({bytes, size}); !input.AtEnd(); Runtime::Step(0.1f)) {
    // One byte gives the length: a 5 asks for the next five bytes.
    session.Receive(input.ReadBytes(input.Read<uint8_t>()));
    for (const Object* object : Object::Roots()) {
      if (!IsFinite(object->Position()) || !IsFinite(object->Rotation())) std::abort();
    }
  }
  Runtime::Shutdown();
  return 0;
}
