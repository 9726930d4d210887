#pragma once

#include <array>

#include "platform/animation/controller.h"
#include "platform/widgets/button.h"

namespace vorn {

class Label;
class MyVornPlayer;

/// The menus that make the local avatar perform: four gestures for a body made of parts; dances, emotions and poses for
/// a costume. The avatar is looked up at each click, since a change of body replaces it.
class EmpathyController : public Component {
 public:
  struct Dance {
    const char* trigger;
    /// The product that unlocks it; 0 for one that everybody has.
    int32_t productCode;
  };
  static constexpr std::array<Dance, 12> kDances = {{{"danceSoul", 0},
                                                     {"danceHouse", 0},
                                                     {"danceBreak", 0},
                                                     {"danceTwist", 0},
                                                     {"danceRumba", 200011},
                                                     {"danceSilly", 200008},
                                                     {"danceWave", 200010},
                                                     {"danceChick", 200001},
                                                     {"danceSalsa", 200007},
                                                     {"danceRobot", 200006},
                                                     {"danceStep", 200003},
                                                     {"danceHandup", 200002}}};
  static constexpr std::array<const char*, 4> kGestureTriggers = {"Hello", "Dance", "Insult", "Laugh"};
  /// Their labels, in both languages.
  static constexpr std::array<const char*, 4> empathyList = {"인사", "댄스", "도발", "웃기"};
  enum Menu { kGestureMenu, kDanceMenu };

  /// Whoever keeps the player's items adds the product codes of the dances among them.
  static inline Signal<std::vector<int32_t>&> onAskOwnedDances;

  std::array<Ref<Object>, 2> empathyMenu;
  /// These spin when the gesture menu opens.
  Ref<Object> empathyPannel;
  std::vector<Ref<Object>> EmpathySub;
  std::array<Ref<Button>, 4> Empathy;
  std::array<Ref<Label>, 4> EmpathyText;
  std::array<Ref<Button>, kDances.size()> danceButton;
  /// Each stands in for its dance until that is first available.
  std::array<Ref<Object>, kDances.size()> dummyButton;
  std::vector<Ref<Button>> emotionButton, poseButton;
  /// Whether the gesture menu is; the dance menu comes and goes without it.
  bool open = false;

  /// For the personal world, where dances count for no mission and nobody else is watching.
  void InitMyWorld() { inCity = false; }

  /// Opens the menu that suits the avatar, or closes it.
  void OpenEmpathy();
  void CloseEmpathy();

  void PlayGesture(int index);
  void PlayDance(int index);
  void PlayEmotion(int index);
  void PlayPose(int index);

  void UpdateButtonState();
  void EnableButtonByIndex(int index);
  void EnableButtonByProductCode(int32_t code);
  /// Both are -1 for a product that is no dance.
  static int GetDanceIndexByProductCode(int32_t code);
  static int32_t GetDanceHashByProductCode(int32_t code);

  /// Half a turn back, and then CloseEmpathy.
  void SpinShut() { spin = Restart(spin, Spin(false)); }

 private:
  void OnCreate() override;
  static Ref<MyVornPlayer> Own();
  void CloseWithClick();
  Routine Spin(bool opening);
  Routine EndTuneWithDance(Ref<MyVornPlayer> dancer, std::string_view dance);

  RoutineHandle spin, tune;
  bool inCity = true;
};

}  // namespace vorn
