// Field lists: one declaration per class drives component registration
// (binding and describing layout fields) and JSON records (reading, and
// writing members in list order); enum lists give exactly their names.

#include "platform/runtime/field_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/json/json_read.h"
#include "platform/json/json_write_fields.h"
#include "platform/res/component_registry.h"
#include "platform/res/template.h"
#include "platform/runtime/enum_list.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Declares small classes with a static Fields() list and sends them through the two users of such
// lists: component registration and JSON records. The gauge components are registered by the
// fixture, built from a layout and described back to JSON. The plain records go through
// ReadJsonValue and WriteJsonValue without a registry. The last part checks an enum, its names and
// its values, all made from one macro list.
class GaugeBase : public Component {
 public:
  int level = 0;

  static constexpr auto Fields() { return FieldList(FieldOf("level", &GaugeBase::level)); }
};

class Gauge : public GaugeBase {
 public:
  std::string title;
  Ref<Node> target;
  float Ratio() const { return ratio_; }

 private:
  float ratio_ = 0;

 public:
  // Being a member, this can name the private ratio_. The nested base list is flattened in place,
  // so the order is level, title, ratio, target.
  static constexpr auto Fields() {
    return FieldList(GaugeBase::Fields(), FieldOf("title", &Gauge::title), FieldOf("ratio", &Gauge::ratio_),
                     FieldOf("target", &Gauge::target));
  }
};

// No list of its own: it has its base's.
class PlainGauge : public GaugeBase {};

std::vector<std::string> FieldNames(const ComponentType& type) {
  std::vector<std::string> names;
  for (const auto& field : type.fields) names.push_back(field.name);
  return names;
}

class FieldListRegistration : public RuntimeFixture {
 protected:
  // Runs before each test of the fixture and writes to the process-wide registry, so the same
  // names may be registered again within one run.
  void SetUp() override {
    ComponentRegistry::Global().Register<Gauge>("Gauge");
    ComponentRegistry::Global().Register<PlainGauge>("PlainGauge");
  }
};

TEST_F(FieldListRegistration, RegisteringATypeBindsItsListWithTheBaseFirst) {
  EXPECT_THAT(FieldNames(*ComponentRegistry::Global().Find("Gauge")), ElementsAre("level", "title", "ratio", "target"));
  EXPECT_THAT(FieldNames(*ComponentRegistry::Global().Find("PlainGauge")), ElementsAre("level"));
}

TEST_F(FieldListRegistration, TemplateFieldsAreBoundAndDescribed) {
  // The fields are given in a different order from the list, and "target" names a child that
  // appears only later in the text. Binding must depend on neither.
  auto root = BuildDetached(nlohmann::json::parse(R"({
    "name": "Root",
    "components": [ { "type": "Gauge", "fields": { "target": "Child", "ratio": 0.5, "title": "t", "level": 3 } } ],
    "children": [ { "name": "Child" } ] })"),
                            "gauge.json");

  const Gauge& gauge = *root->GetComponent<Gauge>();
  EXPECT_EQ(gauge.level, 3);
  EXPECT_EQ(gauge.title, "t");
  EXPECT_EQ(gauge.Ratio(), 0.5f);
  EXPECT_EQ(gauge.target.Get(), root->Find("Child"));

  const nlohmann::json fields = DescribeNode(*root)["components"][0]["fields"];
  EXPECT_EQ(fields.size(), 4u) << fields.dump();
  EXPECT_EQ(fields["level"], 3);
  EXPECT_EQ(fields["title"], "t");
  // 0.5 is exact in binary, so the float member and the JSON double compare equal.
  EXPECT_EQ(fields["ratio"], 0.5);
  EXPECT_EQ(fields["target"], "#0") << "a reference is described by its child index";
}

struct Leaf {
  int id = 0;
  std::string name;

  static constexpr auto Fields() { return FieldList(FieldOf("id", &Leaf::id), FieldOf("name", &Leaf::name)); }
  friend bool operator==(const Leaf&, const Leaf&) = default;
};

// The members cover a string, an optional record, a list of records, a double and a bool. Their
// order matters, because the round-trip test fills a Tree by position.
struct Tree {
  std::string label;
  std::optional<Leaf> first;
  std::vector<Leaf> rest;
  double weight = 0;
  bool open = false;

  static constexpr auto Fields() {
    return FieldList(FieldOf("label", &Tree::label), FieldOf("first", &Tree::first), FieldOf("rest", &Tree::rest),
                     FieldOf("weight", &Tree::weight), FieldOf("open", &Tree::open));
  }
};

std::string Written(const Tree& tree) {
  JsonWriter json;
  WriteJsonValue(json, tree);
  return json.Finish();
}

TEST(FieldListJson, ReadsMembersInAnyOrderAndWritesThemInListOrder) {
  Tree tree;
  // "extra" is in no list and is passed over without an error, and "weight" is left out on
  // purpose.
  ReadJsonValue(nlohmann::json::parse(R"({"open":true,"rest":[{"name":"b","id":2}],"extra":1,
                                          "first":{"id":1,"name":"a"},"label":"top"})"),
                "tree", tree);

  EXPECT_EQ(tree.label, "top");
  EXPECT_EQ(tree.first, (Leaf{1, "a"}));
  EXPECT_THAT(tree.rest, ElementsAre(Leaf{2, "b"}));
  EXPECT_EQ(tree.weight, 0) << "a missing member keeps its zero value";
  EXPECT_TRUE(tree.open);
  // The text follows the list, not the input: "label" comes first though it was read last. The
  // weight that was never read is still written, as 0.0.
  EXPECT_EQ(Written(tree),
            R"({"label":"top","first":{"id":1,"name":"a"},"rest":[{"id":2,"name":"b"}],"weight":0.0,"open":true})");
}

TEST(FieldListJson, WrittenTextReadsBackToTheSameRecord) {
  Tree tree{"x", std::nullopt, {Leaf{7, "q"}, Leaf{8, ""}}, 2.25, false};
  Tree back;
  ReadJsonValue(nlohmann::json::parse(Written(tree)), "tree", back);
  // Tree has no equality operator, so the two records are compared through their written text.
  EXPECT_EQ(Written(back), Written(tree));
  EXPECT_FALSE(back.first.has_value());
}

TEST(FieldListJson, AMemberOfTheWrongTypeNamesItsPath) {
  Tree tree;
  try {
    // "seven" stands where Leaf::id needs an int, two levels below the record being read. The
    // error must still name that inner member.
    ReadJsonValue(nlohmann::json::parse(R"({"rest":[{"id":"seven"}]})"), "tree", tree);
    FAIL() << "no error";
  } catch (const ProgrammingError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("id"));
  }
}

// The list is expanded three times, into the enumerators, the name table and the values checked
// below, so a new shade is added here alone.
#define TEST_SHADES(X) X(Light, 0) X(Mid, 1) X(Dark, 2)
enum class Shade { TEST_SHADES(PLATFORM_ENUM_MEMBER) };
constexpr std::array kShadeNames = {TEST_SHADES(PLATFORM_ENUM_NAME)};
// The name table is looked up by value, so the values must run 0, 1, 2 without a gap: Dark is 2
// and its name is the third entry.
static_assert(RunsFromZero({TEST_SHADES(PLATFORM_ENUM_VALUE)}));
static_assert(!RunsFromZero({0, 2}), "a gap is refused");
static_assert(!RunsFromZero({1, 0}), "values out of order are refused");

TEST(EnumList, TheNameTableHasExactlyTheListedValues) {
  EXPECT_EQ(kShadeNames.size(), 3u);
  EXPECT_EQ(EnumName(kShadeNames, static_cast<int>(Shade::Light)), "Light");
  EXPECT_EQ(EnumName(kShadeNames, static_cast<int>(Shade::Dark)), "Dark");
  // 3 is one past the last entry and -1 lies before the first; both give an empty name instead of
  // reading outside the table.
  EXPECT_EQ(EnumName(kShadeNames, 3), "");
  EXPECT_EQ(EnumName(kShadeNames, -1), "");
}

}  // namespace
}  // namespace platform
