#pragma once
// The device's unique identifier: made once on this device and kept in the
// private data directory ("device-id"), so every run reports the same id.

#include <string>

namespace platform {

// Reads or makes the id. When the file cannot be written the failure is
// reported and an id made for this run is used for the rest of it.
std::string DeviceUniqueIdentifier();

}  // namespace platform
