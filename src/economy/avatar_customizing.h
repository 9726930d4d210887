#pragma once

#include <map>

#include "core/singleton.h"
#include "platform/widgets/controls.h"
#include "player/look/customizer.h"

namespace vorn {

enum class UIButtonTypes { eHair, eHead, eChest, ePants, eShoes, eCharacter, eCnt };

class AvatarTypeSelectButton;
class AvatarSelectButton;
class CharacterSelectButton;
class AvatarCustomizingElement;

/// The pictures of character types and parts, each made when first asked for.
class AvatarPreviewImage : public Component {
 public:
  std::map<std::string, SpritePtr, std::less<>> previews;
  /// Mesh roots whose children are the part objects.
  std::vector<Ref<Object>> avatars;
  bool isFinished = false;

  /// Notes the names of every type and part; the pictures come on first use.
  void LoadPrevTextures();
  void MakeAvatarPreviews() { LoadPrevTextures(); }
  /// A blank picture, after a log line, for a name never noted.
  SpritePtr GetPrevTexture(const std::string& name);
  bool IsFinished() const { return isFinished; }

 private:
  std::map<std::string, std::string, std::less<>> paths;
};

/// The customising panel's controller: it tries types and parts on the preview body, and applies them to the player.
class AvatarCustomizingElementRoot : public Manager<AvatarCustomizingElementRoot> {
 public:
  enum class CurSelectedSex { eWoman, eMan, eCnt };
  static constexpr std::array<std::string_view, 2> kSexMappingStr = {"Woman", "Man"};
  static constexpr Color validCol{0.9607843f, 0.5686275f, 0.5372549f, 1};
  static constexpr Color invalidCol{0.87058824f, 0.87058824f, 0.87058824f, 1};

  CurSelectedSex curSelectedSex = CurSelectedSex::eMan;
  Ref<Customizer> mainPlayerCostume, previewCostume;
  Ref<AvatarPreviewImage> avatarPreviewImage;
  Ref<Button> upperBodyToggler, manButton, womanButton;
  Ref<Object> typeSelectButtonRoot, avatarElementRoot;
  std::vector<Ref<Object>> instanceButtons;
  Ref<AvatarTypeSelectButton> lastSelectedButton;
  /// The category buttons in their row's order.
  std::vector<Ref<AvatarTypeSelectButton>> typeButtons;

  void SetMainCustomizer(Customizer& target);
  void AvatarCreationPanelInit();
  void OnPanel();
  void OnClickedWomanButton() { ChooseSex(CurSelectedSex::eWoman); }
  void OnClickedManButton() { ChooseSex(CurSelectedSex::eMan); }
  void ChangeSex();
  void OnSignal(AvatarTypeSelectButton& button);
  void OnSignal(AvatarSelectButton& button);
  void OnSignal(CharacterSelectButton& button);
  void OnSignal(AvatarCustomizingElement&) {}
  void MakeAvatarElements(Parts slot);
  void MakeOutlookButton();
  void clearPanel();
  /// Applies the preview's look to the player, on the back end and in the room.
  void SyncAvatarData();
  /// Leaves without applying.
  void ExitAvatarPanel();

 private:
  void OnStart() override;
  void ChooseSex(CurSelectedSex sex);
  Object& MakeButton(const char* path);
};

class PreviewRotator;
class AvatarRanderCameraActiveController;

class AvatarCustomizingPanel : public Manager<AvatarCustomizingPanel> {
 public:
  Ref<AvatarCustomizingElementRoot> avatarElementRoot;
  Ref<PreviewRotator> rotator;
  Ref<AvatarRanderCameraActiveController> previewCamera;

  /// The main menu's avatar button: the panel, for the body that the player has now.
  void OpenForPlayer();
  /// Leaves without applying.
  void Exit();
  void SetMainPlayerCostume(Customizer& costume);
  void RequestOn();
  void RequestOff() { object.SetActive(false); }
};

class AvatarTypeSelectButton : public Component {
 public:
  static constexpr std::array<const char*, 6> fields = {"헤어", "얼굴", "상의", "하의", "신발", "체형"};
  /// The lit and the unlit look of each category.
  std::array<Ref<Object>, 6> iconsActive, iconsInactive;
  Ref<Button> button;
  Ref<AvatarCustomizingElementRoot> root;
  UIButtonTypes type = UIButtonTypes::eCnt;

  void SetDesc(const std::string& name, UIButtonTypes shown);
  void SetRoot(AvatarCustomizingElementRoot& controller);
  void SendSignal();
  void OnClicked();
  void OffClicked();
  UIButtonTypes GetHavingType() const { return type; }

 private:
  void Light(bool lit);
};

class AvatarSelectButton : public Component {
 public:
  Ref<Button> bt;
  Ref<Picture> image;
  Parts pt = Parts::eCnt;
  std::string ptName;
  Ref<AvatarCustomizingElementRoot> root;

  void SetDesc(Parts slot, const std::string& name, AvatarCustomizingElementRoot& controller);
  Parts GetHavingType() const { return pt; }
  const std::string& GetPartName() const { return ptName; }
};

class CharacterSelectButton : public Component {
 public:
  Ref<Button> button;
  Ref<Label> t;
  Ref<Picture> image;
  CharacterTypes type = CharacterTypes::eCnt;
  Ref<AvatarCustomizingElementRoot> root;

  void SetDesc(const std::string& name, CharacterTypes shown, const SpritePtr& texture);
  void SetRoot(AvatarCustomizingElementRoot& controller);
  void SendSignal();
  CharacterTypes GetHavingType() const { return type; }
};

/// A second shelf builder, which no screen uses.
class AvatarCustomizingSelectButtonRoot : public Component {
 public:
  Ref<AvatarCustomizingElementRoot> root;
  Ref<AvatarPreviewImage> avatarPreview;
  Ref<Object> shelve;
  std::vector<Ref<Object>> instanceObjects;

  void MakeAvatarPanel(Customizer& customizer, Parts slot, Object& parent);
  void MakeAvatarPanel(Customizer&) {}
  void ClearAvatarButtons();
  void SetShelve(Object& shelf) { shelve = shelf; }
  void SetRoot(AvatarCustomizingElementRoot& controller) { root = controller; }
};

/// A +/- counter, which no screen uses.
class AvatarCustomizingElement : public Component {
 public:
  Ref<AvatarCustomizingElementRoot> root;
  Ref<Label> itemTitle, item;
  Ref<Button> incButton, decButton;
  int32_t managedVariable = 0;
  int32_t minVal = std::numeric_limits<int32_t>::min(), maxVal = std::numeric_limits<int32_t>::max();

  void SetElementDesc(const std::string& title, int32_t value);
  void SetValue(int32_t value);
  void SetClampValue(int32_t min, int32_t max);
  void SetTitle(const std::string& title);
  void SetRoot(AvatarCustomizingElementRoot& controller) { root = controller; }
  void Step(int32_t by);

 private:
  void OnStart() override;
  void Show();
};

/// The main menu's avatar button: it opens the panel with the player's current body.
class AvatarState : public Component {
 public:
  Ref<Object> avatarCustomizingPanel;

  void OnClick();
  bool IsUsing() const { return avatarCustomizingPanel && avatarCustomizingPanel->ActiveSelf(); }
};

class AvatarCustomizingPanelExitButton : public Component {
 public:
  void OnExitButton();
};

}  // namespace vorn
