#pragma once
// A streaming writer of compact JSON: no whitespace, members in the order
// they are written, numbers and strings in the exact forms of json_number.h
// and json_escape.h. Misuse (a value in an object without a key, a key in an
// array, unbalanced ends, a second top-level value) throws ProgrammingError.
//
//   JsonWriter json;
//   json.BeginObject().Key("lev").Int(7).Key("ad_type").String("reward").EndObject();
//   json.Text()  // {"lev":7,"ad_type":"reward"}

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_escape.h"

namespace platform {

class JsonWriter {
 public:
  explicit JsonWriter(JsonEscape escape = JsonEscape::Minimal) : escape_(escape) {}

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view text);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  JsonWriter& Int(std::int64_t value);
  // Shortest text that reads back to the same float; throws for NaN/inf.
  JsonWriter& Float(float value);
  // Shortest text that reads back to the same double; throws for NaN/inf.
  JsonWriter& Double(double value);

  // True once one whole top-level value has been written.
  bool IsComplete() const { return complete_; }
  // The text written so far.
  const std::string& Text() const { return text_; }
  // The finished text; the writer is empty again afterwards.
  std::string Finish();
  // Drops everything written, keeping the escape mode.
  void Reset();

 private:
  struct Frame {
    bool isObject;
    bool hasEntries;
  };

  void BeforeValue(const char* what);
  void AfterValue();
  void Close(bool isObject);

  JsonEscape escape_;
  std::string text_;
  std::vector<Frame> frames_;
  bool keyPending_ = false;
  bool complete_ = false;
};

}  // namespace platform
