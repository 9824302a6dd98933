#pragma once
// Low-poly scenery the mini-game worlds are built from: coloured shapes on shared meshes and
// materials, a grass and a sand texture, trees, fences, flags, clouds and the like.
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace hc::engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace hc::engine

namespace hc::app::minigames::props {

// The shared shapes, made once.
const std::shared_ptr<engine::Mesh>& Cube();
const std::shared_ptr<engine::Mesh>& Ball();
const std::shared_ptr<engine::Mesh>& Column();  // cylinder, unit diameter and height
const std::shared_ptr<engine::Mesh>& Cone();    // standing on its point at 0, unit diameter and height
const std::shared_ptr<engine::Mesh>& Ring();

// Lit and tinted by each renderer: shapes of one mesh batch together whatever their colour.
std::shared_ptr<engine::Material> Paint();
// Lit and tinted, with a soft mottled picture so that large surfaces are not flat colour.
std::shared_ptr<engine::Material> Grass();
std::shared_ptr<engine::Material> Sand();
std::shared_ptr<engine::Material> Planks();
std::shared_ptr<engine::Material> Glass(const glm::vec4& colour);

engine::GameObject& Shape(engine::Transform& parent, const std::string& name,
                          const std::shared_ptr<engine::Mesh>& mesh, const glm::vec4& colour,
                          const glm::vec3& position, const glm::vec3& scale,
                          const glm::vec3& euler = glm::vec3(0.0f),
                          std::shared_ptr<engine::Material> material = nullptr);
// A box that also stops bodies (a static collider of its size).
engine::GameObject& SolidBox(engine::Transform& parent, const std::string& name, const glm::vec4& colour,
                             const glm::vec3& position, const glm::vec3& size,
                             std::shared_ptr<engine::Material> material = nullptr);

// A round-topped tree, a pine, a cloud of three puffs, a flag on a pole, a post-and-rail fence.
void Tree(engine::Transform& parent, const glm::vec3& at, float size = 1.0f);
void Pine(engine::Transform& parent, const glm::vec3& at, float size = 1.0f);
void Cloud(engine::Transform& parent, const glm::vec3& at, float size = 1.0f);
void Flag(engine::Transform& parent, const glm::vec3& at, const glm::vec4& colour, float height = 2.2f);
void Fence(engine::Transform& parent, const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour);
// A string of little triangular pennants between two points, sagging in the middle.
void Bunting(engine::Transform& parent, const glm::vec3& from, const glm::vec3& to, float sag);

}  // namespace hc::app::minigames::props
