/*
 * Builds the rows a glass bridge is laid from and registers one builder per row under its template
 * name. Each row is an object with a MainPlatform, which holds handles to the Platform components
 * made below it. A paired row gets two glass panels, each with a landing trigger, hidden markers
 * and hidden shards; the start and finish rows get one wide deck in the left slot. Walking
 * surfaces are placed at height zero of the row, so glass and decks line up.
 */
#include "app/minigames/GlassBridgeRows.h"

#include <array>

#include "app/minigames/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/minigames/glassbridge/MainPlatform.h"
#include "game/modes/minigames/glassbridge/Platform.h"

namespace hc::app::minigames {
namespace {

using namespace hc::engine;
using glm::vec3;
using glm::vec4;
using modes::minigames::glassbridge::MainPlatform;
using modes::minigames::glassbridge::Platform;

constexpr float kThickness = 0.12f;
constexpr vec4 kSteel{0.62f, 0.66f, 0.74f, 1.0f};
constexpr vec4 kGlassTint{0.62f, 0.9f, 1.0f, 0.42f};

// Every panel shares this one material, made on the first call and kept for the rest of the run,
// so a change to it shows on all panels.
std::shared_ptr<Material> PanelGlass() {
  static const auto material = props::Glass(kGlassTint);
  return material;
}
std::shared_ptr<Material> ShardGlass() {
  static const auto material = props::Glass({0.7f, 0.94f, 1.0f, 0.6f});
  return material;
}

// The top of a panel: the trigger a character standing on it touches, the point a jump lands on.
void Top(Platform& panel, vec3 size, bool finish) {
  Transform& t = panel.GetTransform();
  GameObject& top = GameObject::Create(finish ? "FinishZone" : "Top", &t);
  top.SetTag(finish ? "Finish" : "Respawn");
  // The trigger is 0.4 tall around y 0.25, so it spans 0.05 to 0.45. A glass panel's surface is at
  // 0.06, which leaves the trigger dipping just 0.01 into it.
  top.GetTransform().SetLocalPosition({0.0f, 0.25f, 0.0f});
  auto& trigger = top.AddComponent<BoxCollider>();
  // Pulled in by 0.1 on each side: a 1.5 wide panel gets a 1.3 wide trigger, and the outer rim
  // lies outside it.
  trigger.SetSize({size.x - 0.2f, 0.4f, size.z - 0.2f});
  trigger.SetTrigger(true);
  GameObject& centre = GameObject::Create("Center", &t);
  // Half the thickness up from the middle is the surface itself: 0.06 on glass, 0.2 on a deck.
  centre.GetTransform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
  panel._centerPlatform.Reset(&centre.GetTransform());
}

// A panel's hidden markers: its edge highlight and the arrows of its ways ahead.
void Markers(Platform& panel) {
  Transform& t = panel.GetTransform();
  GameObject& borders = GameObject::Create("Borders", &t);
  for (float side : {-1.0f, 1.0f}) {
    props::Shape(borders.GetTransform(), "Edge", props::Cube(), {1.0f, 0.85f, 0.25f, 1.0f},
                 {side * kPanelSize * 0.5f, 0.08f, 0.0f}, {0.06f, 0.04f, kPanelSize});
    props::Shape(borders.GetTransform(), "Edge", props::Cube(), {1.0f, 0.85f, 0.25f, 1.0f},
                 {0.0f, 0.08f, side * kPanelSize * 0.5f}, {kPanelSize, 0.04f, 0.06f});
  }
  borders.SetActive(false);
  panel._bordersTransform.Reset(&borders);
  GameObject& zones = GameObject::Create("Zones", &t);
  GameObject& ahead = props::Shape(zones.GetTransform(), "Arrow", props::Cone(), {1.0f, 1.0f, 1.0f, 0.9f},
                                   {0.0f, 0.1f, 0.5f}, {0.3f, 0.3f, 0.05f}, {90.0f, 0.0f, 0.0f});
  // The second arrow differs by a 0.4 shift to the side and a 45 degree turn, to show the diagonal
  // jump rather than the straight one.
  GameObject& across = props::Shape(zones.GetTransform(), "Arrow", props::Cone(), {1.0f, 1.0f, 1.0f, 0.9f},
                                    {0.4f, 0.1f, 0.5f}, {0.3f, 0.3f, 0.05f}, {90.0f, 45.0f, 0.0f});
  panel._forwardZoneJump._arrowTransform.Reset(&ahead);
  panel._forwardSideZoneJump._arrowTransform.Reset(&across);
  zones.SetActive(false);
  panel._zonesTransform.Reset(&zones);
}

// What is left of a panel when it breaks: shards that fall on their own.
void Shards(Platform& panel) {
  GameObject& shards = GameObject::Create("Shards", &panel.GetTransform());
  // A three by three grid in fractions of the panel. Scaled by 1.5 * 0.9, an offset of 0.5 becomes
  // 0.675, which keeps the shards' centres inside the edge at 0.75.
  constexpr std::array<vec3, 9> kAt{{{-0.5f, 0, -0.5f},
                                     {0, 0, -0.5f},
                                     {0.5f, 0, -0.5f},
                                     {-0.5f, 0, 0},
                                     {0, 0, 0},
                                     {0.5f, 0, 0},
                                     {-0.5f, 0, 0.5f},
                                     {0, 0, 0.5f},
                                     {0.5f, 0, 0.5f}}};
  for (std::size_t i = 0; i < kAt.size(); ++i) {
    const float k = static_cast<float>(i);
    // The tilt comes from the index, so every panel breaks into the same pattern: shard 0 gets {0,
    // 0, 15} degrees and shard 8 gets {80, 296, -33}.
    GameObject& shard = props::Shape(shards.GetTransform(), "Shard", props::Cube(), {1.0f, 1.0f, 1.0f, 1.0f},
                                     kAt[i] * kPanelSize * 0.9f, {0.42f, 0.05f, 0.38f},
                                     {10.0f * k, 37.0f * k, 15.0f - 6.0f * k}, ShardGlass());
    shard.AddComponent<BoxCollider>().SetSize(vec3(1.0f));
    shard.AddComponent<Rigidbody>().SetMass(0.2f);
  }
  shards.SetActive(false);
  panel._destroyObjectTransform.Reset(&shards);
}

// The sign of `x` picks the name, so anything below zero becomes PanelLeft. Panels that hold and
// panels that break are built alike, so the two look the same.
Platform& GlassPanel(MainPlatform& row, float x, bool breaks) {
  GameObject& object = GameObject::Create(x < 0.0f ? "PanelLeft" : "PanelRight", &row.GetTransform());
  // Sinking the panel by half its thickness puts its upper face at the row's y 0.
  object.GetTransform().SetLocalPosition({x, -kThickness * 0.5f, 0.0f});
  auto& panel = object.AddComponent<Platform>();
  // Written at build time, so true here marks a panel that won't hold, not one that has already
  // shattered.
  panel._isDestroyed = breaks;
  panel._destroyAudioClip = "mg_glass_break";
  auto& solid = object.AddComponent<BoxCollider>();
  solid.SetSize({kPanelSize, kThickness, kPanelSize});
  Transform& t = object.GetTransform();
  props::Shape(t, "Glass", props::Cube(), vec4(1.0f), vec3(0.0f), {kPanelSize, kThickness, kPanelSize},
               vec3(0.0f), PanelGlass());
  // A steel frame around the glass.
  for (float side : {-1.0f, 1.0f}) {
    // These bars are one bar width longer than the panel, 1.57 against 1.5, so they reach the
    // outer edge at 0.785 and close the corners.
    props::Shape(t, "Frame", props::Cube(), kSteel, {side * kPanelSize * 0.5f, 0.0f, 0.0f},
                 {0.07f, kThickness + 0.04f, kPanelSize + 0.07f});
    props::Shape(t, "Frame", props::Cube(), kSteel, {0.0f, 0.0f, side * kPanelSize * 0.5f},
                 {kPanelSize, kThickness + 0.04f, 0.07f});
  }
  Top(panel, {kPanelSize, kThickness, kPanelSize}, false);
  Markers(panel);
  Shards(panel);
  return panel;
}

// A wide deck of planks on a stone pier: the start or the finish.
Platform& Deck(MainPlatform& row, bool finish) {
  const vec3 size{4.4f, 0.4f, 4.0f};
  // The deck is 4 long but shifted 1.4 away from the bridge, so the start spans -3.4 to 0.6 along
  // z and the finish -0.6 to 3.4. Both keep 0.6 on the side facing the glass.
  const float centre = finish ? 1.4f : -1.4f;
  GameObject& object = GameObject::Create(finish ? "Finish" : "Start", &row.GetTransform());
  object.GetTransform().SetLocalPosition({0.0f, -size.y * 0.5f, centre});
  auto& panel = object.AddComponent<Platform>();
  panel._roomy = true;
  object.AddComponent<BoxCollider>().SetSize(size);
  Transform& t = object.GetTransform();
  props::Shape(t, "Planks", props::Cube(), {0.78f, 0.55f, 0.34f, 1.0f}, vec3(0.0f), size, vec3(0.0f),
               props::Planks());
  for (int i = -3; i <= 3; ++i)
    props::Shape(t, "Seam", props::Cube(), {0.58f, 0.38f, 0.22f, 1.0f},
                 {static_cast<float>(i) * 0.62f, size.y * 0.5f, 0.0f}, {0.03f, 0.01f, size.z});
  props::Shape(t, "Pier", props::Column(), {0.74f, 0.72f, 0.76f, 1.0f}, {0.0f, -6.2f, 0.0f},
               {2.6f, 12.0f, 2.6f});
  props::Shape(t, "PierTop", props::Column(), {0.64f, 0.62f, 0.68f, 1.0f}, {0.0f, -0.45f, 0.0f},
               {3.4f, 0.5f, 3.4f});
  if (finish) {
    // A goal arch with a chequered banner.
    for (float side : {-1.0f, 1.0f})
      props::Shape(t, "ArchPost", props::Column(), {0.95f, 0.95f, 0.95f, 1.0f}, {side * 1.9f, 1.6f, 1.2f},
                   {0.22f, 3.2f, 0.22f});
    // Eight squares of 0.5 sit edge to edge from -2 to 2, white on even steps and dark on odd
    // ones.
    for (int i = 0; i < 8; ++i)
      props::Shape(t, "Banner", props::Cube(), i % 2 ? vec4(0.15f, 0.15f, 0.18f, 1.0f) : vec4(1.0f),
                   {-1.75f + 0.5f * static_cast<float>(i), 3.1f, 1.2f}, {0.5f, 0.5f, 0.06f});
  }
  Top(panel, size, finish);
  return panel;
}

// The MainPlatform goes on here, which is why callers can dereference GetComponent without a null
// check.
GameObject& Row(Transform* parent, const char* name) {
  GameObject& row = GameObject::Create(name, parent);
  row.AddComponent<MainPlatform>();
  return row;
}

GameObject& Pair(Transform* parent, const char* name, bool leftBreaks, bool rightBreaks) {
  GameObject& object = Row(parent, name);
  auto& row = *object.GetComponent<MainPlatform>();
  row._platformLeft.Reset(&GlassPanel(row, -kPanelSide, leftBreaks));
  row._platformRight.Reset(&GlassPanel(row, kPanelSide, rightBreaks));
  return object;
}

}  // namespace

void RegisterGlassBridgeRows() {
  Templates::Register(kGlassRowStart, [](Transform* parent) -> GameObject& {
    GameObject& object = Row(parent, kGlassRowStart);
    auto& row = *object.GetComponent<MainPlatform>();
    // A deck row fills the left slot only; the right one keeps its initial state.
    row._platformLeft.Reset(&Deck(row, false));
    return object;
  });
  Templates::Register(kGlassRowFinish, [](Transform* parent) -> GameObject& {
    GameObject& object = Row(parent, kGlassRowFinish);
    auto& row = *object.GetComponent<MainPlatform>();
    row._platformLeft.Reset(&Deck(row, true));
    return object;
  });
  Templates::Register(kGlassRowLeft, [](Transform* parent) -> GameObject& {
    return Pair(parent, kGlassRowLeft, false, true);
  });
  Templates::Register(kGlassRowRight, [](Transform* parent) -> GameObject& {
    return Pair(parent, kGlassRowRight, true, false);
  });
  Templates::Register(kGlassRowBoth, [](Transform* parent) -> GameObject& {
    return Pair(parent, kGlassRowBoth, false, false);
  });
}

}  // namespace hc::app::minigames
