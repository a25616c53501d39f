/*
 * Turns JSON values into field values and object references, and live references back into JSON.
 * Plain values are read at once, while references wait in BindContext's deferred list, because the
 * node they name may not be built yet. Once the tree stands, ResolveDeferred runs the list and
 * each entry calls ResolveObject. WriteContext::Reference produces forms that ResolveObject
 * accepts, so what is written from a live tree can be bound again in its copy.
 */
#include "platform/res/field_codec.h"

#include <charconv>

#include "platform/res/template.h"
#include "platform/res/template_error.h"

namespace platform {

void BindContext::Fail(const std::string& message) const {
  std::string text = file_;
  if (!location_.empty()) text += ": " + location_;
  throw TemplateError(text + ": " + message);
}

// Stores the current location with the callback, since location_ will have moved on by the time it
// runs.
void BindContext::Defer(std::function<void(BindContext&)> resolve) {
  deferred_.emplace_back(location_, std::move(resolve));
}

void BindContext::ResolveDeferred() {
  // The list is moved out first, so a callback that defers more work does not disturb this loop;
  // such work waits for the next call.
  auto pending = std::move(deferred_);
  deferred_.clear();
  for (auto& [location, resolve] : pending) {
    location_ = location;
    resolve(*this);
  }
}

Object* BindContext::ResolveObject(const nlohmann::json& reference) const {
  if (reference.is_object() && reference.contains("node")) {
    // One component of a node in the tree: { "node": path, "component": index }.
    if (!reference["node"].is_string() || !reference.contains("component") ||
        !reference["component"].is_number_unsigned()) {
      Fail("expected { \"node\": path, \"component\": index }");
    }
    auto* node = dynamic_cast<Node*>(ResolveObject(reference["node"]));
    const auto index = reference["component"].get<size_t>();
    if (!node || index >= node->Components().size()) {
      Fail("no component " + std::to_string(index) + " on \"" + reference["node"].get<std::string>() + "\"");
    }
    return node->Components()[index].get();
  }
  if (reference.is_object()) {
    // Objects outside the written tree come as a slot and generation; a lookup that gives null is
    // an error, not an empty reference.
    if (!reference.contains("$slot") || !reference.contains("$generation")) Fail("expected a node path");
    Object* target = handles::Lookup(reference["$slot"].get<uint32_t>(), reference["$generation"].get<uint32_t>());
    if (!target) Fail("the referenced object no longer exists");
    return target;
  }
  const std::string path = reference.get<std::string>();
  if (path == ".") return root_;
  if (path.starts_with('#')) {
    Node* node = root_;
    std::string_view rest = std::string_view(path).substr(1);
    // "#0/2" goes to the root's child 0, then to that node's child 2; "#" alone is the root.
    while (node && !rest.empty()) {
      const size_t slash = rest.find('/');
      const std::string_view part = rest.substr(0, slash);
      rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
      size_t index = 0;
      auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
      // from_chars stops at the first non-digit, so the end check is what rejects a part such as
      // "1x".
      if (error != std::errc{} || end != part.data() + part.size() || index >= node->ChildCount()) {
        Fail("no node at \"" + path + "\"");
      }
      node = node->Child(index);
    }
    return node;
  }
  Node* node = root_ ? root_->Find(path) : nullptr;
  if (!node) Fail("no node \"" + path + "\" in the template");
  return node;
}

nlohmann::json WriteContext::Reference(const Object* target) const {
  if (!target) return nullptr;
  const Node* node = dynamic_cast<const Node*>(target);
  const auto* component = node ? nullptr : dynamic_cast<const Component*>(target);
  if (component) node = component->GetNode();
  if (node && (node == root_ || node->IsChildOf(root_))) {
    std::string path;
    // Indexes are collected from the node upwards, each put in front: child 2 of the root's child
    // 0 gives "/2", then "/0/2", and at last "#0/2".
    for (const Node* each = node; each != root_; each = each->Parent()) {
      path = "/" + std::to_string(each->SiblingIndex()) + path;
    }
    path = path.empty() ? "." : "#" + path.substr(1);
    if (!component) return path;
    // By index: a node path alone would pick the node's first component of the type.
    const auto& components = node->Components();
    for (size_t i = 0; i < components.size(); ++i) {
      if (components[i].get() == component) return {{"node", path}, {"component", i}};
    }
  }
  return {{"$slot", target->HandleSlot()}, {"$generation", target->HandleGeneration()}};
}

void FieldCodec<Vec2>::Read(const nlohmann::json& value, Vec2& out, BindContext& context) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    context.Fail("expected [x, y]");
  }
  out = {value[0].get<float>(), value[1].get<float>()};
}

void FieldCodec<Color>::Read(const nlohmann::json& value, Color& out, BindContext& context) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') context.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    // Alpha stays 1 when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    // "#ff8000" takes three rounds, at offsets 1, 3 and 5: 255, 128 and 0 become 1, about 0.502
    // and 0.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      unsigned byte = 0;
      auto [end, error] = std::from_chars(text.data() + 1 + i * 2, text.data() + 3 + i * 2, byte, 16);
      if (error != std::errc{} || end != text.data() + 3 + i * 2) context.Fail("bad colour \"" + text + "\"");
      channels[i] = static_cast<float>(byte) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  // FieldCodec<Color>::Write gives this list form, so copies of live nodes are read here.
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) context.Fail("expected a colour");
  for (const auto& channel : value) {
    if (!channel.is_number()) context.Fail("expected a colour");
  }
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
         value.size() == 4 ? value[3].get<float>() : 1.0f};
}

void FieldCodec<TemplateRef>::Read(const nlohmann::json& value, TemplateRef& out, BindContext& context) {
  out.reset();
  if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return;
  if (!value.is_string()) context.Fail("expected a template path");
  try {
    // Only the JSON is loaded and nothing is built, so a field may name the template it stands in
    // without endless recursion.
    out = LoadTemplate(value.get<std::string>());
  } catch (const std::exception& error) {
    // Rethrown through Fail so the message also names the file and field being read.
    context.Fail(error.what());
  }
}

nlohmann::json FieldCodec<TemplateRef>::Write(const TemplateRef& value, const WriteContext&) {
  return value ? nlohmann::json(value->Path()) : nlohmann::json(nullptr);
}

void FieldCodec<PictureRef>::Read(const nlohmann::json& value, PictureRef& out, BindContext& context) {
  out.reset();
  if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return;
  if (!value.is_string()) context.Fail("expected a picture path");
  try {
    out = LoadPicture(value.get<std::string>());
  } catch (const std::exception& error) {
    context.Fail(error.what());
  }
}

}  // namespace platform
