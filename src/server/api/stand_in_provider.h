#pragma once

#include <optional>
#include <string>

#include "platform/json/json.h"

// A stand-in for the five outside sign-in providers, so that every login runs on this machine with no internet. It
// is no provider: it signs in one made-up person per provider without asking, and only sends a browser back to
// loopback. Its codes and tokens live in memory and are good once, for ten minutes.
namespace vorn {

class Router;

void AddStandInProviderRoutes(Router& router);
/// The settings that point a game at the stand-in, under `origin`.
Json::Object StandInProviderSettings(const std::string& origin);
/// Redeems a code that the stand-in gave for Discord, as the back end would at Discord: the user, or empty.
std::optional<Json> RedeemStandInDiscordCode(const std::string& code);

}  // namespace vorn
