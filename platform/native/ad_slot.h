/*
 * Describes one ad request as a plain comparable value, filled in through a chained builder. Each
 * setter changes the builder's own slot and returns the builder, and Build hands out a copy of it.
 */
#pragma once
// An ad-slot request: which code id to fill and what the game accepts there.
// Built the way the advertising SDK builds them:
//
//   AdSlot slot = AdSlot::Builder().SetCodeId("948000001").SetSupportDeepLink(true).Build();

#include <optional>
#include <string>
#include <utility>

namespace platform {

enum class AdOrientation { Vertical, Horizontal };

struct AdSlot {
  std::string code_id;
  bool support_deep_link = false;
  int image_width = 0;
  int image_height = 0;
  // Unset differs from set to an empty string, also when two slots are compared.
  std::optional<std::string> user_id;
  std::optional<std::string> media_extra;
  AdOrientation orientation = AdOrientation::Vertical;

  friend bool operator==(const AdSlot&, const AdSlot&) = default;

  class Builder;
};

// Defined after AdSlot because it holds one by value, which needs the complete type.
class AdSlot::Builder {
 public:
  Builder& SetCodeId(std::string code_id) {
    slot_.code_id = std::move(code_id);
    return *this;
  }
  Builder& SetSupportDeepLink(bool support) {
    slot_.support_deep_link = support;
    return *this;
  }
  Builder& SetImageAcceptedSize(int width, int height) {
    slot_.image_width = width;
    slot_.image_height = height;
    return *this;
  }
  Builder& SetUserID(std::string user_id) {
    slot_.user_id = std::move(user_id);
    return *this;
  }
  Builder& SetMediaExtra(std::string media_extra) {
    slot_.media_extra = std::move(media_extra);
    return *this;
  }
  Builder& SetOrientation(AdOrientation orientation) {
    slot_.orientation = orientation;
    return *this;
  }
  // The copy leaves the builder usable: later setters don't alter slots already built.
  AdSlot Build() const { return slot_; }

 private:
  AdSlot slot_;
};

}  // namespace platform
