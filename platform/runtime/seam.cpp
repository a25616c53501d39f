#include "platform/runtime/seam.h"

#include <vector>

namespace platform {
namespace {

// Made on first use, so seams of every translation unit may list themselves
// while statics are being initialised; it outlives them all.
std::vector<const SeamBase*>& Listed() {
  static std::vector<const SeamBase*> seams;
  return seams;
}

}  // namespace

SeamBase::SeamBase(std::string name) : name_(std::move(name)) { Listed().push_back(this); }

SeamBase::~SeamBase() { std::erase(Listed(), this); }

std::vector<const SeamBase*> AllSeams() { return Listed(); }

std::vector<std::string> UnconnectedSeams() {
  std::vector<std::string> names;
  for (const SeamBase* seam : Listed()) {
    if (!seam->IsConnected()) names.push_back(seam->Name());
  }
  return names;
}

}  // namespace platform
