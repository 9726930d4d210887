/*
 * Runs the title scene: shows login or home depending on `isLogined`, switches menus and tabs, and
 * leaves for a city, the voxel editor or a personal world. An existing session, an e-mail login
 * and a social login all meet in ShowHome, which sets up the missions, opens the first tab and
 * starts loading the user's data. A deep link takes its own path: its world id waits in
 * `myWorldId` until a user is signed in, is then looked up, and is entered only if the back end
 * knows it.
 */
#include "account/title_manager.h"

#include "account/deep_link_manager.h"
#include "core/scene_names.h"
#include "core/setting_keys.h"
#include "core/sound_manager.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "quests/daily_quest_manager.h"

namespace vorn {
namespace {

const Localized MESSAGE_ERROR_ACCOUNT{.ko = "계정정보가 틀렸습니다.", .en = "Account information is incorrect."};
const Localized MESSAGE_SIGNUP_MESSAGE{.ko = "인증메일이 발송되었습니다.", .en = "A verification email has been sent."};
const Localized MESSAGE_ERROR_SNSLOGIN{.ko = "로그인에 실패했습니다.\n다시 시도해 주시기 바랍니다.",
                                       .en = "Login Failed\nPlease try again."};

constexpr Color kChosenTab = Color::Hex(0xFD9189), kOtherTab = Color::Hex(0xF5F5F5);
constexpr Color kOtherTabIcon = Color::Hex(0xFDA58F);

bool RemembersEmail() { return LocalSettings::GetInt(TitleManager::REMEMBER_KEY) == 1; }

// Each scene change in this file goes through here, so the container that OnStart shows is hidden
// again before the next scene.
void Leave(std::string_view scene) {
  DeepLinkManager::Inst->container->SetActive(false);
  Scenes::Load(scene);
}

}  // namespace

void TitleManager::OnCreate() {
  Screen::SetOrientation(Orientation::Portrait);
  Time::targetFrameRate = kFrameRate;
  DeepLinkManager::onDeepLinkActivatedEvent.Connect(*this, &TitleManager::DeepLinkActivated);
  for (Object* part : ANDROID_Object) part->SetActive(true);
}

void TitleManager::OnStart() {
  DeepLinkManager::Inst->container->SetActive(true);
  // The browser is the first title's and outlives this one; it is made, and asks for its first page, when first shown.
  const auto browser = [] { return DeepLinkManager::Inst->moreWorldWindow; };
  // The window is looked up at each event, not once at connection, and may not exist, in which
  // case the event does nothing.
  onEnterMoreWorld.Connect(*this, [browser] {
    if (browser()) browser()->Enter();
  });
  onExitMoreWorld.Connect(*this, [browser] {
    if (browser()) browser()->Exit();
  });
  ExitMoreWorld();
  SoundManager::Inst()->SetSoundBGM(false);
  // Set before the handler is connected, so restoring the stored choice does not write it back.
  rememberToggle->SetOn(RemembersEmail());
  rememberToggle->onValueChanged.Connect(*this, [](bool on) { LocalSettings::SetInt(REMEMBER_KEY, on); });
  ServerManager::Inst()->isLogined ? ShowHome() : PrepareLogin();
  // Comes after the first menu is chosen, because a link without a signed-in user switches to the
  // login menu and must have the last word.
  DeepLinkManager::Inst->CheckDeepLink();
}

// OnStart skips this for a signed-in user, who needs neither the login handlers nor the version
// check made here.
void TitleManager::PrepareLogin() {
  ChangeMenu(kOpening);
  ServerManager::Inst()->OnSocialLogin.Connect(*this, &TitleManager::OnSocialLogin);
  ServerManager::Inst()->OnSocialLoginFail.Connect(*this, &TitleManager::OnSocialLoginFail);
  if (RemembersEmail()) idInputField->SetText(LocalSettings::GetText(setting::kRememberedEmail));
  titleLoginBtn->onClick.Connect(*this, &TitleManager::TitleLogin);
  titleSignUpBtn->onClick.Connect(*this, &TitleManager::TitleSignUp);
  signUpBtn->onClick.Connect(*this, &TitleManager::MobileSignUp);
  loginBtn->onClick.Connect(*this, &TitleManager::MobileLogin);
  VersionCheck();
}

void TitleManager::ChangeMenu(int index) {
  HideNotice();
  // Hiding comes before showing, so passing the current index again still ends with that menu
  // visible.
  menuList.at(currentmenu)->SetActive(false);
  menuList.at(currentmenu = index)->SetActive(true);
  // Done once the menu is active, so that the focus goes to a field already on show.
  if (index == kLogin) FocusLoginForm();
}

// With the e-mail already there, for example a remembered one, the password is what remains to be
// typed.
void TitleManager::FocusLoginForm() { (idInputField->Text().empty() ? idInputField : pwdInputField)->Focus(); }

void TitleManager::TitleOpenning() {
  PlaySfx(kCueClose);
  ChangeMenu(kOpening);
}

void TitleManager::TitleLogin() {
  PlaySfx(kCueChoice);
  ChangeMenu(kLogin);
}

// Both fields are set before the menu changes, because the focus is chosen by whether the e-mail
// is empty.
void TitleManager::TitleLoginAs(const std::string& email) {
  idInputField->SetText(email);
  pwdInputField->SetText("");
  TitleLogin();
}

void TitleManager::ShowHome() {
  // The missions' date check goes by the user, so whoever arrives here gets a manager of their own, whose start runs
  // the check before a city can be chosen.
  if (const auto missions = DailyQuestManager::InstIfAny()) missions->object.Destroy();
  Object::Create("DailyQuestManager").Add<DailyQuestManager>();
  ChangeMenu(kHome);
  Bt_BottomMenu(kCitiesTab);
  OnLoginned();
}

void TitleManager::MobileLogin() {
  PlaySfx(kCueClick);
  // The cover is shared with the provider logins, which switch this part on; an e-mail login has
  // to hide it.
  providerWaiting->SetActive(false);
  const std::string email = idInputField->Text();
  const auto logIn = [email, password = pwdInputField->Text()](ServerManager::Done done) {
    ServerManager::Inst()->LoginQuelMarin(email, password, done);
  };
  AskBehind(*loginLoding, logIn, [this, email](bool success) {
    if (success) {
      // Saved only after a successful login, so a mistyped address is not remembered, and taken
      // from what was sent, not from the field.
      if (RemembersEmail()) LocalSettings::SetText(setting::kRememberedEmail, email);
      return ShowHome();
    }
    ShowNotice(Tone::Bad, MESSAGE_ERROR_ACCOUNT);
    PlaySfx(kCueQuestion);
    FocusLoginForm();
  });
}

// Raises the cover without a request of its own, unlike MobileLogin. It stays up until an outcome
// arrives, and both outcome handlers finish with OnSocialLoginEnd.
void TitleManager::OnSocialLoginStart() {
  PlaySfx(kCueClick);
  Widgets::Select(nullptr);
  HideNotice();
  providerWaiting->SetActive(true);
  loginLoding->SetActive(true);
}

// A false `success` ends the waiting without a notice; the failure notice comes from
// OnSocialLoginFail.
void TitleManager::OnSocialLogin(bool success) {
  if (success) ShowHome();
  OnSocialLoginEnd();
}

void TitleManager::OnSocialLoginFail() {
  ShowNotice(Tone::Bad, MESSAGE_ERROR_SNSLOGIN);
  OnSocialLoginEnd();
}

void TitleManager::OnLoginned() {
  ServerManager& server = *ServerManager::Inst();
  server.GetMyWorldDataMyPage({*this, [this](const std::optional<MyWorldDataResponse>& reply) {
                                 if (reply && reply->result) onMyWorldLoaded(*reply->result);
                               }});
  const auto showLatest = [this](const std::optional<MyWorldAllDataResponse>& reply) {
    if (!reply || !reply->result) return;
    const std::vector<MyWorldData>& worlds = reply->result->data;
    // Stops at the shorter of the two counts: a reply with 2 worlds raises the event for slots 0
    // and 1 only, and the other slots hear nothing.
    for (int i = 0; i < kLatestWorldCount && i < std::ssize(worlds); ++i) onLatestWorldLoaded(i, worlds[i]);
  };
  server.GetAllMyWorldData(1, kLatestWorldCount, "newest", {*this, showLatest});
  myPageWindow->LoadData();
}

void TitleManager::VersionCheck() {
  Log::Info("VersionCheck:{}", bundleVersionCode);
  const auto compare = [this](const VersionInfo& newest) {
    // Clears the link of an earlier check, so one click opens one page.
    updateButton->onClick.DisconnectAll();
    updateButton->onClick.Connect(*this, &TitleManager::OpenUrl,
                                  buildSettings.storeUrl.empty() ? buildSettings.siteUrl : buildSettings.storeUrl);
    // The popup needs an older build and the back end's flag together. Build 41 against 42 shows
    // it when the flag is set; with the flag off, or at build 42, nothing appears.
    if (bundleVersionCode >= newest.AndroidVersion || !newest.AndroidVersionUpdate) return;
    updatePopup->SetActive(true);
    PlaySfx(kCueFailure);
  };
  ServerManager::Inst()->GetServerVersion({*this, compare});
}

void TitleManager::LoadSpace(int index) {
  // Written before leaving, as the scene load itself carries only the scene's name.
  LocalSettings::SetText(setting::kCurrentZone, zoneIDList.at(index));
  Leave(kCityScene);
}

void TitleManager::OpenVoxelEditor() { Leave(kVoxelEditorScene); }

void TitleManager::DeepLinkActivated(const std::string& url) {
  DeepLinkManager::Inst->Reset();
  Log::Info("DeepLinkActivated url:{}", url);
  myWorldId = DeepLinkManager::WorldIdOf(url);
  ServerManager& server = *ServerManager::Inst();
  if (server.isLogined) return EnterMyWorldDirect();
  ChangeMenu(kLogin);
  // Two links may arrive before the login. Disconnecting first keeps a single handler, which then
  // uses the id of the later link.
  server.onUserInfoLoaded.Disconnect(*this);
  server.onUserInfoLoaded.Connect(*this, &TitleManager::EnterMyWorldAfterLogin);
}

void TitleManager::EnterMyWorldAfterLogin(const UserModel::UserInfo&) {
  // Works once per link; otherwise every later load of the user's info would ask for the world
  // again.
  ServerManager::Inst()->onUserInfoLoaded.Disconnect(*this);
  EnterMyWorldDirect();
}

void TitleManager::EnterMyWorldDirect() {
  if (myWorldId.empty()) return;
  // `asked` keeps the id this request was made for. If link A is pending when B arrives,
  // `myWorldId` is B, and A's reply is dropped.
  const auto enter = [this, asked = myWorldId](const MyWorldDataResponse& reply) {
    // A newer link has its own reply coming.
    if (asked != myWorldId) return;
    if (reply.result) return LoadMyWorld();
    Log::Info("월드 데이터 없음");
    // With the id cleared, EnterMyWorldDirect and LoadMyWorld both stop at their empty test.
    myWorldId.clear();
  };
  ServerManager::Inst()->GetMyWorldDataById(myWorldId, {*this, enter});
}

void TitleManager::LoadMyWorld() {
  Log::Info("MyWorldID:{}", myWorldId);
  if (myWorldId.empty()) return;
  LocalSettings::SetText(setting::kMyWorldId, myWorldId);
  // The scene is entered only if it is among the known names; otherwise the id is stored and the
  // title stays.
  if (std::ranges::count(Scenes::Names(), kMyWorldScene) > 0) Leave(kMyWorldScene);
}

void TitleManager::Bt_BottomMenu(int index) {
  if (index >= std::ssize(worldWindow)) return Log::Info("Error");
  for (int i = 0; i < std::ssize(worldWindow); ++i) worldWindow[i]->SetActive(i == index);
  // The browser belongs to DeepLinkManager, not to this scene, so it has to be told separately
  // when its tab is chosen or left.
  index == kMoreWorldsTab ? EnterMoreWorld() : ExitMoreWorld();
  // Icons and backgrounds are paired by index, so `bottomMenuBackground` needs at least as many
  // entries as `bottomMenuIcon`.
  for (int i = 0; i < std::ssize(bottomMenuIcon); ++i) {
    bottomMenuIcon[i]->color = i == index ? kWhite : kOtherTabIcon;
    bottomMenuBackground[i]->color = i == index ? kChosenTab : kOtherTab;
  }
}

void TitleManager::ChangeLanguage() {
  PlaySfx(kCueChoice);
  ServerManager::Inst()->ChangeLanguage();
}

// Looks at the page's address once a second and takes "login" in it as the sign that the sign-up
// is finished. It then closes the browser and tells of the mail.
Routine TitleManager::CheckURL(Ref<LoginBrowser> webView) {
  constexpr float kLookSeconds = 1;
  while (webView) {
    co_await Seconds(kLookSeconds);
    // The browser may be closed during the wait, so it is tested again before use; `continue` then
    // leads to the loop's own test, which ends the routine without a notice.
    if (!webView || webView->CurrentUrl().find("login") == std::string::npos) continue;
    webView->object.DestroyNow();
    ShowNotice(Tone::Good, MESSAGE_SIGNUP_MESSAGE);
    co_return;
  }
}

void TitleManager::OpenUrl(const std::string& url) { Device::OpenUrl(url); }

void TitleManager::PlaySfx(int index) { SoundManager::Inst()->playEffectclip(index); }

}  // namespace vorn
