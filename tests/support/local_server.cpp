#include "support/local_server.h"

#include "platform/storage/utf8.h"
#include "server/server.h"

namespace vorn {
namespace {

constexpr float kPatienceSeconds = 120;
constexpr uint8_t kConcrete = 0;
constexpr uint8_t kBuildingLand = 3;

void WriteFloats(ByteWriter& file, std::initializer_list<float> numbers) {
  for (const float number : numbers) file.Write<float>(number);
}

SectionContent TestSection(int xIndex, int yIndex, int length) {
  SectionContent section{xIndex, yIndex};
  ByteWriter file;
  for (int block = 0; block < length * length; ++block) {
    WriteFloats(file, {0, 0, 0, 0, 0, 0, 1});
    file.Write<uint8_t>(block < length ? kBuildingLand : kConcrete);
    if (block < length) section.buildingLand.push_back(block);
  }
  section.blocks = file.Take();

  const std::string_view prop = "Bench";
  WriteFloats(file, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
  file.Write<int32_t>(prop.size());
  file.WriteText(prop);
  section.statics = file.Take();
  return section;
}

}  // namespace

LocalServer::LocalServer(std::vector<std::string> arguments)
    : extraArguments(std::move(arguments)),
      playing(FileLock::Take(folder / Server::kPlayersFile, FileLock::Mode::Shared)) {
  Start();
}

LocalServer::~LocalServer() {
  if (replacedSettings) buildSettings = *replacedSettings;
}

int LocalServer::HttpPort() const {
  const size_t colon = Origin().rfind(':');
  return colon == std::string::npos ? 0 : std::atoi(Origin().c_str() + colon + 1);
}

void LocalServer::Start() {
  Kill();
  if (!StartOn(HttpPort()) && !StartOn(0)) throw std::runtime_error("The local server did not start");
  ReadClientFile();
  if (replacedSettings) FillBuildSettings();
}

bool LocalServer::StartOn(int port) {
  std::vector<std::string> arguments = {"--data-dir",         folder.path,        "--port",
                                        std::to_string(port), "--exit-when-idle", "1"};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  process = Process::Start(Program(), arguments, {.pipeOutput = true});
  return process && process->ReadLine(kPatienceSeconds).value_or("").starts_with("ready ");
}

std::optional<int> LocalServer::Stop() {
  if (!process) return std::nullopt;
  process->Signal(SIGTERM);
  return process->Wait(kPatienceSeconds);
}

void LocalServer::ReadClientFile() {
  const Bytes file = ReadFile(ClientFile()).value();
  Json values;
  for (const std::string_view line : Split(Trim(AsText(file)), '\n')) {
    const size_t equals = line.find('=');
    values.Set(Trim(line.substr(0, equals)), Json::Parse(line.substr(equals + 1)));
  }
  ReadJson(values["apiHost"], settings.apiHost);
  ReadJson(values["apiHostv2"], settings.apiHostv2);
  ReadJson(values["authHost"], settings.authHost);
  ReadJson(values["internalHost"], settings.internalHost);
  ReadJson(values["streamingAssetsPath"], settings.streamingAssetsPath);
  ReadJson(values["siteUrl"], settings.siteUrl);
  ReadJson(values["secretKey"], settings.secretKey);
  ReadJson(values["caFile"], settings.caFile);
  ReadJson(values["roomHost"], settings.roomHost);
  ReadJson(values["roomPort"], settings.roomPort);
  ReadJson(values["textServiceUrl"], settings.textServiceUrl);
  ReadJson(values["textServiceProxyUrl"], settings.textServiceProxyUrl);
  ReadJson(values["textServiceKey"], settings.textServiceKey);
}

void LocalServer::Seed(const ZoneSeed& zone) {
  Database db(DatabaseFile());
  SeedZone(db, zone);
}

void LocalServer::FillBuildSettings() {
  if (!replacedSettings) replacedSettings = buildSettings;
  buildSettings = settings;
}

Path LocalServer::ClientFile() const { return folder / Server::kClientFile; }

Path LocalServer::DatabaseFile() const { return folder / Server::kDatabaseFile; }

ZoneSeed TestZone(int sectionsPerSide, int sectionLength) {
  const int length = sectionsPerSide * sectionLength;
  ZoneSeed seed{.zone = {"zone-test", "test", "시험", length, length, sectionLength, sectionLength},
                .spawn = Vec3(10, 0, 10)};
  for (int y = 0; y < sectionsPerSide; ++y) {
    for (int x = 0; x < sectionsPerSide; ++x) seed.sections.push_back(TestSection(x, y, sectionLength));
  }
  seed.buildings.push_back({"Town hall", ToBytes("document"), ToBytes("mesh"), ToBytes("thumbnail"), {{"Founder"}}});
  return seed;
}

}  // namespace vorn
