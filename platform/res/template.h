#pragma once
// Templates: JSON files describing node trees. A panel, a unit or box
// template and a whole screen are the same kind of description:
//
//   { "name": "Bow1", "tag": "Gun", "active": true,
//     "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//               "anchoredPosition": [0, 0], "sizeDelta": [120, 120],
//               "scale": [1, 1], "rotation": 0 },
//     "components": [ { "type": "Draggable", "enabled": true,
//                       "fields": { "speed": 2, "text_Level": "Level/Text" } } ],
//     "children": [ ... ] }
//
// A node may instead be { "template": "ComResources/2DPrefabs/Box", ... }: an
// instance of another template, whose name, tag, active flag and rect the
// other members override. Every member is optional; an unknown member, type
// or field is an error. A screen file ("Layouts/<name>") is
// { "roots": [ node, ... ] }.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/res/field_codec.h"
#include "platform/res/template_error.h"
#include "platform/runtime/scene_manager.h"

namespace platform {

class Template {
 public:
  Template(std::string path, std::string file, nlohmann::json description)
      : path_(std::move(path)), file_(std::move(file)), description_(std::move(description)) {}

  const std::string& Path() const { return path_; }
  const std::string& File() const { return file_; }
  const nlohmann::json& Description() const { return description_; }

 private:
  std::string path_;
  std::string file_;
  nlohmann::json description_;
};

// Cached by path. A missing or malformed file throws (ResourceError).
TemplateRef LoadTemplate(std::string_view path);

// Builds the tree without attaching it: no component has been called yet.
// Throws TemplateError naming the file and the node, component and field at fault.
std::unique_ptr<Node> BuildDetached(const nlohmann::json& description, const std::string& file);

// Builds and attaches under `parent` (null: top level of the active screen).
Node* Instantiate(const Template& source, Node* parent = nullptr);
Node* Instantiate(const TemplateRef& source, Node* parent = nullptr);
// A copy of a live node: its registered fields, children and rects.
Node* Instantiate(const Node& original, Node* parent = nullptr);

// The description a copy is built from (registered components only).
nlohmann::json DescribeNode(const Node& node);

// Screens by name from the packaged "Layouts/<name>" files.
ScreenRecipe PackagedScreenRecipe(const std::string& name);
void InstallPackagedScreens(SceneManager& scenes);

}  // namespace platform
