/*
 * Tests how LoadSettings builds a Settings value from built-in defaults, then a JSON file, then
 * environment variables, with each later source overriding the earlier one. Variables reach the
 * loader through a lookup function built from a map, and files are written into a directory made
 * for each test, so a case spells out its own input. Failures are compared by the text of the
 * SettingsError, which has to name the file or variable and the key, but not a secret value.
 * Further tests cover the search for the user's config file, the process-wide current settings and
 * the naming of variables.
 */
#include "core/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/setting_keys.h"
#include "platform/native/ad_standin_options.h"

namespace game {
namespace {

using platform::EnvironmentLookup;
using platform::LocateSettingsFile;
using platform::SettingEnvironmentName;
using platform::SettingsError;

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

using Variables = std::map<std::string, std::string>;

// The lambda owns the map, so the lookup stays valid after the caller's temporary is gone. A name
// missing from the map gives nullopt, while a name mapped to "" gives an empty string; the tests
// for lists and for XDG_CONFIG_HOME depend on that difference.
EnvironmentLookup EnvironmentOf(Variables variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// A fresh directory per test, removed afterwards.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tarnvale-settings-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable string and holds
    // the real directory name only after this call. On failure ASSERT leaves SetUp before root_ is
    // set, and the test body does not run.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  // Takes a path relative to root_ and creates its parent directories, so nested names such as
  // "xdg/tarnvale/settings.json" need no preparation. Returns the full path, which is also the
  // form the error messages quote.
  fs::path Write(const fs::path& relative, const std::string& text) {
    fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // test loads it. Binary mode keeps the bytes as given, and opening truncates a file left by an
    // earlier call with the same name.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // The message LoadSettings throws, or "" when it does not throw.
  static std::string ErrorOf(const std::optional<fs::path>& file, const Variables& variables) {
    // Only SettingsError is turned into text. An exception of another type escapes and fails the
    // test, so the loader cannot pass by throwing the wrong kind.
    try {
      LoadSettings(file, EnvironmentOf(variables));
    } catch (const SettingsError& error) {
      return error.what();
    }
    return "";
  }

  // Holds the files of one test; TearDown deletes it with everything in it.
  fs::path root_;
};

TEST_F(SettingsTest, WithoutFileOrEnvironmentEveryKeyHasItsDefault) {
  const Settings settings = LoadSettings(std::nullopt, EnvironmentOf({}));
  // This comparison would still hold if a default were changed by mistake, so the literals below
  // pin the values themselves.
  EXPECT_EQ(settings, Settings{});
  EXPECT_EQ(settings.weather.base_url, "http://127.0.0.1:8787");
  EXPECT_EQ(settings.iplocation.base_url, "http://127.0.0.1:8787");
  EXPECT_EQ(settings.reporting.base_url, "http://127.0.0.1:3636");
  EXPECT_TRUE(settings.ads.standin.available);
  EXPECT_EQ(settings.ads.standin.load_seconds, 2);
  EXPECT_EQ(settings.ads.standin.fail_rate, 0);
  EXPECT_EQ(settings.ads.standin.video_seconds, 5);
}

// Runs the loader's own rules over the built-in defaults. Defaults are not read from a file or a
// variable, so a badly formed one would otherwise go unnoticed here.
TEST_F(SettingsTest, DefaultsHaveTheFormsTheServicesExpect) {
  Settings defaults;
  for (const SettingKey& key : SettingKeys()) {
    // The lambda is generic because key.field is a variant whose slots can differ in type;
    // slot.access picks the key's field out of the Settings object.
    std::visit(
        [&](const auto& slot) {
          // A slot may have no rule, and is then skipped. A rule returns nullopt when it accepts
          // the value.
          if (slot.rule) {
            EXPECT_EQ(slot.rule(slot.access(defaults)), std::nullopt) << key.path;
          }
        },
        key.field);
  }
  // The length is tested as well because find_first_not_of also returns npos for an empty string.
  // Capital hex digits do not pass.
  auto isHex32 = [](const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  const auto& tokens = defaults.weather.tokens;
  for (const std::string& code :
       {defaults.weather.app_code, tokens.realtime, tokens.hour24, tokens.air, tokens.day15, tokens.life}) {
    EXPECT_TRUE(isHex32(code)) << code;
  }
  // A set drops duplicates, so a size of 5 proves that the five tokens differ; one token pasted
  // under two names would give 4.
  EXPECT_EQ(std::set<std::string>({tokens.realtime, tokens.hour24, tokens.air, tokens.day15, tokens.life}).size(), 5u);
  EXPECT_EQ(defaults.iplocation.ak.size(), 32u);
  EXPECT_EQ(defaults.iplocation.ak.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
            std::string::npos);
}

// Gives each key a value of its own, so a key wired to the wrong field shows up. Tokens as short
// as "r1" load, although the defaults are 32 hex digits: the loader does not enforce that form on
// them.
TEST_F(SettingsTest, FileSetsEveryKey) {
  const fs::path file = Write("all.json", R"({
    "save": { "cipher_key": "abcdefghijklmnopqrstuvwxyzabcdef" },
    "weather": { "base_url": "http://weather.test", "app_code": "a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0",
                 "tokens": { "realtime": "r1", "hour24": "h24", "air": "a1", "day15": "d15", "life": "l1" } },
    "iplocation": { "base_url": "http://ip.test", "ak": "AK1" },
    "reporting": { "base_url": "http://report.test:9" },
    "ads": { "reward_code_ids": ["111111111", "222222222"], "full_code_ids": [],
             "standin": { "available": false, "load_seconds": 0.5, "fail_rate": 1, "video_seconds": 0,
                          "fail_message": "timed out" } }
  })");
  const Settings s = LoadSettings(file, EnvironmentOf({}));
  EXPECT_EQ(s.save.cipher_key, "abcdefghijklmnopqrstuvwxyzabcdef");
  EXPECT_EQ(s.weather.base_url, "http://weather.test");
  EXPECT_EQ(s.weather.app_code, "a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0");
  EXPECT_EQ(s.weather.tokens.realtime, "r1");
  EXPECT_EQ(s.weather.tokens.hour24, "h24");
  EXPECT_EQ(s.weather.tokens.air, "a1");
  EXPECT_EQ(s.weather.tokens.day15, "d15");
  EXPECT_EQ(s.weather.tokens.life, "l1");
  EXPECT_EQ(s.iplocation.base_url, "http://ip.test");
  EXPECT_EQ(s.iplocation.ak, "AK1");
  EXPECT_EQ(s.reporting.base_url, "http://report.test:9");
  EXPECT_EQ(s.ads.reward_code_ids, (std::vector<std::string>{"111111111", "222222222"}));
  // An empty list is valid here but not for reward_code_ids, which the bad-file cases reject when
  // empty.
  EXPECT_TRUE(s.ads.full_code_ids.empty());
  EXPECT_FALSE(s.ads.standin.available);
  // 0.5 has an exact binary form, so comparing with == is sound. The fail rate of 1 and the video
  // time of 0 below are the edges of their allowed ranges.
  EXPECT_EQ(s.ads.standin.load_seconds, 0.5);
  EXPECT_EQ(s.ads.standin.fail_rate, 1);
  EXPECT_EQ(s.ads.standin.video_seconds, 0);
  EXPECT_EQ(s.ads.standin.fail_message, "timed out");
}

// One token is set deep inside a section. Comparing the whole struct shows that its sibling tokens
// and the rest of "weather" are merged with the defaults and not reset, and that an empty section
// such as "ads" is accepted.
TEST_F(SettingsTest, KeysMissingFromTheFileKeepTheirDefaults) {
  const fs::path file = Write("some.json", R"({ "weather": { "tokens": { "air": "only-air" } }, "ads": {} })");
  Settings expected;
  expected.weather.tokens.air = "only-air";
  EXPECT_EQ(LoadSettings(file, EnvironmentOf({})), expected);
}

// Covers the ways the sources can combine: base_url of weather is in both and the variable wins,
// the one of reporting is only in the file, the cipher key is only in a variable, and the air
// token is in neither.
TEST_F(SettingsTest, EnvironmentOverridesTheFile) {
  const fs::path file = Write("s.json", R"({ "weather": { "base_url": "http://from-file" },
                                            "reporting": { "base_url": "http://report-from-file" },
                                            "ads": { "standin": { "load_seconds": 7 } } })");
  const Settings s = LoadSettings(file, EnvironmentOf({
                                            {"TARNVALE_WEATHER_BASE_URL", "http://from-env"},
                                            {"TARNVALE_SAVE_CIPHER_KEY", "zyxwvutsrqponmlkjihgfedcbazyxwvu"},
                                            {"TARNVALE_WEATHER_TOKENS_HOUR24", "env-hour24"},
                                            {"TARNVALE_ADS_STANDIN_LOAD_SECONDS", "3.25"},
                                            {"TARNVALE_ADS_STANDIN_AVAILABLE", "0"},
                                            {"TARNVALE_ADS_REWARD_CODE_IDS", "123456789, 987654321"},
                                            {"TARNVALE_ADS_FULL_CODE_IDS", ""},
                                        }));
  EXPECT_EQ(s.weather.base_url, "http://from-env");
  EXPECT_EQ(s.reporting.base_url, "http://report-from-file");
  EXPECT_EQ(s.save.cipher_key, "zyxwvutsrqponmlkjihgfedcbazyxwvu");
  EXPECT_EQ(s.weather.tokens.hour24, "env-hour24");
  EXPECT_EQ(s.weather.tokens.air, Settings{}.weather.tokens.air);
  EXPECT_EQ(s.ads.standin.load_seconds, 3.25);
  EXPECT_FALSE(s.ads.standin.available);
  // The text "123456789, 987654321" is split at the comma and the space after it is dropped; with
  // the space kept, the second id would not compare equal.
  EXPECT_EQ(s.ads.reward_code_ids, (std::vector<std::string>{"123456789", "987654321"}));
  // The variable is set but empty, which has to load as an empty list and not raise an error.
  EXPECT_TRUE(s.ads.full_code_ids.empty());
}

TEST_F(SettingsTest, BooleanOverridesAcceptWordsAndDigits) {
  for (const auto& [text, expected] :
       std::map<std::string, bool>{{"true", true}, {"1", true}, {"false", false}, {"0", false}}) {
    // The file holds the opposite of the expected value, so an ignored override cannot pass. For
    // "0" the file says true and the result must be false.
    const fs::path file = Write(
        "available.json", std::string(R"({"ads": {"standin": {"available": )") + (expected ? "false" : "true") + "}}}");
    EXPECT_EQ(LoadSettings(file, EnvironmentOf({{"TARNVALE_ADS_STANDIN_AVAILABLE", text}})).ads.standin.available,
              expected)
        << text;
  }
}

// One letter short of the 32 that the cipher key rule asks for, so the loader rejects it and has
// to build a message with the value at hand.
constexpr std::string_view kSecretValue = "qqqqqqsecretqqqqqqqqqqqqqqqqqqq";  // 31 letters

// One bad file and the part of the message it must produce. The name labels a failure and also
// becomes the file's name.
struct FileCase {
  const char* name;
  std::string text;
  std::string expected;  // "FILE" stands for the file's path
};

TEST_F(SettingsTest, BadFilesAreRejectedNamingFileAndKey) {
  const std::vector<FileCase> cases = {
      {"unknown nested key", R"({"weather": {"tokenz": {}}})", "unknown setting \"weather.tokenz\" in FILE"},
      {"unknown top-level key", R"({"sound": true})", "unknown setting \"sound\" in FILE"},
      {"dotted name", R"({"weather.base_url": "http://x"})", "unknown setting \"weather.base_url\" in FILE"},
      {"key used as a section", R"({"reporting": {"base_url": {"host": "x"}}})",
       "setting \"reporting.base_url\" in FILE must be a string"},
      {"number as text", R"({"ads": {"standin": {"load_seconds": "2"}}})",
       "setting \"ads.standin.load_seconds\" in FILE must be a number"},
      {"bool as number", R"({"ads": {"standin": {"available": 1}}})",
       "setting \"ads.standin.available\" in FILE must be true or false"},
      {"string as number", R"({"reporting": {"base_url": 3636}})",
       "setting \"reporting.base_url\" in FILE must be a string"},
      {"null string", R"({"weather": {"base_url": null}})", "setting \"weather.base_url\" in FILE must be a string"},
      {"list as string", R"({"ads": {"reward_code_ids": "948000001"}})",
       "setting \"ads.reward_code_ids\" in FILE must be a list of strings"},
      {"list of numbers", R"({"ads": {"full_code_ids": [948000101]}})",
       "setting \"ads.full_code_ids\" in FILE must be a list of strings"},
      {"section as string", R"({"weather": "http://x"})", "setting \"weather\" in FILE must be an object"},
      {"not an object", R"(["save"])", "settings file FILE must hold a JSON object"},
      {"malformed", "{\n  \"save\": {\n    \"cipher_key\" \"x\"\n}",
       "malformed JSON in settings file FILE at line 3, column 20"},
      {"empty file", "", "malformed JSON in settings file FILE at line 1, column 1"},
      {"short cipher key", R"({"save": {"cipher_key": "abcdefghijklmnopqrstuvwxyzabcde"}})",
       "setting \"save.cipher_key\" in FILE must be 32 lowercase ASCII letters"},
      {"capital in cipher key", R"({"save": {"cipher_key": "Abcdefghijklmnopqrstuvwxyzabcdef"}})",
       "setting \"save.cipher_key\" in FILE must be 32 lowercase ASCII letters"},
      {"fail rate above 1", R"({"ads": {"standin": {"fail_rate": 1.5}}})",
       "setting \"ads.standin.fail_rate\" in FILE must be a number from 0 to 1"},
      {"fail rate below 0", R"({"ads": {"standin": {"fail_rate": -0.1}}})",
       "setting \"ads.standin.fail_rate\" in FILE must be a number from 0 to 1"},
      {"negative load time", R"({"ads": {"standin": {"load_seconds": -1}}})",
       "setting \"ads.standin.load_seconds\" in FILE must not be negative"},
      {"negative video time", R"({"ads": {"standin": {"video_seconds": -0.5}}})",
       "setting \"ads.standin.video_seconds\" in FILE must not be negative"},
      {"eight-digit reward id", R"({"ads": {"reward_code_ids": ["948000001", "94800000"]}})",
       "setting \"ads.reward_code_ids\" in FILE must be a non-empty list of 9-digit code ids"},
      {"no reward id", R"({"ads": {"reward_code_ids": []}})",
       "setting \"ads.reward_code_ids\" in FILE must be a non-empty list of 9-digit code ids"},
      {"letter in full id", R"({"ads": {"full_code_ids": ["94800010a"]}})",
       "setting \"ads.full_code_ids\" in FILE must be a list of 9-digit code ids"},
  };
  for (const FileCase& c : cases) {
    const fs::path file = Write(std::string(c.name) + ".json", c.text);
    std::string expected = c.expected;
    // The path is known only at run time. Only the first "FILE" is replaced, and an entry without
    // it would make replace throw out_of_range, so each expected text must contain the marker.
    expected.replace(expected.find("FILE"), 4, file.string());
    EXPECT_THAT(ErrorOf(file, {}), HasSubstr(expected)) << c.name;
  }
}

TEST_F(SettingsTest, MessagesNeverCarrySecretValues) {
  // Copied into a std::string because the literals below are joined to it with +, which a
  // string_view does not offer.
  const std::string secret(kSecretValue);
  // Each file fails at a different point: the rule for the value, its type, a raw line break
  // inside a JSON string, and the end of the file before the closing quote. The last two bring in
  // the parser's own message.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"cipher key of the wrong form", R"({"save": {"cipher_key": ")" + secret + R"("}})"},
      {"secret of the wrong type", R"({"weather": {"app_code": [")" + secret + R"("]}})"},
      // The JSON parser quotes the text it read last; here that is the token.
      {"malformed after a secret", R"({"weather": {"tokens": {"air": ")" + secret + "\n\"}}}"},
      {"file ending inside a secret", R"({"iplocation": {"ak": ")" + secret},
  };
  for (const auto& [name, text] : files) {
    const std::string message = ErrorOf(Write(name + ".json", text), {});
    // Checked first because an empty message, meaning that nothing was thrown, would trivially
    // contain no secret.
    EXPECT_NE(message, "") << name;
    EXPECT_THAT(message, Not(HasSubstr(secret))) << name;
  }
  const std::string message = ErrorOf(std::nullopt, {{"TARNVALE_SAVE_CIPHER_KEY", secret}});
  EXPECT_EQ(message, "environment variable TARNVALE_SAVE_CIPHER_KEY must be 32 lowercase ASCII letters");
}

TEST_F(SettingsTest, BadOverridesNameTheVariable) {
  // The whole text must be a number, so "2s" fails. "inf" and "nan" are refused as numbers too,
  // which matters for nan because it compares false with both ends of a range. "-3" and "2" do
  // parse and fail only the key's rule. The empty item between two commas is not skipped and makes
  // the id list invalid.
  const std::vector<std::pair<Variables, std::string>> cases = {
      {{{"TARNVALE_ADS_STANDIN_AVAILABLE", "yes"}},
       "environment variable TARNVALE_ADS_STANDIN_AVAILABLE must be true, false, 1 or 0"},
      {{{"TARNVALE_ADS_STANDIN_LOAD_SECONDS", "2s"}},
       "environment variable TARNVALE_ADS_STANDIN_LOAD_SECONDS must be a number"},
      {{{"TARNVALE_ADS_STANDIN_LOAD_SECONDS", "inf"}},
       "environment variable TARNVALE_ADS_STANDIN_LOAD_SECONDS must be a number"},
      {{{"TARNVALE_ADS_STANDIN_VIDEO_SECONDS", "-3"}},
       "environment variable TARNVALE_ADS_STANDIN_VIDEO_SECONDS must not be negative"},
      {{{"TARNVALE_ADS_STANDIN_FAIL_RATE", "nan"}},
       "environment variable TARNVALE_ADS_STANDIN_FAIL_RATE must be a number"},
      {{{"TARNVALE_ADS_STANDIN_FAIL_RATE", "2"}},
       "environment variable TARNVALE_ADS_STANDIN_FAIL_RATE must be a number from 0 to 1"},
      {{{"TARNVALE_ADS_REWARD_CODE_IDS", "948000001,,948000002"}},
       "environment variable TARNVALE_ADS_REWARD_CODE_IDS must be a non-empty list of 9-digit code ids"},
  };
  for (const auto& [variables, expected] : cases) EXPECT_EQ(ErrorOf(std::nullopt, variables), expected) << expected;
}

// A file asked for by name must exist, whereas an absent user config file just leaves the
// defaults, as the next test shows.
TEST_F(SettingsTest, AnExplicitFileMustExistAndBeReadable) {
  const fs::path missing = root_ / "missing.json";
  EXPECT_EQ(ErrorOf(missing, {}), "settings file " + missing.string() + " does not exist");
  // The directory itself serves as a path that exists but cannot be read as a file, which leads
  // past the "does not exist" error to this one.
  EXPECT_THAT(ErrorOf(root_, {}), HasSubstr("cannot read settings file " + root_.string()));
}

// Each file holds a different URL, so the URL that comes out tells which file was read, and the
// default URL means that none was.
TEST_F(SettingsTest, TheUserConfigFileIsFoundThroughXdgOrHome) {
  const fs::path xdgFile = Write("xdg/tarnvale/settings.json", R"({"reporting": {"base_url": "http://xdg"}})");
  const fs::path homeFile =
      Write("home/.config/tarnvale/settings.json", R"({"reporting": {"base_url": "http://home"}})");
  const fs::path explicitFile = Write("explicit.json", R"({"reporting": {"base_url": "http://explicit"}})");
  const std::string xdg = (root_ / "xdg").string();
  const std::string home = (root_ / "home").string();
  const std::string defaultUrl = Settings{}.reporting.base_url;

  struct Case {
    const char* name;
    std::optional<fs::path> explicitFile;
    Variables variables;
    std::string expectedUrl;
  };
  // An unset, empty or relative XDG_CONFIG_HOME falls back to .config under HOME. An absolute one
  // without a settings file does not: that case expects the default URL although a file exists
  // under HOME.
  const std::vector<Case> cases = {
      {"xdg wins over home", std::nullopt, {{"XDG_CONFIG_HOME", xdg}, {"HOME", home}}, "http://xdg"},
      {"home when xdg is unset", std::nullopt, {{"HOME", home}}, "http://home"},
      {"home when xdg is empty", std::nullopt, {{"XDG_CONFIG_HOME", ""}, {"HOME", home}}, "http://home"},
      {"home when xdg is relative", std::nullopt, {{"XDG_CONFIG_HOME", "xdg"}, {"HOME", home}}, "http://home"},
      {"no file under xdg", std::nullopt, {{"XDG_CONFIG_HOME", (root_ / "none").string()}, {"HOME", home}}, defaultUrl},
      {"no file under home", std::nullopt, {{"HOME", (root_ / "none").string()}}, defaultUrl},
      {"neither variable", std::nullopt, {}, defaultUrl},
      {"explicit file first", explicitFile, {{"XDG_CONFIG_HOME", xdg}}, "http://explicit"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadSettings(c.explicitFile, EnvironmentOf(c.variables)).reporting.base_url, c.expectedUrl) << c.name;
  }
  // The loop above judges by content; these two check the path that the search itself returns.
  EXPECT_EQ(LocateSettingsFile(std::nullopt, EnvironmentOf({{"XDG_CONFIG_HOME", xdg}})), xdgFile);
  EXPECT_EQ(LocateSettingsFile(std::nullopt, EnvironmentOf({{"HOME", home}})), homeFile);
}

// The test program sets its own settings at start, so the process's first
// value is not the defaults here.
TEST_F(SettingsTest, CurrentHoldsWhatWasSetLast) {
  // Has to be a copy, since it is compared with and restored after SetCurrent has replaced the
  // current value.
  const Settings before = Settings::Current();
  Settings changed = before;
  changed.weather.base_url = "http://changed";
  changed.ads.standin.video_seconds = before.ads.standin.video_seconds + 1;
  Settings::SetCurrent(changed);
  EXPECT_EQ(Settings::Current().weather.base_url, "http://changed");
  EXPECT_EQ(Settings::Current(), changed);
  // The ad stand-in, in the platform, follows the game's settings.
  EXPECT_EQ(platform::AdStandinOptions::Current(), changed.ads.standin);
  // Puts the settings back for later tests in the same process. The checks above are EXPECT and
  // not ASSERT, so a failed one still reaches this line.
  Settings::SetCurrent(before);
  EXPECT_EQ(Settings::Current(), before);
  EXPECT_EQ(platform::AdStandinOptions::Current(), before.ads.standin);
}

// The name is the prefix TARNVALE_ and the path in capitals, with dots turned into underscores.
// Underscores in the path stay, so two paths that differ only in a dot against an underscore would
// share one variable.
TEST_F(SettingsTest, EnvironmentNamesFollowTheKeyPath) {
  EXPECT_EQ(SettingEnvironmentName("save.cipher_key"), "TARNVALE_SAVE_CIPHER_KEY");
  EXPECT_EQ(SettingEnvironmentName("weather.tokens.hour24"), "TARNVALE_WEATHER_TOKENS_HOUR24");
  EXPECT_EQ(SettingEnvironmentName("ads.standin.load_seconds"), "TARNVALE_ADS_STANDIN_LOAD_SECONDS");
}

}  // namespace
}  // namespace game
