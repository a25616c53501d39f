// The runtime's extension slot and which runtime is current when several live.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

// Declared outside the runtime's scope in the test, so that entries written during teardown can
// still be read.
struct Journal {
  std::vector<std::string> entries;
};

// What the layer above keeps per runtime; notes its own end.
struct Extension {
  // Stays null where a test only looks at how the extension is made; the destructor then writes
  // nothing.
  Journal* journal = nullptr;
  ~Extension() {
    if (journal) journal->entries.push_back("extension gone");
  }
};

// On its destruction, writes through the current runtime's extension.
class LastWords final : public Component {
 public:
  // Follows the journal pointer unchecked, so it works only while the extension that was given the
  // journal is still there.
  void OnDestroy() override {
    Runtime::Current().Extension<Extension>().journal->entries.push_back("object gone, extension alive");
  }
};

TEST(RuntimeExtension, IsMadeOnceAndGoesAfterTheObjects) {
  Journal journal;
  {
    Runtime runtime;
    Extension& made = runtime.EmplaceExtension<Extension>();
    made.journal = &journal;
    EXPECT_EQ(&runtime.Extension<Extension>(), &made);
    EXPECT_EQ(runtime.FindExtension<Extension>(), &made);
    // The slot holds one extension. Asking for another type finds null or throws, and making a
    // second one throws too.
    EXPECT_EQ(runtime.FindExtension<Journal>(), nullptr);
    EXPECT_THROW(runtime.EmplaceExtension<Extension>(), ProgrammingError);
    EXPECT_THROW(runtime.Extension<Journal>(), ProgrammingError);
    // Left alive on purpose: the runtime's own end has to destroy it, ahead of the extension.
    Node::Create("Speaker")->AddComponent<LastWords>();
  }
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"object gone, extension alive", "extension gone"}));
}

TEST(RuntimeExtension, IsMadeOnFirstUseWhenNobodyMadeIt) {
  Runtime runtime;
  EXPECT_EQ(runtime.FindExtension<Extension>(), nullptr);
  // Extension() makes the missing object, whereas FindExtension() only looks.
  Extension& made = runtime.Extension<Extension>();
  EXPECT_EQ(runtime.FindExtension<Extension>(), &made);
}

// Notes the runtime current during its frames.
class CurrentWatcher final : public Component {
 public:
  void Update() override { seen = &Runtime::Current(); }
  Runtime* seen = nullptr;
};

TEST(RuntimeCurrent, IsTheOneWhoseFrameRunsElseTheLatestOrTheOneInUse) {
  Runtime first;
  // Made before the second runtime exists, so the watcher belongs to the first.
  CurrentWatcher* in_first = Node::Create("Watcher")->AddComponent<CurrentWatcher>();
  Runtime second;
  EXPECT_EQ(&Runtime::Current(), &second);

  // The first runtime is not the latest, so it has to become current for the length of its frame;
  // the watcher records this from inside Update.
  first.RunFrame(0.1);
  EXPECT_EQ(in_first->seen, &first);
  EXPECT_EQ(&Runtime::Current(), &second) << "the latest again after the frame";
  {
    Runtime::Use use(first);
    EXPECT_EQ(&Runtime::Current(), &first);
  }
  EXPECT_EQ(&Runtime::Current(), &second);
}

}  // namespace
}  // namespace platform
