#pragma once
// A fresh runtime per test with its own temporary data root, and CallLog, a
// component that writes every lifecycle call it receives into one shared log
// as "<label>.<call>" (the label is the node's name unless set).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/component.h"
#include "platform/runtime/node.h"
#include "platform/runtime/object.h"
#include "platform/runtime/runtime.h"

namespace platform {

class CallLog : public Component {
 public:
  using Hook = std::function<void(CallLog&)>;

  std::string label;
  Hook on_awake, on_enable, on_start, on_update, on_late_update, on_disable, on_destroy;

  static std::vector<std::string>& Entries() {
    static std::vector<std::string> entries;
    return entries;
  }

  void ClearHooks() {
    on_awake = on_enable = on_start = on_update = on_late_update = on_disable = on_destroy = nullptr;
  }

  std::string Label() const { return !label.empty() ? label : GetNode() ? GetNode()->name : "?"; }

  void Awake() override { Note("Awake", on_awake); }
  void OnEnable() override { Note("OnEnable", on_enable); }
  void Start() override { Note("Start", on_start); }
  void Update() override { Note("Update", on_update); }
  void LateUpdate() override { Note("LateUpdate", on_late_update); }
  void OnDisable() override { Note("OnDisable", on_disable); }
  void OnDestroy() override { Note("OnDestroy", on_destroy); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)", nullptr); }
  void OnApplicationQuit() override { Note("Quit", nullptr); }
  void OnShow() override { Note("OnShow", nullptr); }
  void OnHide() override { Note("OnHide", nullptr); }

 private:
  void Note(const char* call, const Hook& hook) {
    Entries().push_back(Label() + "." + call);
    if (hook) hook(*this);
  }
};

class RuntimeFixture : public ::testing::Test {
 protected:
  RuntimeFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnvale-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    data_root_ = pattern;
    previous_root_ = Resources::DataRoot();
    Resources::SetDataRoot(data_root_);
    ComponentRegistry::Global().Register<CallLog>("CallLog").Field("label", &CallLog::label);
    CallLog::Entries().clear();
    live_before_ = handles::LiveCount();
    runtime_ = std::make_unique<Runtime>();
  }

  ~RuntimeFixture() override {
    Resources::SetDataRoot(previous_root_);
    std::error_code ignored;
    std::filesystem::remove_all(data_root_, ignored);
  }

  // Every object a test made is gone once its runtime is.
  void TearDown() override {
    if (!runtime_) return;
    // Hooks capture the test's locals, which are gone by now.
    scenes().ForEachNode([](Node& node) {
      for (CallLog* log : node.GetComponents<CallLog>()) log->ClearHooks();
    });
    runtime_.reset();
    EXPECT_EQ(handles::LiveCount(), live_before_) << "objects outlived their runtime";
  }

  Runtime& runtime() { return *runtime_; }
  SceneManager& scenes() { return runtime_->Scenes(); }

  void Step(int frames = 1, double seconds = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame(seconds);
  }

  // Writes a packaged file under the data root ("Layouts/Main.json").
  void WriteData(std::string_view relative_path, std::string_view text) {
    const std::filesystem::path file = data_root_ / relative_path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // The log so far, emptied.
  static std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    taken.swap(CallLog::Entries());
    return taken;
  }

  // A detached node with one CallLog per label, so hooks can be set before it
  // is attached.
  static std::unique_ptr<Node> Detached(std::string name, std::initializer_list<const char*> labels = {}) {
    auto node = std::make_unique<Node>(std::move(name));
    for (const char* each : labels) node->AddComponent<CallLog>()->label = each;
    return node;
  }

  // Attaches under `parent`, or at the top of the active screen.
  Node* Attach(std::unique_ptr<Node> node, Node* parent = nullptr) {
    if (parent) return parent->AddChild(std::move(node));
    Node* attached = node.get();
    scenes().AttachRoot(std::move(node), scenes().ActiveScene());
    return attached;
  }

  Node* MakeLogged(std::string name, std::initializer_list<const char*> labels = {}, Node* parent = nullptr) {
    return Attach(Detached(std::move(name), labels), parent);
  }

  const std::filesystem::path& DataRootPath() const { return data_root_; }

 private:
  std::filesystem::path data_root_;
  std::filesystem::path previous_root_;
  uint32_t live_before_ = 0;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace platform
