/*
 * Opens and closes popup panels and looks up texts. PushPanel gets its panel from GetPanel, which
 * reuses a living instance or copies a template, then closes or pauses the current top before the
 * new panel enters; PopPanel takes the top off, exits it and resumes the panel below. The stack
 * and the instance map hold Refs, which go empty when a panel is destroyed, so both operations
 * drop such stack entries before they read the top.
 */
#include "core/panel_manager.h"

#include <algorithm>

#include "core/com_event_center.h"
#include "core/panel_templates.h"
#include "platform/res/resources.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

// The first element of that name active in the hierarchy, searched over every
// screen object, or null.
platform::Node* FindActiveNamed(std::string_view name) {
  platform::Node* found = nullptr;
  platform::Runtime::Current().Scenes().ForEachNode([&](platform::Node& node) {
    if (!found && node.name == name && node.ActiveInHierarchy()) found = &node;
  });
  return found;
}

}  // namespace

void PanelManager::Awake() {
  isChinese = true;
  const nlohmann::json table = platform::Resources::LoadJson(kStrLanguagePath);
  std::vector<StrLanguage> records = ParseStrLanguage(table, kStrLanguagePath);
  // The index is built while the records are still here, and both are complete before either
  // member is assigned, so a failure leaves the earlier texts in place.
  StrLanguageDic byKey = IndexStrLanguage(records, kStrLanguagePath);
  _StrLanguage = std::move(records);
  _StrLanguageDic = std::move(byKey);
}

PanelBase* PanelManager::PushPanel(ComPanelType panelType, bool once) {
  platform::Log::Info(ToString(panelType) + "推入界面");
  PanelBase* panel = nullptr;
  // Done before the stack is touched, so a kind that cannot be made leaves the open panels as they
  // were.
  if (!platform::RunGuarded("PanelManager.PushPanel", [&] { panel = GetPanel(panelType); })) return nullptr;

  DropGonePanels();
  if (PanelBase* top = TopPanel()) {
    if (panel->PanelGrading == 1 && top->PanelGrading == 1) {
      // Closing has to come before OnEnter, because PanelBase's OnExit clears OpenOtherPanel and
      // its OnEnter sets it again. If the pushed panel is itself the top, it is taken off here and
      // put back further down.
      PopPanel();
    } else {
      top->OnPause();
    }
  }
  panel->PanleType = panelType;
  panel->GetNode()->SetActive(true);
  if (!once) panel->OnEnter();
  platform::Log::Error("推入的弹窗是：" + panel->GetNode()->name);
  // A panel already open stays where it is on the stack.
  if (!OnStack(panel)) panelBases.emplace_back(panel);
  ComEventCenter::Broadcast<ComEventTypeEnum::GuideOpenPanel>(panelType);
  panel->GetNode()->SetAsLastSibling();
  return panel;
}

void PanelManager::PopPanel() {
  DropGonePanels();
  if (panelBases.empty()) return;
  PanelBase* closed = TakeTop();
  // The reward popup takes the panel it was shown over with it.
  if (closed->PanleType == ComPanelType::RewardPanel && !panelBases.empty()) TakeTop()->OnExit();
  // With panels A and B under a reward popup, B exits first, then the popup, and A is resumed.
  closed->OnExit();
  if (PanelBase* top = TopPanel()) top->OnResume();
}

void PanelManager::ClearAll() {
  panelDict.clear();
  panelBases.clear();
}

std::string PanelManager::GetStrLanguage(std::string_view key) const {
  const auto found = _StrLanguageDic.find(std::string(key));
  if (found == _StrLanguageDic.end()) return std::string(key);
  return ExpandLineBreaks(isChinese ? found->second.CH : found->second.EN);
}

PanelBase* PanelManager::TopPanel() const { return panelBases.empty() ? nullptr : panelBases.back().Get(); }

void PanelManager::SetDic(ComPanelType type) {
  if (panelOcjectDic.contains(type)) return;
  // A miss is not kept: the board screen may hand its templates over later.
  if (platform::TemplateRef found = PanelTemplates::Current().Find(ToString(type))) panelOcjectDic[type] = found;
}

PanelBase* PanelManager::GetPanel(ComPanelType type) {
  if (const auto made = panelDict.find(type); made != panelDict.end()) {
    // The Ref of a destroyed panel is empty, so the kind is made anew and its entry overwritten
    // below.
    if (PanelBase* panel = made->second.Get()) return panel;
  }
  SetDic(type);
  const auto known = panelOcjectDic.find(type);
  if (known == panelOcjectDic.end()) {
    throw platform::ProgrammingError("no panel template named \"" + ToString(type) + "\"");
  }
  platform::Node* copy = platform::Instantiate(known->second, PanelParent());
  auto* panel = copy->GetComponent<PanelBase>();
  if (!panel) {
    // The copy already exists in the screen at this point and would stay there as a stray element.
    platform::Destroy(copy);
    throw platform::ProgrammingError("the panel template \"" + ToString(type) + "\" has no panel component");
  }
  panelDict[type] = panel;
  return panel;
}

platform::Node* PanelManager::PanelParent() {
  if (!panelParent) panelParent = FindActiveNamed(kPanelParentName);
  return panelParent.Get();
}

bool PanelManager::OnStack(const PanelBase* panel) const {
  return std::any_of(panelBases.begin(), panelBases.end(),
                     [panel](const platform::Ref<PanelBase>& each) { return each.Get() == panel; });
}

// The stack must not be empty; PopPanel tests that before each of its calls.
PanelBase* PanelManager::TakeTop() {
  PanelBase* top = panelBases.back().Get();
  panelBases.pop_back();
  return top;
}

void PanelManager::DropGonePanels() {
  std::erase_if(panelBases, [](const platform::Ref<PanelBase>& each) { return !each; });
}

}  // namespace game
