#pragma once
// Objects with checked handles.
//
// Every node and component is an Object with a slot in one handle table. A
// Ref<T> holds (slot, generation); when the object is deleted its slot's
// generation moves on, so Ref::Get() returns null from then on. That makes
// "if it still exists" a real test, as holders of screen objects need.

#include <cstdint>

namespace platform {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t HandleSlot() const { return slot_; }
  uint32_t HandleGeneration() const;

 private:
  uint32_t slot_;
};

namespace handles {
Object* Lookup(uint32_t slot, uint32_t generation);
uint32_t GenerationOf(uint32_t slot);
// Number of live objects; tests use it to prove nothing leaked.
uint32_t LiveCount();
}  // namespace handles

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object)  // NOLINT(google-explicit-constructor): a Ref is made where a pointer stood
      : slot_(object ? object->HandleSlot() : 0), generation_(object ? object->HandleGeneration() : 0) {}

  T* Get() const { return slot_ == 0 ? nullptr : static_cast<T*>(handles::Lookup(slot_, generation_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { slot_ = generation_ = 0; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.slot_ == b.slot_ && a.generation_ == b.generation_; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace platform
