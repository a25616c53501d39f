/*
 * Builds node trees from JSON descriptions and writes live trees back into the same form.
 * LoadTemplate caches the parsed JSON; BuildDetached makes the nodes and components through
 * BuildNode, then resolves the references between them; Instantiate puts the finished tree under a
 * parent or into the active scene. Cloning a live node takes the same path, with DescribeNode
 * supplying the JSON. Screen files go through BuildDetached too, one root at a time. Errors carry
 * their place through BindContext's location, which the readers set as they go down and put back
 * afterwards.
 */
#include "platform/res/template.h"

#include <map>

#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

// Nested templates deeper than this are taken for a cycle.
constexpr int kMaxNesting = 32;

// An unknown member is an error, so a misspelt key is reported instead of silently ignored; a new
// member must also be added to the caller's list.
void CheckMembers(const nlohmann::json& object, std::initializer_list<std::string_view> allowed, BindContext& context,
                  const char* what) {
  if (!object.is_object()) context.Fail(std::string("a ") + what + " must be a JSON object");
  for (const auto& [key, value] : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      context.Fail(std::string("unknown ") + what + " member \"" + key + "\"");
    }
  }
}

// Members the description leaves out keep the value already in out, which lets a template instance
// change just part of the nested rect.
void ReadRect(const nlohmann::json& rect, RectTransform& out, BindContext& context) {
  CheckMembers(rect, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "scale", "rotation"}, context,
               "rect");
  const std::string node_location = context.Location();
  auto read_vec = [&](const char* key, Vec2& target) {
    if (!rect.contains(key)) return;
    context.SetLocation(node_location + ": rect." + key);
    FieldCodec<Vec2>::Read(rect[key], target, context);
  };
  read_vec("anchorMin", out.anchorMin);
  read_vec("anchorMax", out.anchorMax);
  read_vec("pivot", out.pivot);
  read_vec("anchoredPosition", out.anchoredPosition);
  read_vec("sizeDelta", out.sizeDelta);
  read_vec("scale", out.localScale);
  if (rect.contains("rotation")) {
    context.SetLocation(node_location + ": rect.rotation");
    FieldCodec<float>::Read(rect["rotation"], out.localRotation, context);
  }
  context.SetLocation(node_location);
}

void ReadComponent(const nlohmann::json& description, Node& node, BindContext& context) {
  const std::string node_location = context.Location();
  CheckMembers(description, {"type", "enabled", "fields"}, context, "component");
  if (!description.contains("type") || !description["type"].is_string()) context.Fail("a component needs a \"type\"");
  const std::string type_name = description["type"].get<std::string>();
  const ComponentType* type = ComponentRegistry::Global().Find(type_name);
  context.SetLocation(node_location + ": component \"" + type_name + "\"");
  if (!type) context.Fail("unknown component type");
  std::unique_ptr<Component> component = type->create();
  // The object stays where it is when the pointer is moved into the node, so this reference
  // remains usable for reading the fields.
  Component& made = *component;
  if (description.contains("enabled")) {
    if (!description["enabled"].is_boolean()) context.Fail("\"enabled\" must be true or false");
    made.SetEnabled(description["enabled"].get<bool>());
  }
  node.AddComponent(std::move(component));
  if (description.contains("fields")) {
    const nlohmann::json& fields = description["fields"];
    if (!fields.is_object()) context.Fail("\"fields\" must be a JSON object");
    const std::string component_location = context.Location();
    for (const auto& [key, value] : fields.items()) {
      context.SetLocation(component_location + ": field \"" + key + "\"");
      const ComponentType::Field* field = type->FindField(key);
      if (!field) context.Fail("unknown field");
      field->read(made, value, context);
    }
  }
  context.SetLocation(node_location);
}

std::unique_ptr<Node> BuildNode(const nlohmann::json& description, BindContext& context, const std::string& path,
                                int depth);

// The name a description gives its node, for paths in messages; BuildNode
// reports a name that is not a text.
std::string DescribedName(const nlohmann::json& description) {
  if (description.is_object() && description.contains("name") && description["name"].is_string()) {
    return description["name"].get<std::string>();
  }
  return "Node";
}

std::unique_ptr<Node> BuildInstance(const nlohmann::json& description, BindContext& context, int depth) {
  // Depth grows by one for each nested template: a top file at depth 0 can reach depth 32, and an
  // instance found there fails instead of recursing without end.
  if (depth >= kMaxNesting) context.Fail("templates nested too deep (does a template contain itself?)");
  if (!description["template"].is_string()) context.Fail("\"template\" must be a template path");
  TemplateRef nested;
  try {
    nested = LoadTemplate(description["template"].get<std::string>());
  } catch (const std::exception& error) {
    context.Fail(error.what());
  }
  const nlohmann::json& inner = nested->Description();
  // A separate context makes the nested file's paths start at its own top node and its errors name
  // its own file; the outer context keeps its location.
  BindContext nested_context(nested->File(), nullptr);
  std::unique_ptr<Node> node = BuildNode(inner, nested_context, DescribedName(inner), depth + 1);
  // Done before the overrides below and before nested_context goes away, as the pending references
  // live in it.
  nested_context.ResolveDeferred();
  if (description.contains("name")) FieldCodec<std::string>::Read(description["name"], node->name, context);
  if (description.contains("tag")) FieldCodec<std::string>::Read(description["tag"], node->tag, context);
  if (description.contains("rect")) ReadRect(description["rect"], node->rect, context);
  if (description.contains("active")) {
    bool active = true;
    FieldCodec<bool>::Read(description["active"], active, context);
    node->SetActive(active);
  }
  return node;
}

// Takes the whole path for messages, and the node's own name from its last part: "Panel/Row" makes
// a node named "Row", and "Panel", without a slash, is kept whole.
std::unique_ptr<Node> BuildNode(const nlohmann::json& description, BindContext& context, const std::string& path,
                                int depth) {
  context.SetLocation("node \"" + path + "\"");
  CheckMembers(description, {"name", "tag", "active", "rect", "components", "children", "template"}, context, "node");
  if (description.contains("name") && !description["name"].is_string()) context.Fail("\"name\" must be a text");
  if (description.contains("template")) {
    if (description.contains("components") || description.contains("children")) {
      context.Fail("a template instance cannot list components or children");
    }
    return BuildInstance(description, context, depth);
  }
  auto node = std::make_unique<Node>(path.substr(path.rfind('/') + 1));
  // The first node made in a context is its top, as parents are made before their children;
  // reference paths start from it.
  if (!context.HasRoot()) context.SetRoot(node.get());
  if (description.contains("tag")) FieldCodec<std::string>::Read(description["tag"], node->tag, context);
  if (description.contains("active")) {
    bool active = true;
    FieldCodec<bool>::Read(description["active"], active, context);
    node->SetActive(active);
  }
  if (description.contains("rect")) ReadRect(description["rect"], node->rect, context);
  if (description.contains("components")) {
    if (!description["components"].is_array()) context.Fail("\"components\" must be a list");
    for (const auto& component : description["components"]) ReadComponent(component, *node, context);
  }
  if (description.contains("children")) {
    if (!description["children"].is_array()) context.Fail("\"children\" must be a list");
    for (const auto& child : description["children"]) {
      // Depth is passed on unchanged, since it counts nested templates and not levels of children.
      node->AddChild(BuildNode(child, context, path + "/" + DescribedName(child), depth));
      context.SetLocation("node \"" + path + "\"");
    }
  }
  return node;
}

// A template instance counts as 1 whatever it holds, because the nested file is not opened; a root
// with two children, one of which has a child, gives 4.
size_t CountNodes(const nlohmann::json& description) {
  size_t count = 1;
  if (description.is_object() && description.contains("children") && description["children"].is_array()) {
    for (const auto& child : description["children"]) count += CountNodes(child);
  }
  return count;
}

}  // namespace

TemplateRef LoadTemplate(std::string_view path) {
  static std::map<std::string, TemplateRef, std::less<>> cache;
  // The root is part of the key, so after SetDataRoot the same path is loaded anew from the new
  // folder.
  const std::string key = Resources::DataRoot().string() + "|" + std::string(path);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  auto file = Resources::Find(path);
  nlohmann::json description = Resources::LoadJson(path);
  auto loaded = std::make_shared<const Template>(std::string(path), file ? file->string() : std::string(path),
                                                 std::move(description));
  cache.emplace(key, loaded);
  return loaded;
}

std::unique_ptr<Node> BuildDetached(const nlohmann::json& description, const std::string& file) {
  BindContext context(file, nullptr);
  std::unique_ptr<Node> root = BuildNode(description, context, DescribedName(description), 0);
  // BuildNode sets no root when the top is itself a template instance, so it is set here in every
  // case.
  context.SetRoot(root.get());
  // Must follow the full build, since a reference may name a node listed later than the one
  // holding it.
  context.ResolveDeferred();
  return root;
}

Node* Instantiate(const Template& source, Node* parent) {
  std::unique_ptr<Node> built = BuildDetached(source.Description(), source.File());
  if (parent) return parent->AddChild(std::move(built));
  Node* made = built.get();
  SceneManager& scenes = Runtime::Current().Scenes();
  scenes.AttachRoot(std::move(built), scenes.ActiveScene());
  return made;
}

Node* Instantiate(const TemplateRef& source, Node* parent) {
  if (!source) throw ProgrammingError("Instantiate of a missing template");
  return Instantiate(*source, parent);
}

// The description is complete before the copy is attached, so a node can be cloned under itself.
// The "copy of" text stands in for the file name in errors.
Node* Instantiate(const Node& original, Node* parent) {
  Template copy(original.name, "copy of " + original.Path(), DescribeNode(original));
  return Instantiate(copy, parent);
}

// The members written must stay within those BuildNode, ReadRect and ReadComponent accept, or
// cloning fails. Nested templates come out as plain nodes, with no "template" member.
nlohmann::json DescribeNode(const Node& node) {
  const WriteContext context(&node);
  // The lambda receives itself as self in order to recurse; context stays on the outermost node,
  // so index paths at every level start there.
  auto describe = [&](auto& self, const Node& each) -> nlohmann::json {
    const RectTransform& rect = each.rect;
    nlohmann::json out = {{"name", each.name},
                          {"tag", each.tag},
                          {"active", each.ActiveSelf()},
                          {"rect",
                           {{"anchorMin", FieldCodec<Vec2>::Write(rect.anchorMin, context)},
                            {"anchorMax", FieldCodec<Vec2>::Write(rect.anchorMax, context)},
                            {"pivot", FieldCodec<Vec2>::Write(rect.pivot, context)},
                            {"anchoredPosition", FieldCodec<Vec2>::Write(rect.anchoredPosition, context)},
                            {"sizeDelta", FieldCodec<Vec2>::Write(rect.sizeDelta, context)},
                            {"scale", FieldCodec<Vec2>::Write(rect.localScale, context)},
                            {"rotation", rect.localRotation}}},
                          {"components", nlohmann::json::array()},
                          {"children", nlohmann::json::array()}};
    for (const auto& component : each.Components()) {
      // Looked up by the object's actual class; an unregistered one has no field writers, so
      // copying stops rather than losing data.
      const ComponentType* type = ComponentRegistry::Global().Find(typeid(*component));
      if (!type) {
        throw ProgrammingError("cannot copy " + each.Path() + ": component " + component->TypeName() +
                               " is not registered");
      }
      nlohmann::json fields = nlohmann::json::object();
      for (const auto& field : type->fields) fields[field.name] = field.write(*component, context);
      out["components"].push_back({{"type", type->name}, {"enabled", component->Enabled()}, {"fields", fields}});
    }
    for (const auto& child : each.Children()) out["children"].push_back(self(self, *child));
    return out;
  };
  return describe(describe, node);
}

// Reads and checks the file now but builds nothing; each part builds one root when it is called,
// so bad nodes are reported at that time.
ScreenRecipe PackagedScreenRecipe(const std::string& name) {
  const std::string path = "Layouts/" + name;
  auto file = Resources::Find(path);
  if (!file)
    throw ResourceError("no screen \"" + name + "\": " + path + " not found under " + Resources::DataRoot().string());
  auto screen = std::make_shared<const nlohmann::json>(Resources::LoadJson(path));
  const std::string file_name = file->string();
  if (!screen->is_object() || !screen->contains("roots") || !(*screen)["roots"].is_array()) {
    throw TemplateError(file_name + ": a screen file needs a \"roots\" list");
  }
  ScreenRecipe recipe;
  for (size_t i = 0; i < (*screen)["roots"].size(); ++i) {
    // Each closure shares ownership of the parsed JSON, which therefore outlives this call. Every
    // root gets its own BindContext, so a path in one cannot reach another.
    recipe.parts.push_back({CountNodes((*screen)["roots"][i]),
                            [screen, i, file_name] { return BuildDetached((*screen)["roots"][i], file_name); }});
  }
  return recipe;
}

// PackagedScreenRecipe keeps no cache, so each call of it reads the screen file again.
void InstallPackagedScreens(SceneManager& scenes) { scenes.SetScreenProvider(PackagedScreenRecipe); }

}  // namespace platform
