/*
 * Builds JSON text in one string while a stack of frames remembers which objects and arrays are
 * still open. Each value method calls BeforeValue, which checks the position and writes any array
 * comma, then appends its text and calls AfterValue. Key writes the commas between object members.
 * Once the outermost value ends, Finish hands out the text and resets the writer for another
 * document.
 */
#include "platform/json/json_writer.h"

#include <utility>

#include "platform/json/json_number.h"
#include "platform/runtime/failure.h"

namespace platform {

void JsonWriter::BeforeValue(const char* what) {
  if (frames_.empty()) {
    if (complete_) throw ProgrammingError(std::string("JSON writer: ") + what + " after the complete top-level value");
    return;
  }
  Frame& frame = frames_.back();
  // No comma is written here because Key has already put it before the member name. The value uses
  // up the pending key, so a second value needs a new Key call.
  if (frame.isObject) {
    if (!keyPending_) throw ProgrammingError(std::string("JSON writer: ") + what + " in an object without a key");
    keyPending_ = false;
    return;
  }
  // For [1,2], the 1 finds hasEntries false and writes no comma; the 2 finds it true and writes
  // one first.
  if (frame.hasEntries) text_ += ',';
  frame.hasEntries = true;
}

void JsonWriter::AfterValue() {
  if (frames_.empty()) complete_ = true;
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue("object");
  text_ += '{';
  frames_.push_back({true, false});
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue("array");
  text_ += '[';
  frames_.push_back({false, false});
  return *this;
}

void JsonWriter::Close(bool isObject) {
  const char* name = isObject ? "EndObject" : "EndArray";
  if (frames_.empty() || frames_.back().isObject != isObject) {
    throw ProgrammingError(std::string("JSON writer: ") + name + " without a matching begin");
  }
  // One flag serves every depth, because opening a nested container uses up the outer key first.
  if (keyPending_) throw ProgrammingError(std::string("JSON writer: ") + name + " after a key without a value");
  // The frame must go before AfterValue runs, since only an empty stack marks the document
  // complete.
  frames_.pop_back();
  text_ += isObject ? '}' : ']';
  AfterValue();
}

JsonWriter& JsonWriter::EndObject() {
  Close(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  Close(false);
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  if (frames_.empty() || !frames_.back().isObject) {
    throw ProgrammingError("JSON writer: key \"" + std::string(name) + "\" outside an object");
  }
  if (keyPending_) throw ProgrammingError("JSON writer: key \"" + std::string(name) + "\" after a key without a value");
  Frame& frame = frames_.back();
  if (frame.hasEntries) text_ += ',';
  frame.hasEntries = true;
  AppendJsonString(text_, name, escape_);
  text_ += ':';
  keyPending_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue("string");
  AppendJsonString(text_, text, escape_);
  AfterValue();
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue("bool");
  text_ += value ? "true" : "false";
  AfterValue();
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue("null");
  text_ += "null";
  AfterValue();
  return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
  BeforeValue("integer");
  text_ += FormatJsonInt(value);
  AfterValue();
  return *this;
}

JsonWriter& JsonWriter::Float(float value) {
  // Formatted before anything is written, so a refused value leaves the text as it was.
  std::string number = FormatJsonFloat(value);
  BeforeValue("float");
  text_ += number;
  AfterValue();
  return *this;
}

JsonWriter& JsonWriter::Double(double value) {
  std::string number = FormatJsonDouble(value);
  BeforeValue("double");
  text_ += number;
  AfterValue();
  return *this;
}

std::string JsonWriter::Finish() {
  if (!complete_) throw ProgrammingError("JSON writer: Finish before the top-level value is complete");
  // Reset clears the moved-from string, whose content is unspecified, and the complete flag, which
  // would otherwise refuse the next value.
  std::string finished = std::move(text_);
  Reset();
  return finished;
}

void JsonWriter::Reset() {
  text_.clear();
  frames_.clear();
  keyPending_ = false;
  complete_ = false;
}

}  // namespace platform
