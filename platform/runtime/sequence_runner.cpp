/*
 * Runs coroutine sequences that belong to components. Start makes a slot, links the coroutine's
 * promise to the slot's wait record and runs the first step at once; later steps come from the two
 * per-frame passes, which ask Ready whether the recorded wait is over and then call Resume. Finish
 * marks a slot ended, and Compact is called only while passes_running_ is zero, so a sequence may
 * start or stop others while a pass walks slots_. A component's running_sequences_ counts its
 * unfinished slots and must change together with the finished flag.
 */
#include "platform/runtime/sequence_runner.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/runtime/component.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

std::string Describe(const Component& owner, const std::string& name) {
  std::string where = "sequence";
  if (!name.empty()) where += " \"" + name + "\"";
  where += " of " + owner.TypeName();
  if (owner.GetNode()) where += " on " + owner.GetNode()->Path();
  return where;
}

}  // namespace

namespace sequence_detail {

SequenceWait& WaitOf(Sequence::Handle handle) {
  SequenceWait* wait = handle.promise().wait;
  if (!wait) throw ProgrammingError("a sequence can only wait when started with StartSequence");
  return *wait;
}

double GameTimeNow() { return Time::GameTime(); }
double UnscaledTimeNow() { return Time::UnscaledTime(); }
uint64_t FrameNow() { return Time::FrameCount(); }

}  // namespace sequence_detail

SequenceRunner::~SequenceRunner() {
  // Owners are gone by now (the scenes were torn down first); only the
  // coroutine frames are left to free.
  for (auto& slot : slots_) {
    if (slot->root) slot->root.destroy();
  }
}

void SequenceRunner::Start(Component& owner, std::string name, Sequence sequence) {
  // A named start replaces the owner's running sequence of that name. This precedes the checks
  // below, so the old one ends even if the new one is invalid or refused. Unnamed sequences can
  // run side by side.
  if (!name.empty()) Stop(owner, name);
  if (!sequence.Valid()) return;
  // Awake counts too: it runs only on an active node, just before OnEnable.
  const bool can_run =
      owner.IsActiveAndEnabled() || (owner.awake_ && owner.enabled_ && !owner.destroy_pending_ && owner.GetNode() &&
                                     owner.GetNode()->IsAttached() && owner.GetNode()->ActiveInHierarchy());
  if (!can_run) {
    ReportFailure(Describe(owner, name), "cannot start: the component is not active and enabled");
    return;
  }
  auto slot = std::make_unique<Slot>();
  slot->owner = &owner;
  slot->name = std::move(name);
  slot->root = sequence.Release();
  // Must be linked before the first Resume, because waits reach the slot through WaitOf. The
  // pointer stays valid when slots_ grows, since the Slot itself is on the heap and does not move.
  slot->root.promise().wait = &slot->wait;
  slot->wait.resume_point = slot->root;
  ++owner.running_sequences_;
  Slot& started = *slots_.emplace_back(std::move(slot));
  Resume(started);
}

void SequenceRunner::Stop(Component& owner, std::string_view name) {
  if (owner.running_sequences_ == 0) return;
  for (auto& slot : slots_) {
    if (!slot->finished && slot->owner == &owner && slot->name == name) Finish(*slot);
  }
  if (passes_running_ == 0) Compact();
}

void SequenceRunner::StopAll(Component& owner) {
  if (owner.running_sequences_ == 0) return;
  for (auto& slot : slots_) {
    if (!slot->finished && slot->owner == &owner) Finish(*slot);
  }
  if (passes_running_ == 0) Compact();
}

bool SequenceRunner::IsRunning(const Component& owner, std::string_view name) const {
  if (owner.running_sequences_ == 0) return false;
  return std::any_of(slots_.begin(), slots_.end(),
                     [&](const auto& slot) { return !slot->finished && slot->owner == &owner && slot->name == name; });
}

size_t SequenceRunner::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return !slot->finished; }));
}

void SequenceRunner::Resume(Slot& slot) {
  std::coroutine_handle<> point = slot.wait.resume_point;
  // Cleared before resuming, because the step records its next wait in this same object; clearing
  // it afterwards would lose that wait.
  slot.wait.kind = SequenceWait::Kind::None;
  slot.wait.condition = nullptr;
  slot.running = true;
  // Counts as a pass even when called from Start, so a Stop made within the step cannot compact
  // slots_ and free this slot.
  ++passes_running_;
  point.resume();
  --passes_running_;
  slot.running = false;
  if (slot.finished) {
    // Stopped from inside its own step: the frame could only go now.
    slot.root.destroy();
    slot.root = {};
    return;
  }
  if (slot.root.done()) {
    // An exception that ended the coroutine is rethrown only to get its message; the sequence then
    // finishes like any other.
    if (std::exception_ptr error = slot.root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& failure) {
        ReportFailure(Describe(*slot.owner, slot.name), failure.what());
      } catch (...) {
        ReportFailure(Describe(*slot.owner, slot.name), "unknown exception");
      }
    }
    Finish(slot);
  }
}

void SequenceRunner::Finish(Slot& slot) {
  if (slot.finished) return;
  // Set before the frame is destroyed, so a destructor in the coroutine that calls Stop finds the
  // slot finished and does not end it twice.
  slot.finished = true;
  --slot.owner->running_sequences_;
  slot.wait.condition = nullptr;
  // A coroutine must not be destroyed while it executes; in that case Resume frees the frame once
  // the step returns.
  if (!slot.running && slot.root) {
    slot.root.destroy();
    slot.root = {};
  }
}

bool SequenceRunner::Ready(Slot& slot, bool end_of_frame) {
  const SequenceWait& wait = slot.wait;
  // Time waits must outlast their own frame too: with wait.frame at 10, neither they nor NextFrame
  // are ready before frame 11, even for zero seconds.
  const bool later_frame = Time::FrameCount() > wait.frame;
  switch (wait.kind) {
    case SequenceWait::Kind::EndOfFrame: return end_of_frame;
    case SequenceWait::Kind::None: return false;
    default: break;
  }
  if (end_of_frame) return false;
  switch (wait.kind) {
    case SequenceWait::Kind::GameSeconds: return later_frame && Time::GameTime() + kTimeTolerance >= wait.until;
    case SequenceWait::Kind::RealSeconds: return later_frame && Time::UnscaledTime() + kTimeTolerance >= wait.until;
    case SequenceWait::Kind::NextFrame: return later_frame;
    case SequenceWait::Kind::Until: {
      // Held here while it runs: a condition may stop its own sequence, which
      // drops the stored one.
      std::function<bool()> condition = std::move(slot.wait.condition);
      bool holds = false;
      if (!RunGuardedAt([&] { return Describe(*slot.owner, slot.name) + " condition"; },
                        [&] { holds = condition(); })) {
        Finish(slot);
        return false;
      }
      if (slot.finished) return false;
      // Put back so the next pass can test it again; if it held, Resume clears it.
      slot.wait.condition = std::move(condition);
      return holds;
    }
    default: return false;
  }
}

void SequenceRunner::ResumeAfterUpdate() {
  ++passes_running_;
  // Sequences started during this pass are appended and checked too; their
  // waits began this frame, so only an Until can already be met.
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = *slots_[i];
    if (!slot.finished && !slot.running && Ready(slot, false)) Resume(slot);
  }
  --passes_running_;
  if (passes_running_ == 0) Compact();
}

void SequenceRunner::ResumeAtEndOfFrame() {
  ++passes_running_;
  // Sequences started during this pass reached this frame's end already; they
  // wait for the next one (else one restarting itself here never lets the frame end).
  const size_t waiting = slots_.size();
  for (size_t i = 0; i < waiting; ++i) {
    Slot& slot = *slots_[i];
    if (!slot.finished && !slot.running && Ready(slot, true)) Resume(slot);
  }
  --passes_running_;
  if (passes_running_ == 0) Compact();
}

void SequenceRunner::Compact() {
  // Keeps the order of the remaining slots, and so the order in which passes resume them. A slot
  // still inside its step stays, since Resume has yet to free its frame.
  std::erase_if(slots_, [](const auto& slot) { return slot->finished && !slot->running; });
}

}  // namespace platform
