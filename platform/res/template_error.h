#pragma once

#include <stdexcept>

namespace platform {

// A template or screen file that cannot be built; the message names the file
// and the node, component and field at fault.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
