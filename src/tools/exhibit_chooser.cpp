/*
 * Changes the exhibit by loading the current scene again. The choice lives in the static `shown`,
 * which outlasts the reload, and the next chooser puts it back into its list.
 */
#include "tools/exhibit_chooser.h"

#include "platform/scene/scenes.h"
#include "platform/widgets/controls.h"

namespace vorn {

void ExhibitChooser::OnCreate() {
  FillList();
  list->SetValue(shown);
  // Connected after SetValue, so that restoring the choice cannot call Show and load the scene
  // once more.
  list->onValueChanged.Connect(*this, &ExhibitChooser::Show);
  Language::onChanged.Connect(*this, &ExhibitChooser::FillList);
  AddCommand("Show", [this](const std::string& name) {
    // Matches the exact English title, whatever language the list shows.
    const auto found = std::ranges::find(titles, name, &Localized::en);
    if (found == titles.end()) throw std::invalid_argument("there is no such exhibit");
    Show(static_cast<int>(found - titles.begin()));
  });
}

void ExhibitChooser::FillList() {
  list->options.clear();
  for (const Localized& title : titles) list->options.push_back(title.Get());
}

void ExhibitChooser::Show(int index) {
  shown = index;
  Time::scale = 1;
  Scenes::Load(Scenes::CurrentIndex());
}

}  // namespace vorn
