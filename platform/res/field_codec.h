#pragma once
// How a component field's value is read from a template and written back
// (cloning writes a live node out and builds the copy from it).
//
// Supported field types: bool, integers, float, double, enums (as integers),
// std::string, Vec2 ([x, y]), Color ("#rrggbb", "#rrggbbaa" or [r, g, b, a]),
// std::vector of any of these, Ref<Node> and Ref<SomeComponent> (a path
// relative to the template's top node; "" or null for none), TemplateRef
// (a template path) and PictureRef (a picture path).

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/res/picture.h"
#include "platform/runtime/math.h"
#include "platform/runtime/node.h"

namespace platform {

class Template;
using TemplateRef = std::shared_ptr<const Template>;
TemplateRef LoadTemplate(std::string_view path);

// State of one template build: where we are (for error messages) and the
// references to resolve once the whole tree exists.
class BindContext {
 public:
  BindContext(std::string file, Node* root) : file_(std::move(file)), root_(root) {}

  [[noreturn]] void Fail(const std::string& message) const;
  void SetLocation(std::string location) { location_ = std::move(location); }
  bool HasRoot() const { return root_ != nullptr; }
  void SetRoot(Node* root) { root_ = root; }
  const std::string& Location() const { return location_; }

  // Runs `resolve` once every node exists; failures then name this location.
  void Defer(std::function<void(BindContext&)> resolve);
  void ResolveDeferred();
  // A node path (names, or "#i/j" child indexes), { "node": path,
  // "component": index } for one component of such a node, or an outside object.
  Object* ResolveObject(const nlohmann::json& reference) const;

 private:
  std::string file_;
  std::string location_;
  Node* root_;
  std::vector<std::pair<std::string, std::function<void(BindContext&)>>> deferred_;
};

// Writing a subtree out: references inside it become index paths ("#0/2",
// and a component index for a component), references outside it keep
// pointing at the same object.
class WriteContext {
 public:
  explicit WriteContext(const Node* root) : root_(root) {}
  nlohmann::json Reference(const Object* target) const;

 private:
  const Node* root_;
};

template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& value, bool& out, BindContext& context) {
    if (!value.is_boolean()) context.Fail("expected true or false");
    out = value.get<bool>();
  }
  static nlohmann::json Write(const bool& value, const WriteContext&) { return value; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
  static void Read(const nlohmann::json& value, V& out, BindContext& context) {
    if (!value.is_number()) context.Fail("expected a number");
    if constexpr (std::is_integral_v<V>) {
      if (!value.is_number_integer()) context.Fail("expected a whole number");
    }
    out = value.get<V>();
  }
  static nlohmann::json Write(const V& value, const WriteContext&) { return value; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  static void Read(const nlohmann::json& value, V& out, BindContext& context) {
    if (!value.is_number_integer()) context.Fail("expected a whole number");
    out = static_cast<V>(value.get<std::underlying_type_t<V>>());
  }
  static nlohmann::json Write(const V& value, const WriteContext&) {
    return static_cast<std::underlying_type_t<V>>(value);
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& value, std::string& out, BindContext& context) {
    if (!value.is_string()) context.Fail("expected a text");
    out = value.get<std::string>();
  }
  static nlohmann::json Write(const std::string& value, const WriteContext&) { return value; }
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const nlohmann::json& value, Vec2& out, BindContext& context);
  static nlohmann::json Write(const Vec2& value, const WriteContext&) { return {value.x, value.y}; }
};

template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& value, Color& out, BindContext& context);
  static nlohmann::json Write(const Color& value, const WriteContext&) { return {value.r, value.g, value.b, value.a}; }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void Read(const nlohmann::json& value, std::vector<V>& out, BindContext& context) {
    if (!value.is_array()) context.Fail("expected a list");
    out.clear();
    out.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string outer = context.Location();
      context.SetLocation(outer + "[" + std::to_string(i) + "]");
      // Elements stay in place once sized, so deferred references may keep
      // pointing at them.
      FieldCodec<V>::Read(value[i], out[i], context);
      context.SetLocation(outer);
    }
  }
  static nlohmann::json Write(const std::vector<V>& value, const WriteContext& context) {
    nlohmann::json list = nlohmann::json::array();
    for (const V& element : value) list.push_back(FieldCodec<V>::Write(element, context));
    return list;
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const nlohmann::json& value, Ref<T>& out, BindContext& context) {
    out.Reset();
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return;
    if (!value.is_string() && !value.is_object()) context.Fail("expected a node path");
    context.Defer([&out, value](BindContext& later) {
      Object* target = later.ResolveObject(value);
      if (T* exact = dynamic_cast<T*>(target)) {
        out = exact;
        return;
      }
      if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* node = dynamic_cast<Node*>(target)) {
          if (T* component = node->GetComponent<T>()) {
            out = component;
            return;
          }
          later.Fail("node \"" + node->Path() + "\" has no " + TypeNameOf(typeid(T)));
        }
      }
      later.Fail("the reference is not a " + TypeNameOf(typeid(T)));
    });
  }
  static nlohmann::json Write(const Ref<T>& value, const WriteContext& context) {
    return context.Reference(value.Get());
  }
};

template <>
struct FieldCodec<TemplateRef> {
  static void Read(const nlohmann::json& value, TemplateRef& out, BindContext& context);
  static nlohmann::json Write(const TemplateRef& value, const WriteContext&);
};

template <>
struct FieldCodec<PictureRef> {
  static void Read(const nlohmann::json& value, PictureRef& out, BindContext& context);
  static nlohmann::json Write(const PictureRef& value, const WriteContext&) {
    return value ? nlohmann::json(value->path) : nlohmann::json(nullptr);
  }
};

}  // namespace platform
