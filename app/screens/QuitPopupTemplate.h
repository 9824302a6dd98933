#pragma once
// The quit confirmation: a sad cookie over the card, the question, Quit and Play on.
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

engine::GameObject& BuildQuitPopup(engine::Transform* parent);

}  // namespace hc::app::screens
