#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace vorn {

class EventManager;

/// The base of the event windows, which the zone-event manager opens and closes.
class VornUIEvent : public Component {
 public:
  Ref<EventManager> eventManager;

  virtual void Init() {}
  virtual void Exit() {}
};

/// The live decorations of Seoul and Busan: their event scenery, Busan's sign, the fireworks that the event button
/// starts and that then follow the night, the roulette window, and three roulette tickets for each daily attendance
/// claim made in either city. Other zones have none of it.
class EventManager : public Component {
 public:
  enum class eventUIType { None, Roulette };
  static constexpr int kTicketsPerClaim = 3, kErrorSound = 3;
  static inline const Vec3 kSignPosition{113, 0, 80};
  static constexpr float kSignYaw = 90, kSignScale = 1.3f, kBusanCameraYaw = 90;
  /// Busan's event levels the camera too, as high as a drag can lift it: looking down, as the camera does at first,
  /// the top of the view is 15 degrees above the horizon, under the sign's board and the bursts above it.
  static constexpr float kBusanCameraPitch = 0;

  eventUIType currentUIType = eventUIType::Roulette;
  /// By window kind: nothing at None.
  std::vector<Ref<VornUIEvent>> eventUI;
  Ref<Object> eventCanvas;
  Ref<Object> seoulRootObject, busanRootObject;
  /// The first of each is the zone's fireworks show.
  std::vector<Ref<Object>> seoulEventObject, busanEventObject;
  bool chained = false;
  /// The zone it started in; empty until then.
  std::string zoneName;

  Ref<Object> EventCanvas() const { return eventCanvas; }
  /// The Busan sign, once made.
  Ref<Object> Sign() const { return sign; }

  /// Starts the loaded zone's events.
  void Init();
  void Init(const std::string& zone);
  void InitSeoul();
  void InitBusan();
  /// The event button.
  void ExcuteEvent();
  void ExcuteSeoulEvent();
  void ExcuteBusanEvent();
  void ActiveFrameWorkEvent();
  void ActiveBusanEvent();
  void StopFrameWork(bool night);
  void StopFrameWorkBusan(bool night);
  void GetRouletteTicket();
  /// Opens the window of `currentUIType`, whatever is asked for.
  void ActiveEventUI(eventUIType type);
  void DisableEventUI();

 protected:
  void OnCreate() override;

 private:
  bool Riding() const;
  void StartSign();
  void Follow(bool night, const std::vector<Ref<Object>>& show);
  void StartShow(const std::vector<Ref<Object>>& show, void (EventManager::*handler)(bool));
  Ref<VornUIEvent> Current() const;

  Ref<Object> sign;
};

/// The roulette object in the city: a tap that does not land on the HUD opens the roulette, and an outline shows
/// while the pointer is over it.
class EventRoulette : public Component {
 public:
  Ref<EventManager> eventManager;
  Ref<Outline> highlight;

 protected:
  void OnCreate() override;
};

}  // namespace vorn
