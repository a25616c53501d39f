#pragma once
// The panel templates of the board screen, in the order of its template list.
// The board controller hands its list over when it is made; the panel manager
// takes from it the first template named like a panel kind. One list per
// runtime.

#include <string>
#include <string_view>
#include <vector>

#include "platform/res/template.h"

namespace game {

class PanelTemplates {
 public:
  // The list of the current runtime.
  static PanelTemplates& Current();

  // Replaces the whole list.
  void SetList(std::vector<platform::TemplateRef> list) { list_ = std::move(list); }
  void Add(platform::TemplateRef panelTemplate) { list_.push_back(std::move(panelTemplate)); }
  const std::vector<platform::TemplateRef>& List() const { return list_; }

  // The first template whose top node is named `name`, or null.
  platform::TemplateRef Find(std::string_view name) const;

 private:
  std::vector<platform::TemplateRef> list_;
};

// The name a template gives its top node (an instance of another template
// takes that template's name unless it renames it).
std::string TemplateName(const platform::Template& panelTemplate);

}  // namespace game
