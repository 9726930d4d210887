/*
 * Declares the game's options with CLI11 and fills Options and the global build settings from
 * them. AddSettings is shared: Parse binds the settings to the global object for the command line
 * and the operator's file, while ReadMissingSettings binds the same names to a scratch object to
 * read a server's file. Values that differ from their defaults count as given and win over the
 * server's. Parse must therefore run first.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "core/build_settings.h"

namespace vorn {
namespace {

// Ties an option's name to the field that it fills. The pointer to member lets one table serve
// whichever BuildSettings object AddSettings is given, and lets ReadMissingSettings compare and
// copy the same field in several objects.
struct TextSetting {
  const char* name;
  std::string BuildSettings::* field;
  const char* help;
};

// A text setting needs just a row here: AddSettings makes the option and the file key from it, and
// ReadMissingSettings takes it over from a server's file.
constexpr TextSetting kTextSettings[] = {
    {"apiHost", &BuildSettings::apiHost, "The back end's API; without it, the local server is used"},
    {"apiHostv2", &BuildSettings::apiHostv2, "Version 2 of the API"},
    {"authHost", &BuildSettings::authHost, "The authentication service"},
    {"internalHost", &BuildSettings::internalHost, "The administration service"},
    {"streamingAssetsPath", &BuildSettings::streamingAssetsPath, "The folder of static files"},
    {"secretKey", &BuildSettings::secretKey, "The administration key, enciphered"},
    {"passPhrase", &BuildSettings::passPhrase, "The pass phrase of enciphered keys"},
    {"caFile", &BuildSettings::caFile, "A private certificate authority to trust"},
    {"dogProductId", &BuildSettings::dogProductId, "The back end's id of the dog"},
    {"catProductId", &BuildSettings::catProductId, "The back end's id of the cat"},
    {"boardProductId", &BuildSettings::boardProductId, "The back end's id of the missions' board"},
    {"rouletteTicketProductId", &BuildSettings::rouletteTicketProductId, "The back end's id of the roulette ticket"},
    {"busanEventSignId", &BuildSettings::busanEventSignId,
     "The back end's id of the building that is Busan's event sign"},
    {"questFolder", &BuildSettings::questFolder, "Where the quest board keeps its files; empty for the profile's"},
    {"textServiceUrl", &BuildSettings::textServiceUrl, "The text service that the vendors talk through"},
    {"textServiceProxyUrl", &BuildSettings::textServiceProxyUrl, "A proxy of the text service's chat model"},
    {"textServiceKey", &BuildSettings::textServiceKey, "The text service's key, enciphered"},
    {"textServiceKeyFileUrl", &BuildSettings::textServiceKeyFileUrl, "Where a file with the text service's key lies"},
    {"roomHost", &BuildSettings::roomHost, "The room service's host"},
    {"siteUrl", &BuildSettings::siteUrl, "The web site"},
    {"shareUrl", &BuildSettings::shareUrl, "The start of a shared world's address; empty for the web site's /share/"},
    {"webEditorUrl", &BuildSettings::webEditorUrl, "The web viewer of voxel objects; empty for the web site"},
    {"storeUrl", &BuildSettings::storeUrl, "The page that the update prompt opens"},
    {"appleAuthUrl", &BuildSettings::appleAuthUrl, "Apple's sign-in service"},
    {"appleServiceId", &BuildSettings::appleServiceId, "This game's service id at Apple"},
    {"discordApi", &BuildSettings::discordApi, "Discord's API"},
    {"discordClientId", &BuildSettings::discordClientId, "This game's client id at Discord"},
    {"discordClientSecret", &BuildSettings::discordClientSecret, "This game's client secret at Discord"},
    {"facebookSite", &BuildSettings::facebookSite, "Facebook's web site, with its login dialog"},
    {"facebookGraph", &BuildSettings::facebookGraph, "Facebook's Graph API"},
    {"facebookAppId", &BuildSettings::facebookAppId, "This game's app id at Facebook"},
    {"facebookSampleAppId", &BuildSettings::facebookSampleAppId, "The sign-in sample's app id at Facebook"},
    {"googleAuthUrl", &BuildSettings::googleAuthUrl, "Google's sign-in pages"},
    {"googleTokenUrl", &BuildSettings::googleTokenUrl, "Google's token endpoint"},
    {"googleApi", &BuildSettings::googleApi, "Google's API, with the user info"},
    {"googleClientId", &BuildSettings::googleClientId, "This game's client id at Google"},
    {"googleClientSecret", &BuildSettings::googleClientSecret, "This game's client secret at Google"},
    {"kakaoAuthUrl", &BuildSettings::kakaoAuthUrl, "Kakao's authorization service"},
    {"kakaoApi", &BuildSettings::kakaoApi, "Kakao's API"},
    {"kakaoApiKey", &BuildSettings::kakaoApiKey, "This game's REST API key at Kakao"},
    {"kakaoSecretKey", &BuildSettings::kakaoSecretKey, "This game's client secret at Kakao"},
    {"kakaoTestAuthUrl", &BuildSettings::kakaoTestAuthUrl, "The Kakao harness's authorization service"},
    {"kakaoTestApiKey", &BuildSettings::kakaoTestApiKey, "The Kakao harness's REST API key"},
    {"kakaoTestRedirectUri", &BuildSettings::kakaoTestRedirectUri, "The Kakao harness's redirect address"},
    {"kakaoTestCode", &BuildSettings::kakaoTestCode, "A code for the Kakao harness to redeem"},
    {"seoulZoneId", &BuildSettings::seoulZoneId, "The back end's id of Seoul"},
    {"busanZoneId", &BuildSettings::busanZoneId, "The back end's id of Busan"},
};

// Has the name of an environment variable in place of a help text, since these options stay out of
// the help.
struct SecretSetting {
  const char* name;
  std::string BuildSettings::* field;
  const char* environment;
};

/// Keys of the settings file, or variables of the environment, but never a value on the command line, where any other
/// user of the machine could read them.
constexpr SecretSetting kSecretSettings[] = {
    {"glbExportEmail", &BuildSettings::glbExportEmail, "LUMBROVANTER_GLB_EXPORT_EMAIL"},
    {"glbExportPassword", &BuildSettings::glbExportPassword, "LUMBROVANTER_GLB_EXPORT_PASSWORD"},
};

/// The name of a secret setting that the command line names, if any.
std::optional<std::string> SecretOnCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    for (const SecretSetting& secret : kSecretSettings) {
      // Testing the start of the word catches both "--glbExportEmail x" and "--glbExportEmail=x".
      // The name is returned without its dashes and without the value, so that the error message
      // does not repeat the secret.
      if (word.starts_with(std::string("--") + secret.name)) return secret.name;
    }
  }
  return std::nullopt;
}

void AddSettings(CLI::App& app, BuildSettings& settings) {
  // A key that no option knows makes the parse fail, so a misspelt setting in the file is not
  // silently ignored.
  app.allow_config_extras(CLI::config_extras_mode::error);
  // The defaults apply to options added after this line, so those that Parse added before calling
  // AddSettings keep their own group in the help.
  app.option_defaults()->group("Settings, each also a key of the settings file");
  for (const auto& [name, field, help] : kTextSettings) app.add_option(std::string("--") + name, settings.*field, help);
  // Hidden from the help, and refused on the command line by Parse.
  for (const auto& [name, field, environment] : kSecretSettings) {
    // The empty group is what hides the option from the help.
    app.add_option(std::string("--") + name, settings.*field)->envname(environment)->group("");
  }
  // The range leaves out 0, which ReadMissingSettings takes as a port that nobody has given.
  app.add_option("--roomPort", settings.roomPort, "The room service's UDP port")->check(CLI::Range(1, 65535));
  app.add_option("--timeLimitedProductIds", settings.timeLimitedProductIds,
                 "The back end's ids of the six products that expire after 72 hours");
  app.add_option("--potionProductIds", settings.potionProductIds,
                 "The back end's ids of the jump, fly, giant and mini potions");
  app.add_option("--bundleVersionCode", settings.bundleVersionCode, "This build's number, for the version check");
}

// A check for CLI11: an empty result accepts the name, and other text is the error to show. The
// name becomes the last part of ProfileFolder's path, so "second" passes, while "", "a/b", ".."
// and ".hidden" are refused.
std::string CheckProfileName(const std::string& name) {
  const bool plain = !name.empty() && name.front() != '.' && name.find('/') == std::string::npos;
  return plain ? "" : "a profile's name cannot be a path";
}

}  // namespace

std::optional<int> Options::Parse(int argc, const char* const* argv) {
  CLI::App app("Lumbrovanter: walk Seoul and Busan together.", "lumbrovanter");
  app.set_config("--config", "", "A settings file (TOML), such as a server's client.toml")->check(CLI::ExistingFile);
  app.add_option("--data-dir", dataFolder, "Where profiles and the local server keep their files");
  app.add_option("--profile", profile, "Another player on this machine")->check(CheckProfileName);
  app.add_option("--language", language)->check(CLI::IsMember({"ko", "en"}));
  app.add_option("--scene", scene, "Start in this scene");
  app.add_flag("--headless", headless, "No window and no sound");
  app.add_flag("--fast", fast, "Step game time as quickly as possible");
  app.add_option("--script", script, "Play a script's steps, then end; - reads them from standard input");
  app.add_option("link", link, "A link to open");
  AddSettings(app, buildSettings);
  // Has to come before the parse, which would accept these names as ordinary options.
  if (const auto secret = SecretOnCommandLine(argc, argv)) {
    std::fprintf(stderr, "%s is a secret: put it in the settings file or the environment, not the command line\n",
                 secret->c_str());
    return 1;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a request for help as a ParseError too. Its exit function prints the help or
    // the error and gives 0 for the help; the various error codes are reduced to 1.
    return app.exit(error) == 0 ? 0 : 1;
  }
  // Made absolute once, so that the profile's files and the server process, which is given this
  // folder as an argument, do not depend on a working folder.
  dataFolder = std::filesystem::absolute(dataFolder);
  return std::nullopt;
}

// Reads the file through a second CLI11 app with the same options, so that names, checks and
// errors are the same as for the operator's own file. The values land in a scratch object first,
// because the parse would otherwise overwrite what the operator has given.
void ReadMissingSettings(const Path& file) {
  BuildSettings offered;
  CLI::App app;
  // The last argument makes the file required, so a missing one throws instead of leaving the
  // defaults.
  app.set_config("--config", file.string(), "", true);
  AddSettings(app, offered);
  // There are no words to parse; the call is what makes CLI11 read the settings file.
  app.parse(std::string());

  for (const TextSetting& setting : kTextSettings) {
    std::string& value = buildSettings.*setting.field;
    // A value equal to the built-in default counts as not given, even if the operator typed it.
    // With a siteUrl from the command line, the server's is ignored; with an untouched one, the
    // server's is taken. If the file lacks the key too, the scratch object still holds the default
    // and the assignment changes nothing.
    if (value == BuildSettings().*setting.field) value = offered.*setting.field;
  }
  if (buildSettings.roomPort == 0) buildSettings.roomPort = offered.roomPort;
}

}  // namespace vorn
