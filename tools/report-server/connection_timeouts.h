#pragma once
// How long the report server waits on a connection. A client that is slow
// costs a socket, never a thread, and is cut off at these bounds.

#include <chrono>

namespace report_server {

struct ConnectionTimeouts {
  // From the first byte of a request to the last byte of its body.
  std::chrono::milliseconds request{10'000};
  // A kept-alive connection waiting for its next request.
  std::chrono::milliseconds idle{30'000};
  // Sending one reply.
  std::chrono::milliseconds reply{10'000};
};

}  // namespace report_server
