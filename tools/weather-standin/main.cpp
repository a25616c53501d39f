// weather-standin: the stand-in weather and IP-location service.
//
// Prints "weather-standin listening on http://HOST:PORT" on standard output
// once it accepts connections; SIGINT or SIGTERM stop it.

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "core/settings.h"
#include "platform/native/app_version.h"
#include "platform/res/data_location.h"
#include "platform/res/resources.h"
#include "tools/weather-standin/standin_options.h"
#include "tools/weather-standin/standin_server.h"

namespace {

using namespace weatherstandin;

// Returned for bad options and for exceptions thrown while running; a Serve call that reports
// failure gives 1 instead.
constexpr int kUsageFailure = 2;

// Values from the settings file come first and the options overwrite them one by one. The check
// comes last because an overriding token may equal one that stayed from the file.
ServiceKeys KeysFrom(const StandinOptions& options) {
  ServiceKeys keys = ServiceKeysFrom(game::LoadSettings(options.settingsFile));
  if (options.appCode) keys.appCode = *options.appCode;
  for (QueryKind kind : kQueryKinds) {
    // The token list is indexed by the numeric value of the kind, so its order must match the
    // enumeration. An entry that is not set leaves the file's token in place.
    if (const auto& token = options.tokens[static_cast<std::size_t>(kind)]) keys.Token(kind) = *token;
  }
  if (options.ak) keys.ak = *options.ak;
  CheckServiceKeys(keys);
  return keys;
}

// An explicit city table wins, and the data directory is then not touched. Otherwise the data root
// is set before the lookup that depends on it.
CityTable CitiesFrom(const StandinOptions& options) {
  if (options.cityTable) return CityTable::Load(*options.cityTable);
  const std::filesystem::path dataDir = options.dataDir.value_or(platform::DefaultDataDirectory());
  platform::Resources::SetDataRoot(dataDir);
  const auto file = platform::Resources::Find("Data/CityId");
  if (!file) {
    throw CityTableError("no city table \"Data/CityId\" under " + dataDir.string() +
                         " (give --data-dir or --city-table)");
  }
  return CityTable::Load(*file);
}

int Run(const StandinOptions& options) {
  StandinConfig config;
  config.host = options.host;
  config.port = options.port;
  config.keys = KeysFrom(options);
  config.cities = CitiesFrom(options);
  config.ipCity = options.ipCity;
  config.frozenNow = options.now;
  config.faults = options.faults;
  config.quiet = options.quiet;

  // Signals are taken by one thread with sigwait, so stopping runs as
  // ordinary code; every thread started after this inherits the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGUSR1);  // wakes the watcher when serving ends by itself
  // Blocking has to come before the server and the watcher are created. A stop signal that arrives
  // before the watcher waits stays pending and is picked up by sigwait instead of ending the
  // process at once.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  StandinServer server(std::move(config));
  const int port = server.Bind();
  std::thread watcher([&] {
    int signal = 0;
    sigwait(&signals, &signal);
    if (signal != SIGUSR1) server.Stop();
  });
  // Prints the port that Bind returned, not the one in the options. The host is read from the
  // options because config has been moved into the server.
  std::cout << "weather-standin listening on http://" << options.host << ":" << port << std::endl;
  const bool served = server.Serve();
  // If serving ended without a stop signal, the watcher is still in sigwait and join would block
  // forever; SIGUSR1 releases it without another call to Stop.
  pthread_kill(watcher.native_handle(), SIGUSR1);
  watcher.join();
  return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  StandinOptions options;
  try {
    options = ParseOptions(args);
  } catch (const OptionError& error) {
    std::cerr << "weather-standin: " << error.what() << "\n\n" << UsageText();
    return kUsageFailure;
  }
  // Help and version are answered before Run, so they work without a settings file or a city
  // table.
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "weather-standin " << platform::ApplicationVersion() << '\n';
    return 0;
  }
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::cerr << "weather-standin: " << error.what() << std::endl;
    return kUsageFailure;
  }
}
