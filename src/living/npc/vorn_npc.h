#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/npc.h"
#include "core/update_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"

namespace vorn {

class Customizer;
class Label;

/// One of the city's people, in the same body as the players'.
class VornNPC : public Component {
 public:
  /// The wandering rectangle: least x, most x, least z, most z.
  using Area = std::array<float, 4>;

  Ref<Customizer> customizer;
  Ref<CharacterController> controller;
  Ref<Label> NPCName;
  Ref<Animator> animator;
  /// Where it was placed, at height 0.
  Vec3 StartPoint{0};
  int costume = 0;
  /// None: it never moves. A record's list shorter than four gives none too.
  std::optional<Area> moveArea;
  /// In the language of the moment it was set up; a later change of language keeps them.
  std::vector<std::string> dialogue;

  VornNPC() = default;
  /// Takes the name, start point, costume and parts from the record onto the body and label given, as Init does, but
  /// without looking for its components and without the move area and lines.
  explicit VornNPC(const NPCInfomation& record, Ref<vorn::Customizer> body = {}, Ref<Label> label = {});

  virtual void Init(const NPCInfomation& record);
  /// The record that this NPC would be made from; its move area and lines keep their defaults.
  virtual NPCInfomation MakeInfomation() const;
  Ref<Customizer> Customizer() const { return customizer; }

  /// The record's area when it has four numbers or more; logged and none otherwise.
  static std::optional<Area> AreaOf(const NPCInfomation& record);

 protected:
  void OnStart() override { FirstFrame(); }
  /// The start point, the costume and the parts, onto the body when there is one.
  void Dress(const NPCInfomation& record);
  /// Runs once before the object's first frame.
  virtual void FirstFrame() {}
};

/// Wanders inside its rectangle and talks to the local player who walks into it.
class VornDynamicNPC : public VornNPC, public IUpdateable {
 public:
  static constexpr const char* kController = "Animation/NPCController";
  static constexpr float kWalkSpeed = 0.5f;
  static constexpr float kTurnFactor = 0.1f;
  /// A unit a frame, whatever the frame's length.
  static constexpr float kDropPerFrame = 1;

  Vec3 SeedVector{1, 0, 1};
  bool isMove = true;
  bool isTalk = false;
  NameHash moveHash{"MoveSpeed"};
  NameHash talkHash{"talk"};
  NameHash talksetHash{"talkset"};
  RoutineHandle moveRoutine;

  using VornNPC::VornNPC;

  void MoveNPC(float seconds);
  void StopNPC();
  void reStartNPC();
  void Talk();
  void Tick() override;

  /// The line that a talk shows: a random one, with "{0}" as the user's name; empty for none.
  std::string PickLine() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void FirstFrame() override;

 private:
  Routine Wander();
  /// The step of a walk of that many seconds, after turning towards it; nothing without a move area.
  Vec3 Walk(float seconds);
  void Displace(Vec3 motion);
  void Entered(Collider& other);
  void Left(Collider& other);
};

/// Stands where a scene put it and dances.
class VornStaticNPC : public VornNPC {
 public:
  static constexpr const char* kController = "Animation/staticNPCController";

  using VornNPC::VornNPC;

 protected:
  void FirstFrame() override;
};

/// Marks where an NPC is to appear, and has it made when the local player first walks in.
class VornNPCSpawner : public Component {
 public:
  std::function<void()> triggerEvent;

  void Init(std::function<void()> action) { triggerEvent = std::move(action); }

 protected:
  void OnCreate() override;

 private:
  void Entered(Collider& other);
};

}  // namespace vorn
