// Windowed frame cost, on a real display (run it under xvfb-run): an empty
// layout against 300 visible nodes (pictures, texts, half of each), with the
// texts unchanged between frames; texts that change every frame for contrast.
// Each frame is built, drawn and presented, without vsync. Prints the figures;
// without a display it says so and exits 0.

#include <benchmark/benchmark.h>

#include "bench/recording_reporter.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_error.h"
#include "platform/res/picture.h"
#include "platform/res/resources.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kNodes = 300;

platform::SdlBackend* window = nullptr;
// Four picture files, so pictures change texture from node to node as texts do.
std::vector<platform::PictureRef> pictures;

enum class Content { Pictures, Texts, Mixed, ChangingTexts };

// A 30 x 10 grid of nodes over the layout, each 24 x 128.
void BuildLayout(Content content) {
  platform::Node* root = platform::Node::Create("Root");
  root->rect.anchorMin = {0, 0};
  root->rect.anchorMax = {1, 1};
  root->rect.sizeDelta = {0, 0};
  for (int i = 0; i < kNodes; ++i) {
    platform::Node* node = platform::Node::Create(std::to_string(i), root);
    node->rect.anchorMin = node->rect.anchorMax = node->rect.pivot = {0, 0};
    node->rect.anchoredPosition = {static_cast<float>(i % 30) * 24, static_cast<float>(i / 30) * 128};
    node->rect.sizeDelta = {24, 128};
    const bool text =
        content == Content::Texts || content == Content::ChangingTexts || (content == Content::Mixed && i % 2 == 1);
    if (text) {
      auto* label = node->AddComponent<platform::Text>();
      label->text = "天气" + std::to_string(i);
      label->font_size = 20;
    } else {
      node->AddComponent<platform::Image>()->sprite = pictures[static_cast<size_t>(i) % pictures.size()];
    }
  }
}

void Frames(benchmark::State& state, Content content, bool empty = false) {
  platform::Runtime runtime;
  platform::AttachRenderer(runtime, window->GetRenderer());
  if (!empty) BuildLayout(content);
  for (int i = 0; i < 3; ++i) runtime.RunFrame(kStep);  // start, and fill the caches
  std::vector<platform::Text*> texts;
  if (content == Content::ChangingTexts)
    texts = runtime.Scenes().FindNode("Root")->GetComponentsInChildren<platform::Text>();
  const uint64_t renders_before = window->GetSdlRenderer().TextRenders();
  int64_t frame = 0;
  for (auto _ : state) {
    // Ten texts a frame get a new value, as counters do.
    for (size_t i = 0; i < 10 && !texts.empty(); ++i) {
      texts[(frame * 10 + i) % texts.size()]->text = std::to_string(frame) + "次" + std::to_string(i);
    }
    runtime.RunFrame(kStep);
    window->Present(runtime);
    ++frame;
  }
  state.counters["text_renders_per_frame"] =
      static_cast<double>(window->GetSdlRenderer().TextRenders() - renders_before) / static_cast<double>(frame);
}

void EmptyFrame(benchmark::State& state) { Frames(state, Content::Pictures, true); }
void Pictures300(benchmark::State& state) { Frames(state, Content::Pictures); }
void Texts300(benchmark::State& state) { Frames(state, Content::Texts); }
void Mixed300(benchmark::State& state) { Frames(state, Content::Mixed); }
void Texts300TenChanging(benchmark::State& state) { Frames(state, Content::ChangingTexts); }
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pictures300)->Unit(benchmark::kMicrosecond);
BENCHMARK(Texts300)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mixed300)->Unit(benchmark::kMicrosecond);
BENCHMARK(Texts300TenChanging)->Unit(benchmark::kMicrosecond);

// The test picture under four names in a scratch data folder.
std::filesystem::path WritePictures() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarnvale-render-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path source =
      std::filesystem::path(TARNVALE_SOURCE_DIR) / "tests/e2e/fixtures/Pictures/Quadrants.png";
  for (int i = 0; i < 4; ++i) {
    std::filesystem::copy_file(source, folder / ("Picture" + std::to_string(i) + ".png"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::unique_ptr<platform::SdlBackend> backend;
  try {
    platform::WindowOptions options;
    options.width = 405;
    options.height = 720;
    options.vsync = false;
    backend = std::make_unique<platform::SdlBackend>(options);
  } catch (const platform::NoDisplayError& error) {
    std::printf("render bench skipped: %s\n", error.what());
    return 0;
  }
  window = backend.get();
  const std::filesystem::path data = WritePictures();
  platform::Resources::SetDataRoot(data);
  for (int i = 0; i < 4; ++i) pictures.push_back(platform::LoadPicture("Picture" + std::to_string(i)));

  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto at = [&](const char* name) { return reporter.Time(name); };
  const double empty = at("EmptyFrame");
  const double picture_frame = at("Pictures300");
  const double texts = at("Texts300");
  if (empty > 0 && picture_frame > 0 && texts > 0) {
    std::printf(
        "window 405x720: empty frame %.0f us; 300 pictures %.0f us; 300 unchanged texts %.0f us; 300 mixed %.0f us; "
        "300 texts with 10 changing a frame %.0f us; unchanged texts cost %.2fx pictures over an empty frame\n",
        empty, picture_frame, texts, at("Mixed300"), at("Texts300TenChanging"),
        (texts - empty) / std::max(picture_frame - empty, 1e-9));
  }
  pictures.clear();
  window = nullptr;
  backend.reset();
  std::filesystem::remove_all(data);
  benchmark::Shutdown();
  return 0;
}
