#pragma once
// A class's named fields, declared once next to its members:
//
//   struct City {
//     int cityId = 0;
//     std::string name;
//     static constexpr auto Fields() {
//       return platform::FieldList(platform::FieldOf("cityId", &City::cityId),
//                                  platform::FieldOf("name", &City::name));
//     }
//   };
//
// Everything that handles the fields by name (component registration, the
// JSON reader and writer, the sheet import) walks this one list in its order.
// A list may start with a base class's list: FieldList(Base::Fields(), ...).
// An entry may be a type derived from FieldRef that says more about the
// field; every walker reads `name` and `member`.

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform {

template <class Class, class Value>
struct FieldRef {
  using ClassType = Class;
  using ValueType = Value;

  std::string_view name;
  Value Class::*member;
};

template <class Class, class Value>
constexpr FieldRef<Class, Value> FieldOf(std::string_view name, Value Class::*member) {
  return {name, member};
}

namespace field_list_detail {

// One field: a FieldRef, or a type derived from one that carries more about
// the field (such as a sheet column).
template <class Field>
constexpr std::tuple<Field> AsTuple(Field field) {
  return std::tuple<Field>(field);
}

template <class... Fields>
constexpr std::tuple<Fields...> AsTuple(std::tuple<Fields...> fields) {
  return fields;
}

}  // namespace field_list_detail

// The fields in the order given; nested lists are spliced in place.
template <class... Items>
constexpr auto FieldList(Items... items) {
  return std::tuple_cat(field_list_detail::AsTuple(items)...);
}

template <class T>
concept HasFieldList = requires {
  T::Fields();
};

// `visit(name, field)` for each field of `object` in list order; `field` is
// const when `object` is.
template <class Object, class Visitor>
  requires HasFieldList<std::remove_const_t<Object>>
void ForEachField(Object& object, Visitor&& visit) {
  std::apply([&](const auto&... fields) { (visit(fields.name, object.*(fields.member)), ...); },
             std::remove_const_t<Object>::Fields());
}

// `visit(field)` for each FieldRef of T, for code that binds members rather
// than values (registration).
template <class T, class Visitor>
  requires HasFieldList<T>
void ForEachFieldRef(Visitor&& visit) {
  std::apply([&](const auto&... fields) { (visit(fields), ...); }, T::Fields());
}

}  // namespace platform
