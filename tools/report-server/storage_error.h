#pragma once
// A failure of the database under the record store.

#include <stdexcept>

namespace report_server {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace report_server
