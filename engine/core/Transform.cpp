/*
 * Stores each pose relative to the parent and derives world values on request. World setters
 * convert their argument into the parent's space before storing it. A changed pose or parent marks
 * the cached matrices of the subtree stale, and LocalToWorldMatrix rebuilds them when next read.
 * Rotation and LossyScale walk up the parent chain instead of using that cache.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace hc::engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose has to be read before detaching, while the old parent chain still defines it.
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();
  DetachFromParent();
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  MarkWorldDirty();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent scale of 4 gives a local 0.5. On an axis where the
    // parent's scale is 0 no ratio exists, so the world value is kept as the local one.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
  }
  MarkMoved();
  GetGameObject().OnParentChanged();
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  std::erase(_parent->_children, this);
  _parent = nullptr;
  MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
  if (_worldDirty) return;
  _worldDirty = true;
  for (Transform* child : _children) child->MarkWorldDirty();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return _children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
  for (Transform* child : _children)
    if (child->GetGameObject().Name() == name) return child;
  return nullptr;
}

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return GetGameObject().RootIndex();
  auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) {
    GetGameObject().SetRootIndex(index);
    return;
  }
  auto& list = _parent->_children;
  // Removal comes first, so the index counts positions among the remaining siblings: moving A to 1
  // in [A, B, C] gives [B, A, C].
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // Under a parent, the clamp in SetSiblingIndex turns this oversized index into the end of the
  // list.
  SetSiblingIndex(1 << 30);
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // Inverse of qy * qx * qz; angles wrapped to [0, 360) as editors show them.
  const glm::mat3 m = glm::mat3_cast(q);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near ±90 degrees of x, the y and z turns share one axis and only their combination can be
    // recovered. It all goes into y: (90, 30, 10) comes back as (90, 20, 0), the same rotation.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    if (deg[i] < 0) deg[i] += 360.0f;
  }
  return deg;
}

glm::vec3 Transform::LocalEulerAngles() const {
  return QuatToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  SetLocalRotation(EulerToQuat(d));
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
  m *= glm::mat4_cast(_localRotation);
  return glm::scale(m, _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  if (_worldDirty) {
    // The recursion refreshes the parent first, so an up-to-date transform has only up-to-date
    // ancestors. MarkWorldDirty relies on this when it stops early.
    _world = _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    _worldDirty = false;
  }
  return _world;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
  return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
  return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
  MarkMoved();
}

glm::quat Transform::Rotation() const {
  return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  _localRotation = _parent ? glm::inverse(_parent->Rotation()) * world : world;
  MarkMoved();
}

glm::vec3 Transform::EulerAngles() const {
  return QuatToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
  SetRotation(EulerToQuat(d));
}

glm::vec3 Transform::LossyScale() const {
  return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Applies rotation only; position and scale have no effect on the result.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
  return Rotation() * local;
}

glm::vec3 Transform::Forward() const {
  return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Up() const {
  return Rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Right() const {
  return Rotation() * glm::vec3(1, 0, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 dir = target - Position();
  // A target within about 1e-6 units gives no usable direction to normalize, so the rotation stays
  // as it was.
  if (glm::dot(dir, dir) < 1e-12f) return;
  // Left-handed convention as the game uses: forward is +Z.
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

}  // namespace hc::engine
