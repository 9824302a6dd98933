/*
 * Assembles a mini-game character from simple meshes: a physics body, a tree of bones, the
 * requested outfits, and the animator and pose. BuildCharacter gets an outfit function from
 * MakerOf; that function has Body lay down the common figure, then adds its own pieces through a
 * Dresser, which records each bone-bound part in the PlayerSkin. Meshes and the two materials are
 * shared by all characters, and parts differ in colour through their renderer's tint. Bones and
 * outfits have to be in place before the first skin is put on, which is the last step.
 */
#include "app/minigames/CharacterBuilder.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/modes/minigames/CharacterPose.h"

namespace hc::app::minigames {
namespace {

using namespace hc::engine;
using glm::vec3;
using glm::vec4;
using modes::minigames::CharacterAnim;
using modes::minigames::CharacterPose;
using modes::minigames::Player;
using modes::minigames::PlayerSkin;
using modes::minigames::SkinBone;
using profile::TypeSkinEnum;

// Meshes every character shares, so a crowd batches by mesh.
struct Shapes {
  // Ball, can and box measure one unit across, so a part's scale reads directly as its size: a
  // ball scaled by 0.15 is 0.15 wide.
  std::shared_ptr<Mesh> ball = MeshBuilder::Sphere(0.5f, 16, 12);
  std::shared_ptr<Mesh> torso = MeshBuilder::Capsule(0.22f, 0.54f, 16, 6);
  std::shared_ptr<Mesh> arm = MeshBuilder::Capsule(0.065f, 0.36f, 10, 4);
  std::shared_ptr<Mesh> leg = MeshBuilder::Capsule(0.08f, 0.42f, 10, 4);
  std::shared_ptr<Mesh> can = MeshBuilder::Cylinder(0.5f, 1.0f, 16);
  std::shared_ptr<Mesh> box = MeshBuilder::Box(vec3(1.0f));
  std::shared_ptr<Mesh> ring = MeshBuilder::Torus(0.5f, 0.06f, 8, 20);
  std::shared_ptr<Mesh> cone = MeshBuilder::PointedCone(0.5f, 1.0f, 12);
};
// The meshes are made on the first call and then kept, so later calls hand out the same pointers.
const Shapes& S() {
  static const Shapes shapes;
  return shapes;
}

// A change to this material shows on every opaque part of every character; the colour of a single
// part belongs in its tint.
std::shared_ptr<Material> Paint() {
  static const auto material = Material::Create(ShaderKind::LitTextured);
  return material;
}
std::shared_ptr<Material> Glass() {
  // The lambda lets the material be set up and named once, on first use.
  static const auto material = [] {
    auto m = Material::Create(ShaderKind::Transparent, vec4(0.75f, 0.9f, 1.0f, 0.35f));
    m->SetName("CharacterGlass");
    return m;
  }();
  return material;
}

constexpr vec4 kSkinTone{1.0f, 0.80f, 0.66f, 1.0f};
constexpr vec4 kCheek{1.0f, 0.55f, 0.58f, 1.0f};
constexpr vec4 kInk{0.12f, 0.09f, 0.10f, 1.0f};
constexpr vec4 kWhite{0.97f, 0.97f, 0.97f, 1.0f};

// The colours of one outfit.
struct Outfit {
  // Filled by position, so the order of the fields matters. A list of four colours leaves hands
  // and face in the skin tone.
  vec4 shirt, sleeve, pants, shoes, hands = kSkinTone, face = kSkinTone;
};

// Where the parts of the outfit being made go: each part hangs from a bone.
class Dresser {
 public:
  // Holds references only, so the skin and the holder must outlive the dresser.
  Dresser(PlayerSkin& skin, Transform& holder) : _skin(skin), _holder(holder) {}

  // The position is meant in the bone's space although the part is created under the holder; the
  // entry added to SkinTransforms is what ties the two together.
  GameObject& Part(SkinBone bone, const std::shared_ptr<Mesh>& mesh, vec4 colour, vec3 position,
                   vec3 scale = vec3(1.0f), vec3 euler = vec3(0.0f),
                   std::shared_ptr<Material> material = Paint()) {
    GameObject& part = Piece(_holder, mesh, colour, position, scale, euler, std::move(material));
    _skin.SkinTransforms.push_back({Handle<Transform>(&part.GetTransform()), bone});
    return part;
  }
  // A piece fixed to another part, coming along with it.
  static GameObject& Piece(Transform& parent, const std::shared_ptr<Mesh>& mesh, vec4 colour, vec3 position,
                           vec3 scale = vec3(1.0f), vec3 euler = vec3(0.0f),
                           std::shared_ptr<Material> material = Paint()) {
    // Position and scale are in the parent's space, so a stretched parent stretches the piece too.
    // The piece is not recorded in the skin and moves only as a child.
    GameObject& piece = GameObject::Create("Part", &parent);
    Transform& t = piece.GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalEulerAngles(euler);
    auto& renderer = piece.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterial(std::move(material));
    // The tint belongs to this renderer, so the shared material stays as it is.
    renderer.tint = colour;
    return piece;
  }

 private:
  PlayerSkin& _skin;
  Transform& _holder;
};

// Head centre in the head bone's space, and its radius.
constexpr vec3 kHead{0.0f, 0.22f, 0.0f};
// Doubled when it scales the unit ball: 0.25 gives a head 0.5 across.
constexpr float kHeadRadius = 0.25f;

// The body every outfit starts from: torso, head with a face, arms with hands, legs with shoes.
GameObject& Body(Dresser& d, const Outfit& o, bool face = true) {
  // Returns the head so that outfits can hang hair, hats and masks on it. With face false the head
  // ball is still made, but without eyes, cheeks and mouth.
  const Shapes& s = S();
  d.Part(SkinBone::Torso, s.torso, o.shirt, {0.0f, 0.2f, 0.0f});
  GameObject& head = d.Part(SkinBone::Head, s.ball, o.face, kHead, vec3(kHeadRadius * 2.0f));
  if (face) {
    Transform& h = head.GetTransform();
    // Pieces of the head are placed in its unit sphere.
    for (float side : {-1.0f, 1.0f}) {
      // The eye's centre is about 0.47 from the head's centre, where the surface is at 0.5, so the
      // eye is partly sunk and its front stands out.
      GameObject& eye =
          Dresser::Piece(h, s.ball, kInk, {0.17f * side, 0.06f, 0.43f}, vec3(0.15f, 0.17f, 0.1f));
      // The glint sits in the eye's own space and its x is not multiplied by side, so both eyes
      // catch the light on the same side.
      Dresser::Piece(eye.GetTransform(), s.ball, kWhite, {0.22f, 0.25f, 0.3f}, vec3(0.35f));
      Dresser::Piece(h, s.ball, kCheek, {0.29f * side, -0.12f, 0.38f}, vec3(0.14f, 0.09f, 0.06f));
    }
    Dresser::Piece(h, s.ball, {0.62f, 0.18f, 0.2f, 1.0f}, {0.0f, -0.17f, 0.46f}, vec3(0.12f, 0.05f, 0.05f));
  }
  for (SkinBone bone : {SkinBone::ArmL, SkinBone::ArmR}) {
    // The arm's centre lies below its bone, so turning the bone swings the arm from the shoulder.
    GameObject& arm = d.Part(bone, s.arm, o.sleeve, {0.0f, -0.15f, 0.0f});
    Dresser::Piece(arm.GetTransform(), s.ball, o.hands, {0.0f, -0.19f, 0.0f}, vec3(0.15f));
  }
  for (SkinBone bone : {SkinBone::LegL, SkinBone::LegR}) {
    GameObject& leg = d.Part(bone, s.leg, o.pants, {0.0f, -0.2f, 0.0f});
    // Moved forward by 0.05 so the shoe sticks out as a toe. Its centre ends 0.10 above the bottom
    // of the figure: hips at 0.55, less 0.02, 0.2 and 0.23.
    Dresser::Piece(leg.GetTransform(), s.ball, o.shoes, {0.0f, -0.23f, 0.05f}, vec3(0.2f, 0.13f, 0.28f));
  }
  return head;
}

Transform& HeadOf(GameObject& head) {
  return head.GetTransform();
}

void MintTracksuit(Dresser& d) {
  const vec4 mint{0.25f, 0.74f, 0.62f, 1.0f};
  // Hands and face are left out and so keep the skin tone.
  GameObject& head = Body(d, {mint, mint, mint, kWhite});
  const Shapes& s = S();
  // Short dark hair over the top and back of the head.
  Dresser::Piece(HeadOf(head), s.ball, {0.23f, 0.14f, 0.10f, 1.0f}, {0.0f, 0.16f, -0.06f},
                 vec3(1.06f, 0.8f, 1.04f));
  // A white number patch on the chest, white stripes down the sides.
  d.Part(SkinBone::Torso, s.can, kWhite, {0.0f, 0.28f, 0.2f}, vec3(0.17f, 0.02f, 0.17f), {90.0f, 0.0f, 0.0f});
  d.Part(SkinBone::Torso, s.box, {0.15f, 0.5f, 0.42f, 1.0f}, {0.0f, 0.29f, 0.215f},
         vec3(0.03f, 0.08f, 0.01f));
  for (float side : {-1.0f, 1.0f})
    d.Part(SkinBone::Torso, s.box, kWhite, {0.205f * side, 0.2f, 0.0f}, vec3(0.02f, 0.42f, 0.06f));
}

void Bee(Dresser& d) {
  const vec4 yellow{1.0f, 0.80f, 0.12f, 1.0f};
  GameObject& head = Body(d, {yellow, kInk, kInk, {0.95f, 0.55f, 0.1f, 1.0f}});
  const Shapes& s = S();
  // A ring of radius 0.5 scaled by 0.47 reaches 0.235, just outside the torso's 0.22, so the
  // stripes show.
  for (float y : {0.08f, 0.3f})
    d.Part(SkinBone::Torso, s.ring, kInk, {0.0f, y, 0.0f}, vec3(0.47f, 1.2f, 0.47f));
  for (float side : {-1.0f, 1.0f}) {
    // The tilt takes its sign from side, so the two stalks mirror each other.
    GameObject& stalk = Dresser::Piece(HeadOf(head), s.can, kInk, {0.16f * side, 0.55f, 0.05f},
                                       vec3(0.04f, 0.35f, 0.04f), {0.0f, 0.0f, -20.0f * side});
    // The scale undoes the stalk's thinness: 3.0 of 0.04 is 0.12 and 0.4 of 0.35 is 0.14, which
    // makes a nearly round knob.
    Dresser::Piece(stalk.GetTransform(), s.ball, kInk, {0.0f, 0.55f, 0.0f}, vec3(3.0f, 0.4f, 3.0f));
    // Wings name Glass themselves, since Part would otherwise use the opaque paint.
    d.Part(SkinBone::Torso, s.ball, vec4(0.85f, 0.95f, 1.0f, 0.55f), {0.2f * side, 0.35f, -0.2f},
           vec3(0.32f, 0.4f, 0.05f), {0.0f, 30.0f * side, 25.0f * side}, Glass());
  }
}

void Tomato(Dresser& d) {
  const vec4 red{0.93f, 0.2f, 0.17f, 1.0f}, leaf{0.28f, 0.66f, 0.22f, 1.0f};
  GameObject& head = Body(d, {red, red, leaf, {0.2f, 0.42f, 0.15f, 1.0f}});
  const Shapes& s = S();
  // Steps of 72 degrees spread five leaves evenly over the circle. Each is centred on the stem's
  // axis and so reaches out to both sides.
  for (int i = 0; i < 5; ++i)
    Dresser::Piece(HeadOf(head), s.ball, leaf, {0.0f, 0.5f, 0.0f}, vec3(0.5f, 0.06f, 0.16f),
                   {0.0f, 72.0f * static_cast<float>(i), 12.0f});
  Dresser::Piece(HeadOf(head), s.can, {0.2f, 0.45f, 0.15f, 1.0f}, {0.0f, 0.58f, 0.0f},
                 vec3(0.07f, 0.18f, 0.07f));
  d.Part(SkinBone::Torso, s.ball, {1.0f, 0.5f, 0.45f, 1.0f}, {-0.09f, 0.33f, 0.17f},
         vec3(0.09f, 0.07f, 0.04f));
}

void Ninja(Dresser& d) {
  const vec4 night{0.17f, 0.17f, 0.25f, 1.0f}, band{0.9f, 0.18f, 0.2f, 1.0f};
  GameObject& head = Body(d, {night, night, night, night});
  const Shapes& s = S();
  // The hood leaves a strip of face around the eyes.
  Dresser::Piece(HeadOf(head), s.ball, night, {0.0f, 0.2f, -0.04f}, vec3(1.06f, 0.72f, 1.06f));
  // Neither ball hides the eyes at y 0.06: the upper one, set back by 0.04, reaches only about z
  // 0.45 there while the head reaches about 0.50, and this one ends at y 0.015.
  Dresser::Piece(HeadOf(head), s.ball, night, {0.0f, -0.26f, 0.0f}, vec3(1.05f, 0.55f, 1.05f));
  Dresser::Piece(HeadOf(head), s.ring, band, {0.0f, 0.24f, 0.0f}, vec3(1.06f, 1.4f, 1.06f),
                 {-8.0f, 0.0f, 0.0f});
  // The knot's two tails sit at z -0.56, behind the head's surface at -0.5, and so hang clear of
  // the hood.
  for (float side : {-1.0f, 1.0f})
    Dresser::Piece(HeadOf(head), s.box, band, {0.09f * side, 0.12f, -0.56f}, vec3(0.08f, 0.36f, 0.03f),
                   {30.0f, 0.0f, 25.0f * side});
  d.Part(SkinBone::Torso, s.ring, band, {0.0f, 0.04f, 0.0f}, vec3(0.46f, 1.0f, 0.46f));
}

void Astronaut(Dresser& d) {
  const vec4 suit{0.95f, 0.95f, 0.98f, 1.0f}, orange{1.0f, 0.52f, 0.15f, 1.0f};
  // The fifth colour gives gloves; the face stays in the skin tone.
  GameObject& head = Body(d, {suit, suit, suit, {0.55f, 0.58f, 0.66f, 1.0f}, {0.92f, 0.92f, 0.95f, 1.0f}});
  const Shapes& s = S();
  // Radius 0.66 against the head's 0.5, so the face fits inside the helmet. The empty braces mean
  // no turn and are there only to reach the material argument.
  Dresser::Piece(HeadOf(head), s.ball, vec4(0.8f, 0.92f, 1.0f, 0.3f), {0.0f, 0.04f, 0.02f}, vec3(1.32f), {},
                 Glass());
  Dresser::Piece(HeadOf(head), s.ring, suit, {0.0f, -0.52f, 0.0f}, vec3(1.05f, 2.0f, 1.05f));
  d.Part(SkinBone::Torso, s.box, orange, {0.0f, 0.24f, 0.2f}, vec3(0.2f, 0.14f, 0.05f));
  // Its front is at z 0.24 and the orange box ends at 0.225, so the light stands out from the
  // panel.
  d.Part(SkinBone::Torso, s.box, {0.3f, 0.65f, 1.0f, 1.0f}, {0.05f, 0.24f, 0.23f}, vec3(0.05f, 0.05f, 0.02f));
  d.Part(SkinBone::Torso, s.box, {0.78f, 0.8f, 0.86f, 1.0f}, {0.0f, 0.24f, -0.24f},
         vec3(0.34f, 0.38f, 0.16f));
}

void Pirate(Dresser& d) {
  const vec4 navy{0.17f, 0.25f, 0.5f, 1.0f}, red{0.86f, 0.15f, 0.18f, 1.0f};
  GameObject& head = Body(d, {kWhite, kWhite, navy, {0.35f, 0.2f, 0.1f, 1.0f}});
  const Shapes& s = S();
  // The rings reach 0.23 from the axis, just beyond the torso's 0.22.
  for (float y : {0.02f, 0.16f, 0.3f})
    d.Part(SkinBone::Torso, s.ring, red, {0.0f, y, 0.0f}, vec3(0.46f, 0.9f, 0.46f));
  Dresser::Piece(HeadOf(head), s.ball, red, {0.0f, 0.22f, -0.03f}, vec3(1.07f, 0.68f, 1.06f));
  Dresser::Piece(HeadOf(head), s.ball, red, {0.2f, 0.2f, -0.5f}, vec3(0.18f, 0.12f, 0.12f));
  // Turned 90 degrees about X so the flat can faces forward, covering the eye at x 0.17.
  Dresser::Piece(HeadOf(head), s.can, kInk, {0.17f, 0.06f, 0.49f}, vec3(0.2f, 0.03f, 0.2f),
                 {90.0f, 0.0f, 0.0f});
  Dresser::Piece(HeadOf(head), s.ring, kInk, {0.0f, 0.12f, 0.0f}, vec3(1.03f, 0.5f, 1.03f),
                 {0.0f, 0.0f, 18.0f});
}

void Frog(Dresser& d) {
  const vec4 green{0.42f, 0.8f, 0.28f, 1.0f}, belly{0.78f, 0.94f, 0.55f, 1.0f};
  // All six colours are given because hands and face are green too; false leaves out the usual
  // face, as the frog's eyes sit on top of its head.
  GameObject& head = Body(d, {green, green, green, {0.3f, 0.62f, 0.2f, 1.0f}, green, green}, false);
  const Shapes& s = S();
  Transform& h = HeadOf(head);
  for (float side : {-1.0f, 1.0f}) {
    GameObject& eye = Dresser::Piece(h, s.ball, kWhite, {0.22f * side, 0.42f, 0.16f}, vec3(0.36f));
    // In the eye's space the pupil reaches z 0.53, past the eyeball's surface at 0.5, so it stays
    // visible.
    Dresser::Piece(eye.GetTransform(), s.ball, kInk, {0.0f, 0.05f, 0.38f}, vec3(0.45f, 0.5f, 0.3f));
    Dresser::Piece(h, s.ball, kCheek, {0.3f * side, -0.1f, 0.36f}, vec3(0.14f, 0.09f, 0.06f));
  }
  Dresser::Piece(h, s.ring, {0.25f, 0.5f, 0.18f, 1.0f}, {0.0f, -0.08f, 0.12f}, vec3(0.62f, 0.8f, 0.75f),
                 {-12.0f, 0.0f, 0.0f});
  // The belly's front is at z 0.23, a little beyond the torso's 0.22.
  d.Part(SkinBone::Torso, s.ball, belly, {0.0f, 0.16f, 0.12f}, vec3(0.32f, 0.38f, 0.22f));
}

void Chef(Dresser& d) {
  const vec4 black{0.2f, 0.2f, 0.22f, 1.0f}, red{0.9f, 0.2f, 0.22f, 1.0f};
  GameObject& head = Body(d, {kWhite, kWhite, black, black});
  const Shapes& s = S();
  Dresser::Piece(HeadOf(head), s.can, kWhite, {0.0f, 0.52f, 0.0f}, vec3(0.72f, 0.4f, 0.72f));
  // The puff starts at y 0.57 and the band below it ends at 0.72, so the hat has no gap.
  Dresser::Piece(HeadOf(head), s.ball, kWhite, {0.0f, 0.82f, 0.0f}, vec3(0.95f, 0.5f, 0.95f));
  Dresser::Piece(HeadOf(head), s.ball, {0.45f, 0.27f, 0.12f, 1.0f}, {0.0f, -0.2f, 0.44f},
                 vec3(0.3f, 0.06f, 0.08f));
  d.Part(SkinBone::Torso, s.cone, red, {0.0f, 0.36f, 0.16f}, vec3(0.26f, 0.18f, 0.1f), {180.0f, 0.0f, 0.0f});
  // Each button is centred near the torso's surface and sticks out to z 0.235.
  for (float y : {0.1f, 0.22f}) d.Part(SkinBone::Torso, s.ball, black, {0.0f, y, 0.215f}, vec3(0.04f));
}

void Robot(Dresser& d) {
  const vec4 steel{0.56f, 0.67f, 0.82f, 1.0f}, dark{0.28f, 0.34f, 0.46f, 1.0f},
      glow{0.35f, 1.0f, 0.95f, 1.0f};
  const Shapes& s = S();
  // The returned head is not needed, since this outfit's head pieces hang from the box made next.
  Body(d, {steel, dark, dark, dark, steel, steel}, false);
  // A boxy head over the round one, a visor and an antenna.
  GameObject& box = d.Part(SkinBone::Head, s.box, steel, {0.0f, 0.2f, 0.0f}, vec3(0.56f, 0.46f, 0.5f));
  Transform& b = box.GetTransform();
  // In the box's space 0.5 is the front face. The visor ends at 0.52 and the eyes, centred at
  // 0.53, stand in front of it.
  Dresser::Piece(b, s.box, {0.1f, 0.16f, 0.24f, 1.0f}, {0.0f, 0.05f, 0.5f}, vec3(0.8f, 0.32f, 0.04f));
  for (float side : {-1.0f, 1.0f})
    Dresser::Piece(b, s.ball, glow, {0.2f * side, 0.05f, 0.53f}, vec3(0.13f, 0.16f, 0.05f));
  GameObject& mast = Dresser::Piece(b, s.can, dark, {0.0f, 0.62f, 0.0f}, vec3(0.05f, 0.3f, 0.05f));
  // As with the bee's knobs, the scale makes up for the thin parent: 2.4 of 0.05 is 0.12 and 0.6
  // of 0.3 is 0.18.
  Dresser::Piece(mast.GetTransform(), s.ball, {1.0f, 0.25f, 0.25f, 1.0f}, {0.0f, 0.6f, 0.0f},
                 vec3(2.4f, 0.6f, 2.4f));
  for (float side : {-1.0f, 1.0f})
    Dresser::Piece(b, s.can, dark, {0.52f * side, 0.0f, 0.0f}, vec3(0.18f, 0.08f, 0.3f), {0.0f, 0.0f, 90.0f});
  d.Part(SkinBone::Torso, s.box, dark, {0.0f, 0.22f, 0.2f}, vec3(0.22f, 0.16f, 0.06f));
  // Lamps at x -0.06, 0 and 0.06; the middle one glows.
  for (int i = 0; i < 3; ++i)
    d.Part(SkinBone::Torso, s.ball, i == 1 ? glow : vec4(1.0f, 0.8f, 0.2f, 1.0f),
           {-0.06f + 0.06f * static_cast<float>(i), 0.22f, 0.235f}, vec3(0.04f));
}

using OutfitMaker = void (*)(Dresser&);
// Without a default case a compiler can warn when a new skin is not handled. A value outside the
// list gets the tracksuit.
OutfitMaker MakerOf(TypeSkinEnum skin) {
  switch (skin) {
    case TypeSkinEnum::Skin1:
      return MintTracksuit;
    case TypeSkinEnum::Skin2:
      return Bee;
    case TypeSkinEnum::Skin3:
      return Tomato;
    case TypeSkinEnum::Skin4:
      return Ninja;
    case TypeSkinEnum::Skin5:
      return Astronaut;
    case TypeSkinEnum::Skin6:
      return Pirate;
    case TypeSkinEnum::Skin7:
      return Frog;
    case TypeSkinEnum::Skin8:
      return Chef;
    case TypeSkinEnum::Skin9:
      return Robot;
  }
  return MintTracksuit;
}

Transform& Bone(const char* name, Transform& parent, vec3 position) {
  GameObject& bone = GameObject::Create(name, &parent);
  bone.GetTransform().SetLocalPosition(position);
  return bone.GetTransform();
}

}  // namespace

// Relies on the skins being numbered from 0 without gaps; a gap would yield a value no skin has.
std::vector<TypeSkinEnum> AllSkins() {
  std::vector<TypeSkinEnum> skins;
  for (int i = 0; i <= static_cast<int>(TypeSkinEnum::Skin9); ++i)
    skins.push_back(static_cast<TypeSkinEnum>(i));
  return skins;
}

// Indexed by the skin's number, so the rows must keep the enum's order. The colours repeat those
// in the outfit functions and have to be changed along with them; the pirate is shown by his red,
// not his white shirt.
vec4 SkinColour(TypeSkinEnum skin) {
  static const std::array<vec4, 9> colours{{{0.25f, 0.74f, 0.62f, 1.0f},
                                            {1.0f, 0.80f, 0.12f, 1.0f},
                                            {0.93f, 0.2f, 0.17f, 1.0f},
                                            {0.17f, 0.17f, 0.25f, 1.0f},
                                            {0.95f, 0.95f, 0.98f, 1.0f},
                                            {0.86f, 0.15f, 0.18f, 1.0f},
                                            {0.42f, 0.8f, 0.28f, 1.0f},
                                            {0.97f, 0.97f, 0.97f, 1.0f},
                                            {0.56f, 0.67f, 0.82f, 1.0f}}};
  const int i = static_cast<int>(skin);
  // Checked before the cast to size_t, so a negative or too large number gets the first colour.
  return i >= 0 && i < 9 ? colours[static_cast<size_t>(i)] : colours[0];
}

// Meant to run once per object: it adds components and appends outfits without looking for earlier
// ones.
void BuildCharacter(Player& player, CharacterAnim& anim, const CharacterLook& look) {
  GameObject& root = player.GetGameObject();
  Transform& r = root.GetTransform();
  // Without a body the figure has no collider and no physics and is only something to look at.
  if (look.body) {
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetRadius(kCharacterRadius);
    capsule.SetHeight(kCharacterHeight);
    auto& body = root.AddComponent<Rigidbody>();
    // Rotation is locked on all three axes so that a push cannot tip the capsule over.
    body.SetFreezeRotation(true, true, true);
    body.SetKinematic(look.kinematic);
  }

  GameObject& visual = GameObject::Create("Visual", &r);
  Transform& v = visual.GetTransform();
  // The object's origin is the capsule's centre, so lowering the visual by 0.75 puts its zero at
  // the feet.
  v.SetLocalPosition({0.0f, -kCharacterHalfHeight, 0.0f});
  // Offsets are relative to the parent bone and add up: the head bone is at 0.55 + 0.02 + 0.46 =
  // 1.03, the head's centre at 1.25 and its top at 1.5, the capsule's height.
  Transform& hips = Bone("Hips", v, {0.0f, 0.55f, 0.0f});
  Transform& torso = Bone("Torso", hips, {0.0f, 0.02f, 0.0f});
  Transform& head = Bone("Head", torso, {0.0f, 0.46f, 0.0f});
  Transform& armL = Bone("ArmL", torso, {-0.28f, 0.38f, 0.0f});
  Transform& armR = Bone("ArmR", torso, {0.28f, 0.38f, 0.0f});
  Transform& legL = Bone("LegL", hips, {-0.11f, -0.02f, 0.0f});
  Transform& legR = Bone("LegR", hips, {0.11f, -0.02f, 0.0f});
  player._currentMainSkinTransform.Reset(&v);
  player._bones = {Handle<Transform>(&v),    Handle<Transform>(&hips), Handle<Transform>(&torso),
                   Handle<Transform>(&head), Handle<Transform>(&armL), Handle<Transform>(&armR),
                   Handle<Transform>(&legL), Handle<Transform>(&legR)};

  // Outfits wait under a hidden holder until worn.
  GameObject& wardrobe = GameObject::Create("Outfits", &r);
  // Switched off before any outfit is made, so new parts start out hidden.
  wardrobe.SetActive(false);
  // A skin listed twice is built twice.
  for (TypeSkinEnum type : look.skins) {
    GameObject& holder =
        GameObject::Create("Outfit" + std::to_string(static_cast<int>(type) + 1), &wardrobe.GetTransform());
    PlayerSkin skin;
    skin.TypeSkin = type;
    skin.MainSkinsTransform.Reset(&holder.GetTransform());
    Dresser dresser(skin, holder.GetTransform());
    MakerOf(type)(dresser);
    // Moved only after the outfit is finished, because the dresser writes into this local skin.
    player._skins.push_back(std::move(skin));
  }

  auto& animator = root.AddComponent<Animator>();
  animator.SetController(CharacterAnim::SharedController());
  anim._animator.Reset(&animator);
  player._characterAnim.Reset(&anim);
  auto& pose = root.AddComponent<CharacterPose>();
  pose._animator.Reset(&animator);
  // Unlike the player's list this one has no visual, so the hips come first here and second there.
  pose._bones = {Handle<Transform>(&hips), Handle<Transform>(&torso), Handle<Transform>(&head),
                 Handle<Transform>(&armL), Handle<Transform>(&armR),  Handle<Transform>(&legL),
                 Handle<Transform>(&legR)};
  pose._freezePoses = look.freezePoses;
  pose._phase = look.phase;
  // Comes last because the outfits must already be in _skins. An empty list builds a figure with
  // bones but no parts, and has no front to ask for.
  if (!look.skins.empty()) player.SetSkins(look.skins.front());
}

}  // namespace hc::app::minigames
