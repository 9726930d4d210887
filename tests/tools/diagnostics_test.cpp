/*
 * Checks the debugging helpers by their visible results: pixels of drawn lines, the text of a
 * label and lines in the log. Frame lengths are chosen by hand where a rate is expected, so it can
 * be worked out beforehand. TakeWarnings empties its list, so each check of the warnings sees just
 * what came since the last.
 */
#include <gmock/gmock.h>

#include "platform/render/picture_fixture.h"
#include "support/recording_listener.h"
#include "tools/diagnostics/diagnostics.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DiagnosticsTest = PictureFixture;

TEST_F(DiagnosticsTest, LinesAndRaysAreRedForThisFrameAndDepthTestedUnlessToldOtherwise) {
  AddCube({0, 2, -1}, Unlit(kBlue), {8, 1, 1});  // a wall in front of the lines at y = 2
  DebugerLiner::DrawLine({-3, 0, 0}, {3, 0, 0});
  DebugerLiner::DrawRay({-3, -2, 0}, {4, 0, 0}, kGreen);
  DebugerLiner::DrawLine({-3, 2, 0}, {3, 2, 0}, kRed, 5);
  DebugerLiner::DrawRay({-3, 2.2f, 0}, {6, 0, 0}, kGreen, 5, false);
  EXPECT_TRUE(Near(At({0, 0, 0}), kRed));
  EXPECT_TRUE(Near(At({0, -2, 0}), kGreen));
  // The ray ends at x = -3 + 4 = 1, so 1.5 is already past it.
  EXPECT_TRUE(Near(At({1.5f, -2, 0}), kBlack)) << "a ray ends at start + dir";
  EXPECT_TRUE(Near(At({0, 2, 0}), kBlue)) << "hidden by the wall";
  EXPECT_TRUE(Near(At({0, 2.2f, 0}), kGreen)) << "drawn over it";
  Step();
  // The two that were given 5 seconds remain.
  EXPECT_EQ(DebugLines::Count(), 2) << "those of this frame are gone";
}

TEST_F(DiagnosticsTest, TheFrameRateIsShownForEachWindowOfOverHalfASecond) {
  Label& label = Object::Create("Fps").Add<Label>();
  label.text = "fps";
  Make<FpsDisplay>().fps = label;
  Make<FpsDisplay>();  // without a label it counts and shows nothing
  // 0.125 is exact in binary, so four frames sum to precisely 0.5, which is not over the limit.
  // The fifth gives 5 / 0.625 = 8, and the next window 3 / 0.6 = 5.
  for (int frame = 0; frame < 4; ++frame) Runtime::Step(0.125f);
  EXPECT_EQ(label.text, "fps") << "0.5 s exactly leaves the window open";
  Runtime::Step(0.125f);
  EXPECT_EQ(label.text, "8");
  for (int frame = 0; frame < 3; ++frame) Runtime::Step(0.2f);
  EXPECT_EQ(label.text, "5");
  Time::scale = 0;
  for (int frame = 0; frame < 10; ++frame) Runtime::Step(0.2f);
  EXPECT_EQ(label.text, "5") << "time that stands still closes no window";
}

TEST_F(DiagnosticsTest, TheLoggingHandlerLogsEachStepAndStopsAtAnEmptyBuffer) {
  RecordingListener listener;
  listener.Answer("/a", {.body = std::string(40'000, 'x')});
  const auto fetch = [&](std::shared_ptr<LoggingDownloadHandler> handler) {
    HttpRequest request(HttpMethod::Get, listener.Address() + "/a");
    request.SetDownloadHandler(std::move(handler)).Send();
    EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
    return request.Response().Ok();
  };
  // The body of 40,000 bytes is larger than this buffer of 16,384, so it arrives in pieces, logged
  // in thousands of bytes.
  EXPECT_TRUE(fetch(std::make_shared<LoggingDownloadHandler>(std::vector<uint8_t>(16384))));
  EXPECT_TRUE(Logged("LoggingDownloadHandler :: ReceiveContentLength - length 40000"));
  EXPECT_TRUE(Logged("LoggingDownloadHandler :: ReceiveData - received 16.384 Kbyte"));
  EXPECT_TRUE(Logged("LoggingDownloadHandler :: CompleteContent - DOWNLOAD COMPLETE!"));
  EXPECT_EQ(LoggingDownloadHandler::GetData(), nullptr);

  LoggingDownloadHandler lengths;
  lengths.ReceiveContentLength(uint64_t{5} << 30);
  EXPECT_TRUE(Logged("length 5368709120")) << "a body past 2 GiB keeps its length";
  // The size logged is the length passed in, 1000, not the 10 bytes of the buffer.
  EXPECT_TRUE(lengths.ReceiveData(std::vector<uint8_t>(10), 1000));
  EXPECT_TRUE(Logged("received 1 Kbyte"));

  // With an empty buffer ReceiveData refuses the data, and the whole request then counts as
  // failed.
  EXPECT_FALSE(fetch(std::make_shared<LoggingDownloadHandler>(std::vector<uint8_t>())));
  EXPECT_TRUE(Logged("LoggingDownloadHandler :: ReceiveData - received a null/empty buffer"));
}

TEST_F(DiagnosticsTest, TheEnableCheckWarnsWithItsObjectsName) {
  auto& check = Make<OnEnableCheck>([](OnEnableCheck& made) { made.object.name = "Door"; });
  EXPECT_THAT(TakeWarnings(), ElementsAre("OnEnable:Door"));
  check.SetEnabled(false);
  // The object is active already, so this adds no warning while the check is switched off.
  check.object.SetActive(true);
  EXPECT_THAT(TakeWarnings(), ElementsAre("OnDisable:Door"));
  check.SetEnabled(true);
  check.object.SetActive(false);
  EXPECT_THAT(TakeWarnings(), ElementsAre("OnEnable:Door", "OnDisable:Door"));
}

}  // namespace
}  // namespace vorn
