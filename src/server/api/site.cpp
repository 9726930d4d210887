#include "server/api/api.h"

namespace vorn {
namespace {

constexpr const char* kStaticFiles[] = {
    "projectVersion.json",  "UsableAvatar.json", "productInfoAndroid.json", "dailyQuestSeoulVer2.json",
    "dailyQuestBusan.json", "NpcInfo.json",      "Npcdialog.json",
};

/// The address, and the file of assets/site/ with what stands on the page.
constexpr std::pair<const char*, const char*> kPages[] = {
    {"/", "home"},           {"/login", "login"}, {"/signup", "signup"}, {"/my-account/my-buildings", "my_buildings"},
    {"/payment", "payment"},
};

std::string Fill(std::string text, std::string_view mark, std::string_view value) {
  for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += value.size()) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

std::string Page(std::string_view name) {
  return Fill(ReadAsset("site/frame.html"), "{content}", ReadAsset(fmt::format("site/{}.html", name)));
}

/// For text from players inside a page.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

void AddFixed(Router& router, std::string address, Response response) {
  router.Get(std::move(address), [response](const Call&) { return response; }).OutsideTransaction();
}

}  // namespace

void AddSiteRoutes(Router& router) {
  for (const char* name : kStaticFiles) {
    const std::string path = fmt::format("StreamingAssets/{}", name);
    AddFixed(router, "/" + path, {ReadAsset(path), Response::kJson});
  }
  for (const auto& [address, name] : kPages) AddFixed(router, address, {Page(name), Response::kHtml});

  router.Get("/share/{}", [page = Page("share")](const Call& call) {
    // Only an id of our own making reaches the page.
    const Row world = Found(call.db.First("SELECT _id FROM worlds WHERE _id = ?", call.ids[0]), "world");
    return Response(Fill(page, "{link}", "lumbrovanter://world?" + world.Text("_id")), Response::kHtml);
  });

  // The address is the web viewer's, "/webviewer/?" and the object's id; the page stands in for the viewer.
  router.Get("/webviewer/", [page = Page("webviewer")](const Call& call) {
    const std::string id = call.query.entries.empty() ? std::string() : call.query.entries.front().first;
    const Row building = Found(call.db.First("SELECT _id, name FROM buildings WHERE _id = ?", id), "building");
    const std::string shown = Fill(page, "{id}", building.Text("_id"));
    return Response(Fill(shown, "{name}", EscapeHtml(building.Text("name"))), Response::kHtml);
  });
}

}  // namespace vorn
