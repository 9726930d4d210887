#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace vorn {

class Collider;
namespace Verbrix {
class ChatGPTConversation;
}

/// Sets up the scene's vendor conversations and holds the one guard that lets a single request be outstanding across
/// all the vendors.
class ChatGptManager : public Component {
 public:
  enum class NpcType { None, Donut, IceCream };

  /// Some vendor is waiting for its reply.
  bool OnWaitChat = false;
  /// Inactive in the scene until this manager has given them their language and key.
  std::vector<Ref<Verbrix::ChatGPTConversation>> chatGpt;

  void SetLanguage(int language);
  /// Downloads the key file of the settings and hands its text on; a failure is only logged.
  void GetOpenAIKey(std::function<void(std::string)> callback);
  /// How many of this manager's areas show their waiting bubble right now.
  int WaitingBubblesShown() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

/// Around one vendor: while the local player stands inside, each of the player's chat lines goes to the vendor, whose
/// reply shows in a bubble over it. A donut or ice-cream vendor whose reply offers something grants the flavour named.
class ChatGptArea : public Component {
 public:
  using TextPair = std::pair<std::string, std::string>;
  using RewardTexts = std::array<TextPair, 6>;
  struct Flavour {
    const char* ko;
    const char* en;
    int32_t donut;
    const char* donutPicture;
    int32_t iceCream;
    const char* iceCreamPicture;
  };
  /// Tried in order; the last row, with no keywords, is what is left.
  static const std::array<Flavour, 6> kFlavours;

  Ref<ChatGptManager> chatGptManager;
  Ref<Verbrix::ChatGPTConversation> chatGpt;
  Ref<Object> npc;
  ChatGptManager::NpcType npcType = ChatGptManager::NpcType::None;
  Ref<Object> loadingBubbleText;
  std::vector<std::string> defaultChatMessageKor = {"안녕하세요", "무엇을 하고 있나요?", "당신은 누구인가요?"};
  std::vector<std::string> defaultChatMessageEng = {"Hello", "What are you doing?", "Who are you?"};
  bool isActive = false;
  bool isFirst = true;
  std::vector<std::string> receiveFilterKo = {"드세요", "드릴게요", "맛있게", "식사", "즐거운", "드리겠습니다"};
  std::vector<std::string> receiveFilterEn = {"Have",      "have", "here is", "Here is",
                                              "delicious", "give", "Comming", "comming"};
  RewardTexts donutRewardTextKo = Rewards("도넛을 획득하였습니다", true);
  RewardTexts donutRewardTextEn = Rewards("donut", false);
  RewardTexts icecreamRewardTextKo = Rewards("아이스크림을 획득하였습니다", true);
  RewardTexts icecreamRewardTextEn = Rewards("ice cream", false);

  const std::vector<std::string>& defaultChatMessage() const;
  const std::vector<std::string>& receiveFilter() const;
  const RewardTexts& donutRewardText() const;
  const RewardTexts& icecreamRewardText() const;

  void SendToChatGpt(const std::string& line);
  void OnResponse(const std::string& reply);
  void GetDonut(const std::string& reply, std::function<void()> completion);
  void GetIcecream(const std::string& reply, std::function<void()> completion);

  /// The row whose keyword the reply holds first, in row order; the last when none.
  static int FlavourOf(std::string_view reply);
  /// The first offering word that the reply holds, or empty.
  static std::string OfferingIn(std::string_view reply, const std::vector<std::string>& words);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static RewardTexts Rewards(std::string_view thing, bool korean);
  void Entered(Collider& other);
  void Left(Collider& other);
  void OnFailure();
  void Release();
  void Grant(int32_t productCode, const std::string& picture, const TextPair& texts, std::function<void()> completion);
};

/// The bubble that shows while a vendor thinks: it grows in over a fifth of a second and always faces the camera.
class ChatGptBubbleText : public Component {
 public:
  static constexpr float kGrowSeconds = 0.2f;

  Ref<Object> mainCam;

 protected:
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  float shownFor = 0;
};

}  // namespace vorn
