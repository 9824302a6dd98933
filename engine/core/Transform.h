#pragma once
// Position, rotation and scale relative to a parent, and the object's place in the hierarchy.
// The world matrix is kept between frames and rebuilt only after this transform or one above it
// moved; the renderer asks for it several times per piece per frame.
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace hc::engine {

class Transform : public Component {
 public:
  Transform* Parent() const { return _parent; }
  // Keeps the world pose by default, as moving an object under another usually wants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return _children; }
  // Direct child with exactly this name, or nullptr.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  const glm::vec3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    MarkMoved();
  }
  const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& r) {
    _localRotation = r;
    MarkMoved();
  }
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    MarkMoved();
  }
  // Euler angles in degrees, applied Z, then X, then Y.
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;

  glm::vec3 Forward() const;  // +Z
  glm::vec3 Up() const;       // +Y
  glm::vec3 Right() const;    // +X
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
  void Translate(const glm::vec3& delta) {
    _localPosition += delta;
    MarkMoved();
  }

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

  // One system that caches world poses (physics) may watch for moves: the hook hears once about a
  // transform whose local pose or parent changed, until that system clears the mark. Children are
  // not told separately; the watcher walks the subtree. Polling thousands of resting colliders
  // every step is what this saves.
  using MoveHook = void (*)(Transform&);
  static void SetMoveHook(MoveHook hook) { _moveHook = hook; }
  bool MovedMark() const { return _movedMark; }
  void ClearMovedMark() { _movedMark = false; }

 private:
  void MarkMoved() {
    MarkWorldDirty();
    if (_moveHook && !_movedMark) {
      _movedMark = true;
      _moveHook(*this);
    }
  }
  static inline MoveHook _moveHook = nullptr;

  friend class GameObject;
  friend class Scene;
  friend class Engine;
  void DetachFromParent();
  // A stale world matrix implies stale ones in the whole subtree, so the walk stops at the first
  // transform already marked.
  void MarkWorldDirty();

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  bool _movedMark = false;
  mutable bool _worldDirty = true;
  mutable glm::mat4 _world{1.0f};
};

}  // namespace hc::engine
