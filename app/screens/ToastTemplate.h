#pragma once
// The toast notice: a cocoa pill with one line of text in the lower part of the screen.
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

engine::GameObject& BuildToast(engine::Transform* parent);

}  // namespace hc::app::screens
