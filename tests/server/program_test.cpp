/*
 * Runs the server as a real process and looks at what can be seen from outside: its exit code, its
 * error output, its lifetime, and what survives a kill. Next to the fixture's own server, most
 * tests start a second one, either on that server's data folder to provoke a conflict or on a
 * scratch folder. The order of steps counts, since the tests stop, kill or damage the very server
 * that they use.
 */
#include <thread>

#include "server/api_test.h"
#include "server/server.h"

namespace vorn {
namespace {

using testing::HasSubstr;

// Only an upper bound for a slow machine: Wait returns as soon as the process ends.
constexpr float kPatience = 120;

struct Program : ApiTest {
  Process Start(const Path& dataFolder, std::vector<std::string> arguments) const {
    arguments.insert(arguments.end(), {"--data-dir", dataFolder});
    return Process::Start(LocalServer::Program(), arguments, {.pipeOutput = true, .errorFile = scratch / "errors"})
        .value();
  }

  // The old error file is removed first, so that the words found come from this run. Counting line
  // ends makes sure that the reason is not buried in further output.
  void ExpectOneLineAndFailure(const Path& dataFolder, const std::vector<std::string>& arguments,
                               const char* words) const {
    std::filesystem::remove(scratch / "errors");
    EXPECT_EQ(Start(dataFolder, arguments).Wait(kPatience), 1) << words;
    const std::string errors(AsText(ReadFile(scratch / "errors").value()));
    EXPECT_THAT(errors, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }

  TempFolder scratch;
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
  const std::vector<std::string> anyPort = {"--port", "0"};
  // The fixture's server is still running on this folder, and the next case takes its port in the
  // same way.
  ExpectOneLineAndFailure(server.DataFolder(), anyPort, "Another server");
  ExpectOneLineAndFailure(scratch / "data", {"--port", std::to_string(server.HttpPort())}, "in use");
  ExpectOneLineAndFailure(scratch / "data", {"--listen", "0.0.0.0"}, "needs --cert");
  // The mark stays in the scratch database and would stop any later start there, so this case
  // comes last for that folder.
  Database(scratch / "data" / Server::kDatabaseFile).Run("PRAGMA user_version = 999");
  ExpectOneLineAndFailure(scratch / "data", anyPort, "newer version");

  // The server has to be down before its file is read and overwritten, or it could still write to
  // it.
  server.Stop();
  Bytes database = ReadFile(server.DatabaseFile()).value();
  // Only the second half is spoilt. The start of the file stays intact, so it still looks like a
  // database when it is opened.
  std::fill(database.begin() + std::ssize(database) / 2, database.end(), 0xA5);
  ASSERT_TRUE(WriteFile(server.DatabaseFile(), database));
  ExpectOneLineAndFailure(server.DataFolder(), anyPort, "Cannot use the database");
}

TEST_F(Program, EndsOnceThePlayersHaveLeft) {
  // Holding this lock in the data folder is what counts as a player being there. Even with an idle
  // time of 0 the process must stay until the lock is released.
  std::optional playing = FileLock::Take(scratch / Server::kPlayersFile, FileLock::Mode::Shared);
  Process process = Start(scratch.path, {"--port", "0", "--exit-when-idle", "0"});
  process.CloseOutput();
  // Still running after the wait, with its output closed, so neither the lack of a reader nor the
  // idle limit has ended it.
  EXPECT_EQ(process.Wait(1), std::nullopt);
  playing.reset();
  EXPECT_EQ(process.Wait(kPatience), 0);
}

TEST_F(Program, KeepsAllThatItAcknowledgedWhenKilled) {
  constexpr int kWriters = 4;
  constexpr int kWritesBeforeTheKill = 100;
  const Visitor ann = NewPlayer("Ann");
  // One list for each writer, so they need no lock. They are read only after the threads have been
  // joined.
  std::array<std::vector<std::string>, kWriters> acknowledged;
  std::atomic<int> writes = 0;
  std::vector<std::jthread> writers;
  for (auto& ids : acknowledged) {
    writers.emplace_back([&] {
      // Counts a building only after its id came back, which is the acknowledgement. After the
      // kill the id is empty and the loop ends.
      for (std::string id; !(id = ann.Build("Hut")).empty(); ++writes) ids.push_back(id);
      // Releases the waiting loop below even if the writers stop early, which would otherwise spin
      // for ever.
      writes += kWritesBeforeTheKill;
    });
  }
  while (writes < kWritesBeforeTheKill) std::this_thread::yield();
  server.Kill();
  // Destroying a jthread joins it, so no list can change from here on.
  writers.clear();

  const std::string key = server.Settings().secretKey;
  server.Start();
  EXPECT_EQ(server.Settings().secretKey, key);
  const Json::Array kept = ann.Get("user/" + ann.id + "/voxel-object-data/ids").Items();
  // There may be more buildings than acknowledged ones, since a write can be stored just before
  // the kill cuts off its reply. The reverse would be a loss.
  EXPECT_GE(kept.size(), kWritesBeforeTheKill);
  for (const auto& ids : acknowledged) EXPECT_THAT(kept, testing::IsSupersetOf(ids));
  for (const Json& id : kept) EXPECT_EQ(ann.Get(BuildingPath(id.AsText()) + "/optimized-data").text, "mesh of Hut");
}

TEST_F(Program, BeyondLoopbackItSpeaksHttpsAndHasNoSocialLogin) {
  const std::string certificate = scratch / "cert.pem", key = scratch / "key.pem";
  ASSERT_EQ(Process::Start("openssl",
                           {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                            "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate},
                           {.errorFile = scratch / "openssl.log"})
                ->Wait(kPatience),
            0);
  const LocalServer host({"--listen", "0.0.0.0", "--cert", certificate, "--key", key});
  EXPECT_THAT(host.Settings().authHost, testing::StartsWith("https://"));
  ConfigureHttp({.caFile = host.Settings().caFile});
  const Reply reply = stranger.PostJson(fmt::format("https://127.0.0.1:{}/auth/social-login", host.HttpPort()),
                                        Json::Parse(R"({"type": "facebook", "meta": {"id": "7"}})"));
  // The setting is shared by later requests, so it is put back before the result is checked.
  ConfigureHttp({});
  EXPECT_EQ(reply.status, 403);
}

}  // namespace
}  // namespace vorn
