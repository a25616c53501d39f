#pragma once
// The popup panel stack and the language texts, one service for the whole run.
//
// Each panel kind is made once from its template (found by the kind's member
// name among the board screen's panel templates, PanelTemplates) under the
// element named "PopUpWindows", and reused. The open panels form a stack: the
// top one is active; pushing pauses the one below, popping resumes it.
//
// The texts of "Data/StrLanguage" are loaded when the manager is made; a
// duplicate key or a malformed file makes that fail.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/com_panel_type.h"
#include "core/panel_base.h"
#include "core/str_language.h"
#include "platform/res/template.h"
#include "platform/runtime/object.h"
#include "platform/runtime/single_instance.h"

namespace game {

class PanelManager : public platform::SingleInstance<PanelManager> {
 public:
  // The packaged text table.
  static constexpr std::string_view kStrLanguagePath = "Data/StrLanguage";
  // The element panels are made under.
  static constexpr std::string_view kPanelParentName = "PopUpWindows";

  std::map<ComPanelType, platform::TemplateRef> panelOcjectDic;
  std::map<ComPanelType, platform::Ref<PanelBase>> panelDict;
  // Open panels, the top at the back; a panel is on it at most once.
  std::vector<platform::Ref<PanelBase>> panelBases;
  platform::Ref<platform::Node> panelParent;
  std::vector<StrLanguage> _StrLanguage;
  StrLanguageDic _StrLanguageDic;
  // Selects the text column; true from the manager's start. The game's
  // Chinese mode (reporting/chinese_mode.h) reads this flag.
  bool isChinese = true;

  void Awake() override;

  // Opens a panel of this kind (made on first use). With `once` the panel is
  // shown without its OnEnter. Returns null when the kind cannot be made (no
  // template of its name): the failure is reported and nothing else changes.
  PanelBase* PushPanel(ComPanelType panelType, bool once = false);
  // Closes the top panel; closing a reward popup also closes the panel it was
  // shown over. An empty stack is left alone.
  void PopPanel();
  // Forgets every panel instance and empties the stack (the instances went
  // with the previous board screen); the templates stay known.
  void ClearAll();

  // The text of `key` in the current language with its line breaks; the key
  // itself when the table has no such text.
  std::string GetStrLanguage(std::string_view key) const;

  // The top panel, or null.
  PanelBase* TopPanel() const;

 private:
  void SetDic(ComPanelType type);
  PanelBase* GetPanel(ComPanelType type);
  platform::Node* PanelParent();
  bool OnStack(const PanelBase* panel) const;
  PanelBase* TakeTop();
  void DropGonePanels();
};

}  // namespace game
