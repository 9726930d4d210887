#pragma once

#include <array>
#include <string>

namespace vorn {

/// What the operator decides. Each field is a key of the settings file and an option of the command line, bound in
/// app/options.cpp. Addresses have no trailing slash.
struct BuildSettings {
  // The back end. With no `apiHost`, the game uses the local server of its data folder.
  std::string apiHost;
  std::string apiHostv2;
  std::string authHost;
  std::string internalHost;
  std::string streamingAssetsPath;
  /// The administration key, enciphered with the pass phrase.
  std::string secretKey;
  std::string passPhrase = "brosquel586";
  /// A private certificate authority to trust.
  std::string caFile;
  /// The catalogue's ids of the two pets that can be adopted.
  std::string dogProductId = "product-pet-dog";
  std::string catProductId = "product-pet-cat";
  /// The board that finishing every daily mission earns.
  std::string boardProductId = "pr_d2c4fa337f95";
  /// The back end's ids of the four potions that missions give: jump, fly, giant and mini.
  std::array<std::string, 4> potionProductIds = {"pr_3a7172b331bf", "pr_b0d14c511c47", "pr_1fff2882a5eb",
                                                 "pr_f1d1811f2b9d"};
  /// The roulette's ticket, the product of code 29176.
  std::string rouletteTicketProductId = "pr_24de5b45e91f";
  /// The building that stands as Busan's event sign.
  std::string busanEventSignId = "vo_busan_event_sign";
  /// Where the quest board keeps each player's file; empty for "quests" in the profile's folder.
  std::string questFolder;
  /// The six looping effects, which last 72 hours and may be bought only while not owned.
  std::array<std::string, 6> timeLimitedProductIds = {"pr_42daf661b94f", "pr_66c3ca18cf92", "pr_9ba005951b51",
                                                      "pr_1f49b8bfe18a", "pr_2d0110a472f9", "pr_78fbc57d54f8"};

  /// The account with which the GLB re-export tool signs in. Secrets: only from the settings file or the environment
  /// (LUMBROVANTER_GLB_EXPORT_EMAIL, LUMBROVANTER_GLB_EXPORT_PASSWORD), never the command line, and never logged.
  std::string glbExportEmail;
  std::string glbExportPassword;

  // The room service.
  std::string roomHost;
  int roomPort = 0;

  /// The web site, under which lie the pages that the game opens.
  std::string siteUrl;
  /// Where a shared world's address begins, its id following; without it, the web site's "/share/".
  std::string shareUrl;
  /// Where a newer build is to be had; without it, the web site.
  std::string storeUrl;
  /// The site of the web viewer of voxel objects; without it, the web site.
  std::string webEditorUrl;

  /// This build's number, which the back end may find too old.
  int bundleVersionCode = 1;
  /// The outside sign-in providers: where their pages and services are, and who this game is to them. The local server
  /// writes the addresses of its stand-in provider here.
  std::string appleAuthUrl = "https://appleid.apple.com";
  std::string appleServiceId;
  std::string discordApi = "https://discord.com/api/v10";
  std::string discordClientId;
  /// Only a token exchange on the device needs it, which no login makes.
  std::string discordClientSecret;
  std::string facebookSite = "https://www.facebook.com";
  std::string facebookGraph = "https://graph.facebook.com";
  std::string facebookAppId;
  /// The app id of the sign-in module's sample, a registration of its own.
  std::string facebookSampleAppId;
  std::string googleAuthUrl = "https://accounts.google.com";
  std::string googleTokenUrl = "https://oauth2.googleapis.com/token";
  std::string googleApi = "https://www.googleapis.com";
  std::string googleClientId;
  std::string googleClientSecret;
  std::string kakaoAuthUrl = "https://kauth.kakao.com";
  std::string kakaoApi = "https://kapi.kakao.com";
  std::string kakaoApiKey;
  std::string kakaoSecretKey;
  /// The developers' Kakao harness: its own registration, and a code to redeem.
  std::string kakaoTestAuthUrl = "https://kauth.kakao.com/";
  std::string kakaoTestApiKey;
  std::string kakaoTestRedirectUri;
  std::string kakaoTestCode;

  /// The text service that the vendors talk through: its address, a proxy of our own for the chat model, the key
  /// enciphered with the pass phrase, and where a key file can be downloaded from.
  std::string textServiceUrl;
  std::string textServiceProxyUrl;
  std::string textServiceKey;
  std::string textServiceKeyFileUrl;

  /// The back end's ids of the two cities.
  std::string seoulZoneId = "zone-seoul";
  std::string busanZoneId = "zone-busan";
};

inline BuildSettings buildSettings;

}  // namespace vorn
