/*
 * Script steps that watch the game, run its commands and report on it. Expect and Gone poll the
 * visible widgets through one shared wait, and Call runs a command that a component offers. The
 * others pause, save a picture or print to standard output. The driver finds them through the
 * table at the end.
 */
#include <fmt/format.h>

#include "app/frame_stats.h"
#include "app/script/step.h"
#include "platform/render/graphics.h"
#include "platform/scene/component.h"
#include "platform/storage/files.h"
#include "platform/widgets/survey.h"

namespace vorn {
namespace {

constexpr float kDefaultPatience = 20;

Routine AwaitText(const Step& step, bool wanted) {
  return Step::Await(
      [text = step.arguments[0], wanted] {
        const auto shows = [&](const VisibleWidget& widget) { return widget.text.find(text) != std::string::npos; };
        // A part of a widget's text is enough. For "gone" the wait ends as soon as no widget shows
        // it, at once if none ever did.
        return std::ranges::any_of(SurveyWidgets(), shows) == wanted;
      },
      step.arguments.size() > 1 ? step.Number(1) : kDefaultPatience,
      wanted ? "the text did not appear" : "the text did not go");
}

Routine Expect(Step step) { return AwaitText(step, true); }

Routine Gone(Step step) { return AwaitText(step, false); }

Routine Pause(Step step) { co_await RealSeconds(step.Number(0)); }

Routine Call(Step step) {
  const std::string& name = step.arguments[0];
  std::vector<std::string_view> offered;
  // Hidden objects are searched too, so a script can reach commands of things that are not on
  // screen.
  for (const Component* component : Object::FindAllOfType<Component>(Hidden::Include)) {
    if (component->object.name != name) continue;
    for (const Command& command : component->Commands()) {
      // Collected for the error below, which lists what could have been called.
      offered.push_back(command.label);
      if (command.label != step.arguments[1]) continue;
      // Runs a copy, so that the command outlives changes that it makes to its own component. The
      // return right after it leaves both loops, whose lists may be out of date by then.
      Command(command).run(std::span(step.arguments).subspan(2));
      co_return co_await NextFrame();
    }
  }
  throw std::invalid_argument(fmt::format("the commands of \"{}\" are: {}", name, fmt::join(offered, ", ")));
}

Routine Shot(Step step) {
  // The picture is taken once the frame is complete.
  co_await EndOfFrame();
  if (!WriteFile(std::filesystem::absolute(step.arguments[0]), Graphics::CaptureScreen().EncodePng())) {
    throw std::runtime_error("the file cannot be written");
  }
  co_await NextFrame();
}

Routine Dump(Step) { co_return PrintVisibleWidgets(); }

Routine Stats(Step step) { co_return Step::Print(step.stats.TakeReport()); }

Routine Echo(Step step) { co_return Step::Print(step.arguments[0]); }

constexpr StepKind kSteps[] = {{"expect", 1, 2, Expect},    {"gone", 1, 2, Gone}, {"wait", 1, 1, Pause},
                               {"call", 2, SIZE_MAX, Call}, {"shot", 1, 1, Shot}, {"dump", 0, 0, Dump},
                               {"stats", 0, 0, Stats},      {"echo", 1, 1, Echo}};

}  // namespace

std::span<const StepKind> ObservingSteps() { return kSteps; }

void PrintVisibleWidgets() {
  for (const VisibleWidget& widget : SurveyWidgets()) {
    const Rect& area = widget.screenRect;
    // Labels cannot be operated, so they are not marked as disabled or covered.
    const bool isLabel = widget.kind == "label";
    Step::Print(fmt::format("{} \"{}\" \"{}\" at {:.0f} {:.0f} size {:.0f} {:.0f}{}{}", widget.kind,
                            widget.object->name, widget.text, area.x, area.y, area.width, area.height,
                            isLabel || widget.interactable ? "" : " disabled",
                            isLabel || widget.reachable ? "" : " covered"));
  }
}

}  // namespace vorn
