#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"

// A stand-in for the outside text service that the vendors talk through, so that they answer on this machine with no
// internet. It is no writer of text: it answers a line that names a flavour by handing that flavour over, and any
// other line with a question about which flavour is wanted, in the line's language. Its key lives in the data folder
// and is checked as the bearer token.
namespace vorn {

class Database;
class Router;

void AddStandInTextServiceRoutes(Router& router);
/// The settings that point a game at the stand-in, under `origin`; the key is enciphered.
Json::Object StandInTextServiceSettings(Database& db, const std::string& origin);
/// The stand-in's answer to a line, with the kind of treat it sells read from its prompt.
std::string StandInTextReply(const std::string& prompt, const std::string& line);
/// The reply to a request body of the chat model (messages) or of the completion models (a prompt of "User: " turns);
/// nothing for a body that holds no user line.
std::optional<Json> StandInTextAnswer(bool completion, std::string_view body);

}  // namespace vorn
