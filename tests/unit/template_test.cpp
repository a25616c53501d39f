// Templates: building node trees from JSON, nested templates, errors that
// name their place, and copies of live nodes.

#include "platform/res/template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Templates give the number, so 1 loads as Fancy.
enum class Kind { Plain = 0, Fancy = 1 };

// Marker and Other are both registered, so a test can tell a node's first component from its first
// Marker.
class Marker : public Component {};
class Other : public Component {};
// Left out of the registry on purpose; the last test copies a node that holds one.
class Unregistered : public Component {};

// Has a field for each sort of value the tests load: numbers, flag, enum, text, point, colour,
// lists and references. Defaults differ from the loaded values, so a field that was skipped shows
// up.
class Fielded : public Component {
 public:
  int count = 0;
  float speed = 0;
  double ratio = 0;
  bool flag = false;
  Kind kind = Kind::Plain;
  std::string title;
  Vec2 offset;
  Color tint;
  std::vector<int> levels;
  std::vector<std::string> names;
  // References are written as node paths in the JSON. A Ref<Node> takes the node itself, a
  // Ref<Component> the node's first component, and a Ref<Marker> the component of that type.
  Ref<Node> target;
  Ref<Component> any;
  Ref<Marker> marker;
  std::vector<Ref<Node>> slots;
};

class Templates : public RuntimeFixture {
 protected:
  void SetUp() override {
    // The registry is global and this runs before each test, so the same names are registered
    // again and again within one process.
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<Marker>("Marker");
    registry.Register<Other>("Other");
    // The names given here are the ones a template may use under "fields"; another name is
    // reported as an unknown field.
    registry.Register<Fielded>("Fielded")
        .Field("count", &Fielded::count)
        .Field("speed", &Fielded::speed)
        .Field("ratio", &Fielded::ratio)
        .Field("flag", &Fielded::flag)
        .Field("kind", &Fielded::kind)
        .Field("title", &Fielded::title)
        .Field("offset", &Fielded::offset)
        .Field("tint", &Fielded::tint)
        .Field("levels", &Fielded::levels)
        .Field("names", &Fielded::names)
        .Field("target", &Fielded::target)
        .Field("any", &Fielded::any)
        .Field("marker", &Fielded::marker)
        .Field("slots", &Fielded::slots);
  }

  // The tree is not part of a scene. The caller owns it and either lets it be freed with the
  // pointer or hands it over to Attach. "test.json" only serves as the file name given to the
  // builder.
  static std::unique_ptr<Node> Build(std::string_view json) {
    return BuildDetached(nlohmann::json::parse(json), "test.json");
  }
};

TEST_F(Templates, BuildsNodesRectsAndFields) {
  auto root = Build(R"({
    "name": "Panel", "tag": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0], "anchoredPosition": [10, -20],
              "sizeDelta": [-40, -80], "scale": [2, 3], "rotation": 90 },
    "components": [ { "type": "Fielded", "fields": {
        "count": 3, "speed": 2.5, "ratio": 0.125, "flag": true, "kind": 1, "title": "Hello",
        "offset": [1.5, -2], "tint": "#ff8000", "levels": [1, 2, 3], "names": ["a", "b"] } } ],
    "children": [
      { "name": "Body", "active": false, "components": [ { "type": "Other" }, { "type": "Marker", "enabled": false } ],
        "children": [ { "name": "Text", "components": [ { "type": "Fielded", "fields": { "tint": [0.5, 0.25, 0, 0.5] } } ] } ] },
      { "name": "Footer" } ] })");

  EXPECT_EQ(root->name, "Panel");
  EXPECT_EQ(root->tag, "UI");
  // Build stops before attaching; compare Instantiate in the nested template test, whose result is
  // attached.
  EXPECT_FALSE(root->IsAttached());
  EXPECT_EQ(root->rect.anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(root->rect.anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(root->rect.pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(root->rect.anchoredPosition, (Vec2{10, -20}));
  EXPECT_EQ(root->rect.sizeDelta, (Vec2{-40, -80}));
  EXPECT_EQ(root->rect.localScale, (Vec2{2, 3}));
  EXPECT_EQ(root->rect.localRotation, 90);

  const Fielded& fields = *root->GetComponent<Fielded>();
  EXPECT_EQ(fields.count, 3);
  // 2.5 and 0.125 are exact in binary, so plain equality works.
  EXPECT_EQ(fields.speed, 2.5f);
  EXPECT_EQ(fields.ratio, 0.125);
  EXPECT_TRUE(fields.flag);
  // The number 1 from the JSON, turned into the enum.
  EXPECT_EQ(fields.kind, Kind::Fancy);
  EXPECT_EQ(fields.title, "Hello");
  EXPECT_EQ(fields.offset, (Vec2{1.5f, -2}));
  // Hex pairs are divided by 255: ff gives 1, 80 is 128 and gives 128/255, 00 gives 0. Alpha is 1
  // when the text has only six digits.
  EXPECT_EQ(fields.tint, (Color{1, 128.0f / 255, 0, 1}));
  EXPECT_THAT(fields.levels, ElementsAre(1, 2, 3));
  EXPECT_THAT(fields.names, ElementsAre("a", "b"));

  ASSERT_EQ(root->ChildCount(), 2u);
  Node* body = root->Child(0);
  EXPECT_EQ(body->name, "Body");
  EXPECT_FALSE(body->ActiveSelf());
  ASSERT_EQ(body->Components().size(), 2u);
  // Components keep the order of the JSON list, which matters because references can pick them by
  // position.
  EXPECT_NE(dynamic_cast<Other*>(body->Components()[0].get()), nullptr);
  EXPECT_FALSE(body->GetComponent<Marker>()->Enabled());
  // The list form of a colour is red, green, blue and alpha, taken as they are without dividing.
  EXPECT_EQ(root->Find("Body/Text")->GetComponent<Fielded>()->tint, (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(root->Child(1)->name, "Footer");
  // A node is active when the template does not say otherwise.
  EXPECT_TRUE(root->Child(1)->ActiveSelf());
}

TEST_F(Templates, ReferencesAreResolvedFromTheTopNode) {
  // The root's fields name nodes listed further down, so references can only be filled in once the
  // tree is built. Besides names, a path can be "." for the top node, "#0/0" for the first child
  // of the first child, and an empty text for no node.
  auto root = Build(R"({
    "name": "Root",
    "components": [ { "type": "Fielded", "fields": {
        "target": "Body/Text", "any": "Body", "marker": "Body/Text", "slots": ["Body", ".", "#0/0", ""] } } ],
    "children": [
      { "name": "Body", "components": [ { "type": "Other" }, { "type": "Marker" } ],
        "children": [ { "name": "Text", "components": [
            { "type": "Marker" },
            { "type": "Fielded", "fields": { "target": "Body", "marker": "Body", "any": null } } ] } ] } ] })");
  Node* body = root->Find("Body");
  Node* text = root->Find("Body/Text");
  const Fielded& top = *root->GetComponent<Fielded>();
  const Fielded& deep = *text->GetComponent<Fielded>();

  EXPECT_EQ(top.target.Get(), text);
  EXPECT_EQ(top.any.Get(), body->Components()[0].get()) << "a node path picks the node's first component";
  // Picked by type, whereas the untyped reference above takes whatever comes first.
  EXPECT_EQ(top.marker.Get(), text->GetComponent<Marker>());
  ASSERT_EQ(top.slots.size(), 4u);
  EXPECT_EQ(top.slots[0].Get(), body);
  EXPECT_EQ(top.slots[1].Get(), root.get());
  // "#0/0" goes from the root to Body and on to Text, the same node as "Body/Text".
  EXPECT_EQ(top.slots[2].Get(), text);
  EXPECT_EQ(top.slots[3].Get(), nullptr);
  EXPECT_EQ(deep.target.Get(), body) << "paths start at the top node, not at the node holding the field";
  // Other comes first on Body, so a typed reference has to look past it.
  EXPECT_EQ(deep.marker.Get(), body->GetComponent<Marker>());
  // A JSON null leaves the reference empty, like the empty text in the slots above.
  EXPECT_EQ(deep.any.Get(), nullptr);
}

TEST_F(Templates, NestedTemplatesAreInstancesWithTheirOwnReferences) {
  // "Lid" is a path inside Box itself. It must lead to the lid of the right instance wherever Box
  // is nested.
  WriteData("ComResources/Box.json", R"({
    "name": "Box", "tag": "Crate",
    "components": [ { "type": "Fielded", "fields": { "target": "Lid", "title": "box" } } ],
    "children": [ { "name": "Lid", "components": [ { "type": "Marker" } ] } ] })");
  // An entry with "template" may replace the name, rect, active flag and tag of the instance; what
  // it leaves out comes from Box.
  WriteData("ComResources/Shelf.json", R"({
    "name": "Shelf",
    "components": [ { "type": "Fielded", "fields": { "slots": ["Left/Lid", "Right"] } } ],
    "children": [
      { "template": "ComResources/Box", "name": "Left", "rect": { "anchoredPosition": [-100, 0] } },
      { "template": "ComResources/Box", "name": "Right", "active": false, "tag": "Spare" } ] })");

  Node* shelf = Instantiate(LoadTemplate("ComResources/Shelf"));

  Node* left = shelf->Find("Left");
  Node* right = shelf->Find("Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  // Left gives no tag and keeps the one from Box, while Right replaces it.
  EXPECT_EQ(left->tag, "Crate");
  EXPECT_EQ(right->tag, "Spare");
  EXPECT_EQ(left->rect.anchoredPosition, (Vec2{-100, 0}));
  EXPECT_TRUE(left->ActiveSelf());
  EXPECT_FALSE(right->ActiveSelf());
  EXPECT_EQ(left->GetComponent<Fielded>()->title, "box");
  // Each instance finds its own lid, not the one of its sibling and not one looked up from Shelf.
  EXPECT_EQ(left->GetComponent<Fielded>()->target.Get(), left->Find("Lid"));
  EXPECT_EQ(right->GetComponent<Fielded>()->target.Get(), right->Find("Lid"));
  EXPECT_NE(left->Find("Lid"), right->Find("Lid"));
  // The outer template can reach into an instance, using the name it gave it: "Left/Lid" rather
  // than "Box/Lid".
  EXPECT_THAT(shelf->GetComponent<Fielded>()->slots, ElementsAre(Ref<Node>(left->Find("Lid")), Ref<Node>(right)));
  EXPECT_TRUE(shelf->IsAttached());
}

TEST_F(Templates, LoadedTemplatesAreCachedByPath) {
  WriteData("ComResources/Box.json", R"({ "name": "Box" })");

  const TemplateRef first = LoadTemplate("ComResources/Box");

  // The second load gives the same template object, not an equal one read again.
  EXPECT_EQ(LoadTemplate("ComResources/Box"), first);
  EXPECT_EQ(first->Path(), "ComResources/Box");
  // Path is the name as asked for, without an ending; File is the file on disk, with ".json".
  EXPECT_THAT(first->File(), HasSubstr("ComResources/Box.json"));
  // Only the template is shared; each Instantiate builds a tree of its own.
  EXPECT_NE(Instantiate(first), Instantiate(first));
}

TEST_F(Templates, MissingOrMalformedFileIsAResourceErrorNamingIt) {
  // Cut off after the colon, so the file is found but cannot be parsed.
  WriteData("ComResources/Broken.json", R"({ "name": )");
  try {
    LoadTemplate("ComResources/Absent");
    // Reached only when nothing was thrown; without it the test would pass in that case.
    ADD_FAILURE() << "no error";
  } catch (const ResourceError& error) {
    // A missing file is named by the path that was asked for, a broken one below by its file name.
    EXPECT_THAT(error.what(), HasSubstr("\"ComResources/Absent\" not found"));
  }
  try {
    LoadTemplate("ComResources/Broken");
    ADD_FAILURE() << "no error";
  } catch (const ResourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("ComResources/Broken.json"));
  }
}

// ---- bad templates ----

struct BadCase {
  // Also turned into the test name, so no two labels may end up the same there.
  const char* label;
  // The texts are held as plain pointers, so they must outlast the tests: string literals, or the
  // strings at namespace level below.
  const char* main;                   // written to Bad/Main.json, which is instantiated
  const char* part;                   // written to Bad/Part.json when set
  // Each part must occur somewhere in the message. Several parts let a case pin the place and the
  // reason without fixing the words between them.
  std::vector<const char*> expected;  // parts of the message
};

// GoogleTest finds this by its name and prints the label when a case fails; otherwise it would
// print the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.label; }

// Templates already is a fixture, so only the parameter interface is added to it.
class BadTemplate : public Templates, public ::testing::WithParamInterface<BadCase> {};

// Body holds a single Other. That makes it a node that exists but has no Marker, and with no
// component beyond index 0.
const char* const kTree = R"("children": [ { "name": "Body", "components": [ { "type": "Other" } ] } ])";

// Puts the fields on a Fielded at the root, above the Body child. With "count": 2.5 the result is
// a complete template in which that one value is wrong.
std::string WithFields(const std::string& fields) {
  return R"({ "name": "Root", "components": [ { "type": "Fielded", "fields": { )" + fields + " } } ], " + kTree + " }";
}

TEST_P(BadTemplate, ThrowsTemplateErrorNamingFileAndPath) {
  const BadCase& c = GetParam();
  WriteData("Bad/Main.json", c.main);
  if (c.part) WriteData("Bad/Part.json", c.part);
  // Taken before anything is built, for comparison after the failure.
  const uint32_t live = handles::LiveCount();

  try {
    // Loading and building are both inside the try, since either may be the step that finds the
    // fault.
    Instantiate(LoadTemplate("Bad/Main"));
    ADD_FAILURE() << "no error";
  } catch (const TemplateError& error) {
    for (const char* expected : c.expected) EXPECT_THAT(error.what(), HasSubstr(expected));
  }

  EXPECT_TRUE(scenes().ActiveScene().Roots().empty()) << "nothing was attached";
  EXPECT_EQ(handles::LiveCount(), live) << "the partly built tree is freed";
}

// Kept alive for the test parameters below.
const std::string kTextForNumber = WithFields(R"("count": "three")");
// Must be refused, not cut down to 2.
const std::string kFractionForWhole = WithFields(R"("count": 2.5)");
// A point needs two numbers.
const std::string kBadPoint = WithFields(R"("offset": [1])");
// Only the middle element is wrong. Indexes in messages start at 0, so it is reported as
// "levels"[1].
const std::string kBadListElement = WithFields(R"("levels": [1, "x", 3])");
// The length is right, but z is not a hex digit.
const std::string kBadColour = WithFields(R"("tint": "#12345z")");
const std::string kNumberForReference = WithFields(R"("target": 5)");
// The first step of the path succeeds and the second fails; the message gives the whole path, not
// just the failing step.
const std::string kMissingTarget = WithFields(R"("target": "Body/Nowhere")");
// The first entry is valid, so the message must point to index 1.
const std::string kMissingListTarget = WithFields(R"("slots": [".", "Nowhere"])");
// The node is found but holds only an Other.
const std::string kWrongComponent = WithFields(R"("marker": "Body")");
const std::string kUnknownField = WithFields(R"("speedy": 1)");
// The object form picks a component by its index. Body has only index 0, so 3 is out of range.
const std::string kBadComponentIndex = WithFields(R"("any": { "node": "Body", "component": 3 })");

// Messages name the file, then the path from its top node, then component and field where there
// are any. A node whose name cannot be read appears as "Node". A fault inside a nested template
// names that template's file and starts the path at its own top, while a bad override names the
// outer file. A template containing itself has to end in an error instead of endless nesting.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplate,
    ::testing::Values(
        BadCase{"unknown node member",
                R"({ "name": "Root", "children": [ { "name": "Panel", "colour": "red" } ] })",
                nullptr,
                {"Bad/Main.json: node \"Root/Panel\": unknown node member \"colour\""}},
        BadCase{"unknown component member",
                R"({ "name": "Root", "components": [ { "type": "Marker", "feilds": {} } ] })",
                nullptr,
                {"Bad/Main.json: node \"Root\": unknown component member \"feilds\""}},
        BadCase{"unknown component type",
                R"({ "name": "Root", "children": [ { "name": "Panel", "components": [ { "type": "Nope" } ] } ] })",
                nullptr,
                {"Bad/Main.json: node \"Root/Panel\": component \"Nope\": unknown component type"}},
        BadCase{"unknown field",
                kUnknownField.c_str(),
                nullptr,
                {"Bad/Main.json: node \"Root\": component \"Fielded\": field \"speedy\": unknown field"}},
        BadCase{"text for a number",
                kTextForNumber.c_str(),
                nullptr,
                {"Bad/Main.json: node \"Root\": component \"Fielded\": field \"count\": expected a number"}},
        BadCase{"fraction for a whole number",
                kFractionForWhole.c_str(),
                nullptr,
                {"field \"count\": expected a whole number"}},
        BadCase{"bad point", kBadPoint.c_str(), nullptr, {"field \"offset\": expected [x, y]"}},
        BadCase{"bad list element", kBadListElement.c_str(), nullptr, {"field \"levels\"[1]: expected a number"}},
        BadCase{"bad colour", kBadColour.c_str(), nullptr, {"field \"tint\": bad colour \"#12345z\""}},
        BadCase{
            "number for a reference", kNumberForReference.c_str(), nullptr, {"field \"target\": expected a node path"}},
        BadCase{"missing reference target",
                kMissingTarget.c_str(),
                nullptr,
                {"Bad/Main.json: node \"Root\": component \"Fielded\": field \"target\": no node \"Body/Nowhere\""}},
        BadCase{"missing reference target in a list",
                kMissingListTarget.c_str(),
                nullptr,
                {"field \"slots\"[1]: no node \"Nowhere\""}},
        BadCase{"reference to a node without the component",
                kWrongComponent.c_str(),
                nullptr,
                {"field \"marker\": node \"Root/Body\" has no Marker"}},
        BadCase{"component index past the node's components",
                kBadComponentIndex.c_str(),
                nullptr,
                {"field \"any\": no component 3 on \"Body\""}},
        BadCase{"unknown rect member",
                R"({ "name": "Root", "children": [ { "name": "Panel", "rect": { "size": [1, 2] } } ] })",
                nullptr,
                {"Bad/Main.json: node \"Root/Panel\": unknown rect member \"size\""}},
        BadCase{"bad rect value",
                R"({ "name": "Root", "rect": { "pivot": "middle" } })",
                nullptr,
                {"Bad/Main.json: node \"Root\": rect.pivot: expected [x, y]"}},
        BadCase{"active that is not a flag",
                R"({ "name": "Root", "active": "yes" })",
                nullptr,
                {"Bad/Main.json: node \"Root\"", "expected true or false"}},
        BadCase{"name that is not a text",
                R"({ "name": "Root", "children": [ { "name": 7 } ] })",
                nullptr,
                {"Bad/Main.json: node \"Root/Node\"", "\"name\" must be a text"}},
        BadCase{"child that is not a node",
                R"({ "name": "Root", "children": [ 3 ] })",
                nullptr,
                {"Bad/Main.json: node \"Root/Node\": a node must be a JSON object"}},
        BadCase{"missing nested template",
                R"({ "name": "Root", "children": [ { "name": "Box", "template": "Bad/Absent" } ] })",
                nullptr,
                {"Bad/Main.json: node \"Root/Box\"", "\"Bad/Absent\" not found"}},
        BadCase{"bad field inside a nested template",
                R"({ "name": "Root", "children": [ { "name": "Box", "template": "Bad/Part" } ] })",
                R"({ "name": "Part", "components": [ { "type": "Fielded", "fields": { "count": "x" } } ] })",
                {"Bad/Part.json: node \"Part\": component \"Fielded\": field \"count\": expected a number"}},
        BadCase{"nested template that is not a node",
                R"({ "name": "Root", "children": [ { "name": "Box", "template": "Bad/Part" } ] })",
                R"([1, 2])",
                {"Bad/Part.json", "a node must be a JSON object"}},
        BadCase{"nested template whose name is not a text",
                R"({ "name": "Root", "children": [ { "template": "Bad/Part" } ] })",
                R"({ "name": ["Part"] })",
                {"Bad/Part.json", "\"name\" must be a text"}},
        BadCase{"bad override of a nested template",
                R"({ "name": "Root", "children": [ { "name": "Box", "template": "Bad/Part", "tag": 1 } ] })",
                R"({ "name": "Part" })",
                {"Bad/Main.json: node \"Root/Box\"", "expected a text"}},
        BadCase{"nested template with children of its own",
                R"({ "name": "Root", "children": [ { "name": "Box", "template": "Bad/Part", "children": [] } ] })",
                R"({ "name": "Part" })",
                {"Bad/Main.json: node \"Root/Box\": a template instance cannot list components or children"}},
        BadCase{"template that contains itself",
                R"({ "name": "Root", "children": [ { "name": "Again", "template": "Bad/Main" } ] })",
                nullptr,
                {"Bad/Main.json", "nested too deep"}}),
    [](const auto& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "bad point" becomes
      // "bad_point". The cast is needed because isalnum is undefined for negative char values.
      for (char ch : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// ---- copies of live nodes ----

TEST_F(Templates, CopyCarriesLiveFieldsAndRemapsInsideReferences) {
  // Lies outside the copied tree, to be the target of references that must not be changed.
  Node* world = Node::Create("World");
  // Built from a Template made in memory, without a file. The CallLog component records its
  // lifecycle calls under the label "U".
  Node* original = Instantiate(Template("Unit", "unit.json", nlohmann::json::parse(R"({
    "name": "Unit", "tag": "Gun",
    "components": [ { "type": "Fielded", "fields": { "count": 1, "levels": [4, 5], "tint": "#102030" } },
                    { "type": "CallLog", "fields": { "label": "U" } } ],
    "children": [
      { "name": "Body", "components": [ { "type": "Other" }, { "type": "Marker" }, { "type": "Marker", "enabled": false } ] },
      { "name": "Hidden", "active": false } ] })")));
  Node* body = original->Find("Body");
  Fielded& fields = *original->GetComponent<Fielded>();
  // Changed after building: the copy must take 42 from the live node, not the 1 from the template.
  fields.count = 42;
  fields.title = "live";
  fields.target = world;
  // The second component on Body, so a copy that took the first one, as a bare node path does,
  // would be wrong.
  fields.any = body->Components()[1].get();
  // The second of two Markers. Searching the copied node by type would find the first, so the
  // position has to be carried over.
  fields.marker = static_cast<Marker*>(body->Components()[2].get());
  // One entry each for a node inside the tree, its top, a node outside it, and none.
  fields.slots = {body, original, world, Ref<Node>()};
  original->rect.anchoredPosition = {5, 6};
  Node* holder = Node::Create("Holder");
  // Throws away what creating the original logged, so the check at the end sees only the calls
  // made by the copy.
  TakeLog();

  Node* copy = Instantiate(*original, holder);

  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->Parent(), holder);
  EXPECT_EQ(copy->name, "Unit");
  EXPECT_EQ(copy->tag, "Gun");
  EXPECT_EQ(copy->rect.anchoredPosition, (Vec2{5, 6}));
  Node* copy_body = copy->Find("Body");
  ASSERT_NE(copy_body, nullptr);
  ASSERT_NE(copy_body, body);
  ASSERT_EQ(copy_body->Components().size(), 3u);
  // The disabled state is copied along with the component.
  EXPECT_FALSE(copy_body->Components()[2]->Enabled());
  EXPECT_FALSE(copy->Find("Hidden")->ActiveSelf());

  const Fielded& copied = *copy->GetComponent<Fielded>();
  EXPECT_EQ(copied.count, 42);
  EXPECT_EQ(copied.title, "live");
  EXPECT_THAT(copied.levels, ElementsAre(4, 5));
  EXPECT_EQ(copied.tint, fields.tint);
  EXPECT_EQ(copied.target.Get(), world) << "a reference outside the copied tree stays";
  EXPECT_EQ(copied.any.Get(), copy_body->Components()[1].get()) << "the same component of the copied node";
  EXPECT_EQ(copied.marker.Get(), copy_body->Components()[2].get());
  // The two inside references now point into the copy, the outside one is kept and the empty one
  // stays empty, all in the same order.
  EXPECT_THAT(copied.slots, ElementsAre(Ref<Node>(copy_body), Ref<Node>(copy), Ref<Node>(world), Ref<Node>()));
  EXPECT_EQ(fields.any.Get(), body->Components()[1].get()) << "the original is untouched";
  EXPECT_THAT(TakeLog(), ElementsAre("U.Awake", "U.OnEnable")) << "the copy is attached and called";
}

TEST_F(Templates, DescriptionOfACopyMatchesTheOriginal) {
  Node* world = Node::Create("World");
  auto built = Build(R"({
    "name": "Unit",
    "components": [ { "type": "Fielded", "fields": { "count": 7, "target": "A/B", "slots": ["A", "."] } } ],
    "children": [ { "name": "A", "components": [ { "type": "Marker" }, { "type": "Fielded" } ],
                    "children": [ { "name": "B" } ] } ] })");
  // Points out of the tree and sits on a child, so the description has to cover outside references
  // below the top node too.
  built->Find("A")->GetComponent<Fielded>()->any = world->AddComponent<Other>();
  // Ownership passes from the pointer to the scene here; built is empty afterwards.
  Node* original = Attach(std::move(built));

  Node* copy = Instantiate(*original);

  // The inside references of the two trees lead to different nodes, so the texts can match only if
  // they give places within the tree, not identities.
  EXPECT_EQ(DescribeNode(*copy), DescribeNode(*original));
}

TEST_F(Templates, CopyOfAnUnregisteredComponentFails) {
  Node* original = Node::Create("Odd");
  // Adding the component directly works without registration; it is the copy that needs the
  // registry.
  original->AddComponent<Unregistered>();
  // Counted with the original already there, so the check below covers only what the failed copy
  // made.
  const uint32_t live = handles::LiveCount();

  // A missing registration is reported as a mistake in the program, not as a TemplateError.
  EXPECT_THROW(Instantiate(*original), ProgrammingError);

  // Whatever was created before the throw must be freed again, and the original must remain.
  EXPECT_EQ(handles::LiveCount(), live);
}

}  // namespace
}  // namespace platform
