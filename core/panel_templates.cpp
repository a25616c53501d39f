/*
 * Finds a panel template by the name its top node will carry, following references to other
 * templates when it gives no name itself.
 */
#include "core/panel_templates.h"

#include "core/game_context.h"

namespace game {
namespace {

constexpr int kMaxNesting = 16;

std::string DescribedName(const nlohmann::json& description, int depth) {
  if (!description.is_object()) return "Node";
  if (const auto name = description.find("name"); name != description.end() && name->is_string()) {
    return name->get<std::string>();
  }
  if (const auto nested = description.find("template"); nested != description.end() && nested->is_string()) {
    // Ends the recursion when templates refer back to each other: depths 0 to 15 may load one more
    // template, while depth 16 can still use its own name but follows no further.
    if (depth >= kMaxNesting) return "Node";
    return DescribedName(platform::LoadTemplate(nested->get<std::string>())->Description(), depth + 1);
  }
  return "Node";
}

}  // namespace

PanelTemplates& PanelTemplates::Current() { return GameContext::Current().Part<PanelTemplates>(); }

platform::TemplateRef PanelTemplates::Find(std::string_view name) const {
  for (const platform::TemplateRef& each : list_) {
    if (each && TemplateName(*each) == name) return each;
  }
  return nullptr;
}

std::string TemplateName(const platform::Template& panelTemplate) {
  return DescribedName(panelTemplate.Description(), 0);
}

}  // namespace game
