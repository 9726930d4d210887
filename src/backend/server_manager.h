#pragma once

#include "backend/records/estate.h"
#include "backend/records/my_world.h"
#include "backend/records/npc.h"
#include "backend/records/pet.h"
#include "backend/records/product.h"
#include "backend/records/quest.h"
#include "backend/records/user.h"
#include "backend/records/voxel_object.h"
#include "backend/records/zone.h"
#include "core/build_settings.h"
#include "core/language.h"
#include "core/singleton.h"
#include "platform/render/assets.h"
#include "platform/storage/files.h"

namespace vorn {

struct ApiCall;
struct HttpResponse;

/// The client of the back end, and the keeper of the signed-in user. The first one lasts until the program ends, and a
/// copy that a later scene brings removes itself.
///
///     ServerManager::Inst()->GetUserCoin({*this, [this](const VornCoin& coin) { Show(coin.vornCoin); }});
///
/// Each operation sends one request and returns at once; nothing is queued or retried. Its callback runs in a later
/// frame, and the callback's type tells what a failed request does. A reply that cannot be read as its record, or an
/// operation for the user before any login, is logged and calls nothing back.
class ServerManager : public Manager<ServerManager> {
 public:
  /// Not called when the request fails.
  template <class T>
  using Reply = Callback<const T&>;
  /// Gets nothing when the request fails.
  template <class T>
  using Maybe = Callback<const std::optional<T>&>;
  /// Gets false when the request fails.
  using Done = Callback<bool>;
  using Text = std::string_view;
  using TextMap = std::map<std::string, std::string>;

  static constexpr float kRefreshSeconds = 600;

  static inline const std::string& apiHost = buildSettings.apiHost;
  static inline const std::string& apiHostv2 = buildSettings.apiHostv2;
  static inline const std::string& authHost = buildSettings.authHost;
  static inline const std::string& internalHost = buildSettings.internalHost;
  static inline const std::string& streamingAssetsPath = buildSettings.streamingAssetsPath;
  /// The administration key, deciphered anew each time. Throws when the setting is missing or damaged.
  static std::string secretKey();

  // The signed-in user. None of this is stored on the device, and the tokens are never logged.
  std::optional<std::string> authToken;  ///< The whole "Authorization" value.
  std::optional<std::string> refreshToken;
  UserModel::UserInfo loginedUserInfo;
  CurrentUserData loginedUserData;  ///< Filled by whoever fetches the balances.
  bool isLogined = false;

  /// Raised by a login once `loginedUserInfo` and `isLogined` are set, before its callback.
  Signal<const UserModel::UserInfo&> onUserInfoLoaded;
  Signal<bool> OnSocialLogin;
  Signal<> OnSocialLoginFail;
  /// For whoever has paid a daily reward to raise.
  Signal<> OnUserDailyReward;

  // What the client asks of the rest of the game.
  Signal<const std::string&> onAlert;  ///< Show this text to the player.
  Signal<> onBalanceChanged;           ///< Fetch and show the balances again.
  Signal<> onDisconnectRequested;      ///< Leave the room service.
  void TestLoadTitleScene() { onDisconnectRequested(); }

  static inline int& LANGUAGE = Language::code;
  static inline Signal<int>& OnLanguageChanged = Language::onChanged;
  void SetLanguage(int language) { Language::Set(language); }
  /// English becomes Korean, and anything else English.
  void ChangeLanguage();

  /// How many requests have not ended yet, leaving out the routines that callers run themselves.
  int PendingRequests() const;

  void GetServerVersion(Reply<VersionInfo> versionInfo);
  /// Null for a failed request, and for bytes that are no picture.
  void DownloadSpriteFromUrl(Text url, Callback<SpritePtr> sprite);
  /// Reads a picture file of the device. On failure both get nothing, `data` first.
  void DownloadSpriteFromInternal(Text path, Callback<SpritePtr> data, Maybe<Bytes> fileData);

  // Signing in. A login ends by loading the user, and fails if any reply on the way cannot be read.
  void LoginQuelMarin(Text email, Text password, Done loginSucceed);
  /// `form` is the provider's JSON text. After the callback it raises OnSocialLogin(true) or OnSocialLoginFail.
  void SocialLogin(Text form, Done loginSucceed);
  /// Signs in with a whole "Authorization" value from elsewhere.
  void SetAuthToken(Text token);
  /// Forgets the user and the tokens on this device, and drops the requests that are under way.
  void SignOut();
  /// Runs by itself every kRefreshSeconds of game time after a login.
  void RefreshToken();
  void GetUserInfo(Reply<UserModel::UserInfo> result);
  void GetUserInfo(Text bearerToken, Reply<UserModel::UserInfo> result);

  // Account, profile and avatar.
  void SignUpVerifyEmail(Text email, Reply<bool> isTaken);
  void SignUpVerifyUsername(Text username, Reply<bool> isTaken);
  void SignUpAccount(const SignUpData& data, Done success);
  void GetMyPageInfo(Reply<MyPageInfo> userInfo);
  void GetUserCoin(Reply<VornCoin> coin);
  void GetUserCash(Reply<VornCash> cash);
  /// Only leaves a line in the log; UpdateNickname changes the name.
  void SetUsername(Text userName);
  void UpdateNickname(Text nickname, Done success);
  void UpdatePhone(Text phone, Done success);
  void UpdatePassword(Text password, Text newPassword, Done success);
  /// The profile picture.
  void UpdateThumbnail(Bytes data, Done success);
  void FreezeAccount(Done success);
  /// The name of the user with that id.
  void GetOtherUserId(Text otherId, Reply<OtherUserId> user);
  /// The administration service's answer, unread.
  void GetUserId(Text email, Reply<std::string> userId);
  void UploadUserAvatarData(const UserAvatarData& userAvatarData, Done isCompleted);
  /// Always the signed-in user's: `userId` is not sent.
  void DownloadUserAvatarData(Text userId, Maybe<UserAvatarData> userAvatarData);
  void UsableAvatarDownload(Reply<UserUsableAvatars> usable);

  // Buildings.
  /// The callback gets the new id, or an empty text on failure.
  void UploadVoxelObjectData(Text name, Bytes originalData, Bytes optimizedData, Bytes thumbnail,
                             Callback<const std::string&> voxelId);
  void UpdateVoxelObjectData(Text voxelDataId, Bytes originalData, Bytes optimizedData, Bytes thumbnail,
                             Done isCompleted);
  void UpdateVoxelObjectZoneId(Text zoneId, Text voxelObjectId, Done isCompleted);
  void DeleteVoxelObjectData(Text voxelDataId, Done isCompleted);
  void DeployVoxelObjectOnZone(Text zoneId, const VornVoxelObjectData& voxelObjectData, Done isCompleted);
  void DownloadVoxelObjectData(Text voxelDataId, Reply<VornVoxelObjectData> voxelData);
  void DownloadVoxelObjectsByUserId(Text id, Reply<std::vector<VornVoxelObjectData>> voxelObjects);
  /// As above, and nothing when the request fails or its reply cannot be read.
  void FetchVoxelObjectsByUserId(Text id, Maybe<std::vector<VornVoxelObjectData>> voxelObjects);
  void DownloadVoxelObjectsAll(Text zoneId, Reply<std::vector<VornVoxelObjectData>> voxelObjectArr);
  void DownloadVoxelObjectsDataIdByUserId(Text userId, Maybe<std::vector<std::string>> voxelObjectsId);
  /// These three take an address from VornVoxelObjectData.
  void DownloadOriginalVoxelData(Text url, Reply<Bytes> originalData);
  void DownloadOptimizedVoxelData(Text url, Reply<Bytes> optimizedData);
  void DownloadVoxelObjectThumbnail(Text url, Maybe<Bytes> thumbnail);
  void IncreaseVoxelObjectLikeData(Text voxelDataId, Done isCompleted);
  void DecreaseVoxelObjectLikeData(Text voxelDataId, Done isCompleted);
  void VoxelObjectLikeCountData(Text voxelDataId, Reply<LikeCount> count);
  void VoxelObjectWebLikeCountData(Text voxelDataId, Reply<LikeCount> count);
  /// How many buildings the signed-in user has liked.
  void GetVoxelObjectsLikesByUserId(Maybe<LikeCount> count);
  /// The callback gets the reply's text, or an empty one on failure.
  void UploadGLBData(Text voxelObjectDatumId, Bytes glbBytes, Callback<const std::string&> isCompleted);
  /// `filename` is the building's id.
  void UploadGlbVoxelData(Bytes data, Text filename, Done succeed);

  // Deals, placements and land.
  void MakeVoxelPlaceaDeal(Text voxelId, Text customMessage, Reply<PlacedDeal> placeDeal);
  void MakeVoxelPlaceaDeal(Text voxelId, int32_t vornCoin, Text customMessage, Reply<PlacedDeal> placeDeal);
  void MakeVoxelPlaceaDeal(Text voxelId, int32_t vornCoin, Reply<PlacedDeal> placeDeal);
  void GetVoxelMaximumPlace(Text voxelId, Reply<MaxPrice> maxPrice);
  void CancelVoxelPlaceaDeal(Text voxelId, Done cancelled);
  void GetVoxelPlaceaDealList(Reply<PlacedDealList> dealList);
  void GetVoxelOwnershipHistory(Text voxelObjectId, Reply<OwnershipHistory> history);
  void BuyOtherUsersVoxelObject(Text voxelDealId, Reply<DealInformation> data);
  void DownloadVoxelPublishingDataByUserId(Text userId, Maybe<std::vector<VornVoxelPublishingData>> placements);
  /// Writes the two ids into `publishingData` first.
  void UploadVoxelPublishingData(Text sectionId, Text voxelId, VornVoxelPublishingData& publishingData,
                                 Done completion);
  void DeleteVoxelPublishingData(Text voxelId, Done completion);
  void DownloadBlockRentalshipByUserId(Text userId, Maybe<std::vector<VornBlockRentalship>> blockRentalships);
  /// Nothing also means that the block has no rental.
  void DownloadBlockRentalship(Text blockInfoId, Maybe<VornBlockRentalship> blockRentalship);
  void CreateBlockRentalship(Text blockInfoId, bool isFree, Done completion);
  void DeleteBlockRentalship(Text blockInfoId, Done completion);

  // Missions, quests and attendance.
  /// The address of the folder of quest files that comes with the game. A "file://" one takes no writes.
  std::string packagedFolder = DefaultPackagedFolder();
  /// `path` begins with "/" and goes unchanged.
  void DownloadDailyQuestList(Text path, Reply<VornDailyQuest> callback);
  /// The reply is not read: the record is always an empty one.
  void GetUserDailyQuest(Reply<UserDailyQuest> callback);
  /// One entry for each line of the file; that of an empty line holds nothing.
  void GetAllQuest(Reply<std::vector<std::optional<VornQuest>>> quests);
  /// The folder of the players' quest files: the setting, or "quests" in the profile's folder.
  static Path QuestFolder();
  /// The file of that user's quests in it. The id is escaped into one name, so no id leads out of the folder.
  static Path QuestFilePath(Text userId);
  /// These two read the quest folder.
  void GetUserQuestList(Text userId, Reply<UserQuestInfo> questList);
  void GetUserQuestListLoginedUser(Reply<UserQuestInfo> questList);
  void CreateUserQuestList(const UserQuestInfo& info, Done succeed);
  void ReviseLoginUserQuestListConditon(const UserQuestInfo& info, Done succeed);
  void GetRewardPlan(Reply<VornDailyPlan> plan);
  void GetRewardState(Reply<claimedAts> state);
  /// Claims today's reward.
  void GetReward(Done claimed);
  void PostRewardPlan(const PostDailyPlan& plan, Done checks);

  // Catalogue, shop and inventory.
  void GetProductList(Reply<VornProducts> productList);
  void GetProductListbyType(Text type, Reply<VornProducts> productList);
  void GetProductListbyName(Text name, Reply<VornProducts> productList);
  void GetProductInfomationbyproductId(Text productId, Reply<VornProduct> product);
  /// A failure raises onAlert.
  void PurchaseProduct(Text productId, Reply<VornProductPropertys> props);
  /// Grants a product to the signed-in user, free of charge.
  void InsertProduct(Text productId, Maybe<std::vector<VornProductProperty>> props);
  void InsertProduct(Text productId, int32_t count, Maybe<std::vector<VornProductProperty>> props);
  /// Raises onBalanceChanged after the callback, whatever the outcome.
  void RefundProduct(Text propertyId, Done complete);
  /// Drops one item of a stack.
  void RemoveProduct(Text propertyId, Text productId, Done complete);
  /// Drops the whole entry.
  void RemoveProduct(Text propertyId, Done complete);
  void GetInventoryItemLoginedUser(Reply<VornProductPropertys> props);
  void GetInventoryItemOtherUser(Text userId, Reply<VornProductPropertys> props);
  /// The whole product file.
  void ItemThumbNailPathDownload(Reply<std::vector<VornProductClient>> thumbnailPath);

  // The administration of products and coins.
  void CreateProduct(const VornProduct& product, Done complete);
  void CreateProduct(const VornProductClient& product, Reply<VornProduct> complete);
  void DeleteProduct(Text productId, Done succeed);
  void CreateProductDiscount(const VornProductDiscount& productDiscount, Done complete);
  void DeleteProductDiscount(Text productId, Done succeed);
  void InsertProductInternal(Text email, Text productId, Done complete);
  void InsertVornmoney(Text email, int32_t vornCoin, Done complete);
  void SendToMoneybyUserId(const UserTransaction& transaction, Reply<UserTransaction> credited);

  // The personal world and pets. A change's callback is called exactly once, with false for an unreadable reply too.
  void GetMyWorldData(Reply<MyWorldDataResponse> myWorldData);
  /// On failure the callback gets a response without a result.
  void GetMyWorldDataById(Text myWorldId, Callback<const MyWorldDataResponse&> myWorldData);
  /// Either of the two above, the own world for an empty id, but one that gets nothing for a failed request or an
  /// unreadable reply, so that a caller can stop waiting.
  void FetchMyWorldData(Text myWorldId, Maybe<MyWorldDataResponse> myWorldData);
  void GetMyWorldDataMyPage(Maybe<MyWorldDataResponse> myWorldData);
  /// `order` is "newest", "like" or "visit".
  void GetAllMyWorldData(int32_t page, int32_t limit, Text order, Maybe<MyWorldAllDataResponse> myWorldData);
  void UpdateMyWorldType(MyWorldType type, Done success);
  void UpdateMyWorldTitle(Text title, Done success);
  void UpdateMyWorldTheme(int32_t themeIndex, Done success);
  void UpdateMyWorldThumbnail(Bytes data, Done success);
  /// "public" or "private".
  void UpdateMyWorldState(Text status, Done success);
  void UpdateVoxelData(Text myWorldVoxelId, const MyWorldVoxelObject& voxelData, Done success);
  void DeleteVoxelData(Text myWorldVoxelId, Done success);
  void IncreaseVisitCount(Text myWorldId, Done success);
  /// Likes the world, or takes the like back.
  void LikeMyWorld(Text worldId, Done success);
  void CreateMyWorldPetData(Text productId, Text name, Reply<VornPetDataSingle> petData);
  void UpdateMyWorldPetName(Text petId, Text name, Done success);
  void UpdateMyWorldPetStatus(Text petId, int32_t status, Done success);
  void UpdateMyWorldPetActive(Text petId, bool active, Done success);
  void GetMyWorldPetData(Reply<VornPetData> petData);
  void GetMyWorldActivePetData(Reply<VornPetDataSingle> petData);

  // The map; none of it needs a login. Zone, spawn point, section and block information give nothing for an
  // unreadable reply too.
  void DownloadVornZoneData(Text zoneId, Maybe<VornZoneData> zone);
  void GetZoneSpawnPosition(Text zoneId, Maybe<VornZoneSpawnPosition> position);
  void DownloadZoneList(Reply<TextMap> zones);
  void DownloadZoneInfoList(Reply<TextMap> zones);
  void DownloadVornZoneList(Reply<TextMap> zones);
  void CreateZone(Text zoneJson, Done done);
  void UplaodZoneData(Text zoneJson, Done done);
  void DownloadSectionDataAllInZone(Text zoneId, Reply<std::vector<VornSectionData>> sections);
  void DownloadSectionData(Text zoneId, int x, int y, Maybe<VornSectionData> section);
  void GetSectionIdxBySectionId(Text sectionId, Reply<VornSectionData> section);
  void DownloadBlockDataFileInSection(Text url, Maybe<Bytes> file);
  void DownloadStaticDataFileInSection(Text url, Maybe<Bytes> file);
  void DownloadBlocksInfoInSection(Text sectionId, Maybe<VornBlockInfoArray> blocks);
  /// Unstarted, for the caller to run and await: the request then ends with the caller, and a failure does not end it.
  Routine DownloadBlockDataFileInSectionRoutine(Text url, Maybe<Bytes> file);
  Routine DownloadStaticDataFileInSectionRoutine(Text url, Maybe<Bytes> file);
  Routine DownloadBlocksInfoInSectionRoutine(Text sectionId, Maybe<VornBlockInfoArray> blocks);
  Routine DownloadVoxelDataInSectionRoutine(Text sectionId, Reply<std::vector<VornVoxelObjectData>> voxelObjects);
  void DownloadMiniMap(Text url, Reply<Bytes> image);
  void DownloadVornStaticObjectDataAll(Text zoneId, Reply<VornStaticObjectDataArray> statics);
  void DownloadPoolingCache(Text zoneId, Maybe<Bytes> file);
  void UploadPoolingCache(Text zoneId, Bytes file, Done done);
  void NPCInfomationDownload(Maybe<NPCInfomations> npcs);
  void NPCDialogDownload(Reply<std::vector<std::string>> lines);

 protected:
  void OnCreate() override;

 private:
  using ReplyHandler = std::function<void(HttpResponse&)>;

  static std::string DefaultPackagedFolder();

  /// The one way that a request goes out and its outcome comes back.
  Routine Exchange(ApiCall call, ReplyHandler handle);
  void Send(ApiCall call, ReplyHandler handle);
  void Run(Routine request);

  /// Takes the pair from a successful reply; false, with nothing changed, when it cannot be read.
  bool TakeTokens(const HttpResponse& response);
  void CompleteLogin(std::function<void(bool)> report);

  std::vector<RoutineHandle> requests;
  RoutineHandle refreshTimer;
};

}  // namespace vorn
