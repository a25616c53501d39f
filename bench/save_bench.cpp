// Save-file costs for a full player state (20 board slots, 40 price
// multipliers, filled weather caches): the whole write (serialise, encipher,
// crash-safe replace with its two fsyncs) and read, their parts, our AES
// against raw OpenSSL EVP on the same bytes, and one money text.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/io_helper.h"
#include "core/money_text.h"
#include "core/settings.h"
#include "platform/crypto/aes_ecb.h"
#include "platform/runtime/wall_clock.h"
#include "tests/support/fixed_save_state.h"

namespace {

using game::IOHelper;
using game::SaveDataCom;

// A long weather text of the kind the service returns: quoted members, CJK.
std::string WeatherText(const char* kind, int entries) {
  // The JSON is put together by hand, with a comma before each entry but the first. The values
  // cycle with the entry number: temp runs from 10 to 18, so entry 9 shows 10 again.
  std::string text = std::string("{\"code\":0,\"kind\":\"") + kind + "\",\"data\":[";
  for (int i = 0; i < entries; ++i) {
    if (i) text += ',';
    text += "{\"time\":\"2024-03-15 " + std::to_string(i % 24) +
            ":00\",\"condition\":\"\xe5\xa4\x9a\xe4\xba\x91\",\"temp\":\"" + std::to_string(10 + i % 9) +
            "\",\"humidity\":\"" + std::to_string(40 + i % 50) +
            "\",\"windDir\":\"\xe4\xb8\x9c\xe5\x8c\x97\xe9\xa3\x8e\"}";
  }
  return text + "]}";
}

// Starts from the fixed test state and refills its lists and weather texts. PlantList and BeiList
// are dereferenced unchecked, so the fixed state must already hold both.
SaveDataCom FullState() {
  SaveDataCom data = game::FixedSaveState();
  data.PlantList->clear();
  for (int slot = 0; slot < 20; ++slot) {
    // Slots 3, 7, 11, 15 and 19 stay empty, which leaves 15 units with ids from 0 up to 36 (slot
    // 18).
    if (slot % 4 == 3) {
      data.PlantList->push_back(std::nullopt);
    } else {
      game::PlantSaveData plant(slot * 2);
      data.PlantList->push_back(plant);
    }
  }
  data.BeiList->clear();
  double bei = 1.0;
  // The factor is multiplied before it is pushed, so the list starts at 1.07, not 1, and ends at
  // 1.07 to the 40th, about 14.97.
  for (int i = 0; i < 40; ++i) data.BeiList->push_back(bei *= 1.07);
  data.Weather24H = WeatherText("hour24", 24);
  data.Weather15D = WeatherText("day15", 15);
  data.WeatherAir = WeatherText("aqi", 3);
  data.LifeSuggest = WeatherText("life", 8);
  return data;
}

// Members are initialised in the order declared, before the constructor body runs. The manual
// clock is therefore installed when FullState builds the state, and json is made from the finished
// state. Keep that order when adding members; destruction runs in reverse, so installed goes
// before the clock it refers to.
struct Fixture {
  Fixture() {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
    // that ends in them.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnvale-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    directory = pattern;
    file = (directory / "ComSave").string();
    // Writes one save up front, so SaveRead finds a file even when a filter runs it alone.
    IOHelper::SetData(file, state);
  }
  ~Fixture() { std::filesystem::remove_all(directory); }

  platform::ManualWallClock clock{platform::DateTime(2024, 3, 15, 8, 30, 0), game::FixedStateUtcOffset()};
  platform::ScopedWallClock installed{clock};
  SaveDataCom state = FullState();
  std::string key = game::Settings::Current().save.cipher_key;
  std::string json = IOHelper::SerializeObject(state);
  std::filesystem::path directory;
  std::string file;
};

// Built on the first call. The benchmarks call this ahead of their timed loops, so the set-up is
// not measured, and the temporary directory is removed when the static is destroyed at normal
// exit.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void SaveWrite(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) IOHelper::SetData(f.file, f.state);
  // This is the length of the JSON before enciphering, not the size of the file.
  state.counters["json_bytes"] = static_cast<double>(f.json.size());
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMicrosecond);

void SaveRead(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(IOHelper::GetData(f.file));
}
BENCHMARK(SaveRead)->Unit(benchmark::kMicrosecond);

void Serialise(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(IOHelper::SerializeObject(f.state));
}
BENCHMARK(Serialise)->Unit(benchmark::kMicrosecond);

void Deserialise(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(IOHelper::DeserializeObject(f.json));
}
BENCHMARK(Deserialise)->Unit(benchmark::kMicrosecond);

void EncipherAndBase64(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(IOHelper::RijndaelEncrypt(f.json, f.key));
  // The rate counts the JSON bytes going in, not the longer Base64 text coming out.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}
BENCHMARK(EncipherAndBase64)->Unit(benchmark::kMicrosecond);

// Uses the same JSON and key as EncipherAndBase64 and AesRawEvp, so the three rates can be set
// side by side.
void AesOurs(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(platform::AesEcbEncrypt(f.json, f.key));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}
BENCHMARK(AesOurs)->Unit(benchmark::kMicrosecond);

// The floor: one reused context and output buffer, nothing else.
void AesRawEvp(benchmark::State& state) {
  Fixture& f = Shared();
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // Padding adds between 1 and 16 bytes, so one block beyond the input is enough: 100 bytes of
  // input become 112.
  std::string out(f.json.size() + platform::kAesBlockSize, '\0');
  auto* key = reinterpret_cast<const unsigned char*>(f.key.data());
  auto* in = reinterpret_cast<const unsigned char*>(f.json.data());
  auto* output = reinterpret_cast<unsigned char*>(out.data());
  for (auto _ : state) {
    int written = 0, tail = 0;
    // EVP is given no key length and reads 32 bytes for AES-256, so the key must hold at least
    // that many. ECB takes no initialisation vector, hence the last nullptr. Setting the key again
    // in each pass keeps the key schedule in the measured time.
    EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, key, nullptr);
    EVP_EncryptUpdate(context, output, &written, in, static_cast<int>(f.json.size()));
    // The padded last block goes right behind the bytes that the update has written.
    EVP_EncryptFinal_ex(context, output + written, &tail);
    benchmark::DoNotOptimize(output);
    benchmark::ClobberMemory();
  }
  EVP_CIPHER_CTX_free(context);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}
BENCHMARK(AesRawEvp)->Unit(benchmark::kMicrosecond);

void GetStringPerCall(benchmark::State& state) {
  // The amounts run from 12.5 to 7.7e25, so the average covers short and very large money texts
  // alike.
  const double amounts[] = {150, 12.5, 1500, 2.5e7, 3.75e11, 9.99e14, 4.2e19, 7.7e25};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::GetString(amounts[i]));
    i = (i + 1) % std::size(amounts);
  }
}
BENCHMARK(GetStringPerCall);

}  // namespace

BENCHMARK_MAIN();
