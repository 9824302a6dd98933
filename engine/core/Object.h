#pragma once
// Base of everything a scene owns. Each object carries a lifetime token; Handle<T> watches it, so a
// reference to a destroyed object reads as empty instead of dangling.
#include <memory>

namespace hc::engine {

class Object {
 public:
  Object() : _token(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Destroy() was called; the object goes away at the end of the frame.
  bool IsPendingDestroy() const { return _pendingDestroy; }
  const std::shared_ptr<char>& LifetimeToken() const { return _token; }

 protected:
  friend class Scene;
  friend class Engine;
  bool _pendingDestroy = false;

 private:
  std::shared_ptr<char> _token;
};

// Weak reference to an Object (or a type derived from it). Empty once the target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  template <class U>
  Handle(const Handle<U>& other) : _token(other._token), _ptr(other._ptr) {}

  void Reset(T* target = nullptr) {
    _ptr = target;
    _token = target ? std::weak_ptr<char>(static_cast<const Object*>(target)->LifetimeToken())
                    : std::weak_ptr<char>();
  }
  T* Get() const { return _token.expired() ? nullptr : _ptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Handle;
  std::weak_ptr<char> _token;
  T* _ptr = nullptr;
};

}  // namespace hc::engine
