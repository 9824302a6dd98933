#pragma once
// The review dialog's object tree (ScreenReview on its root).
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

inline constexpr const char* kReviewScreenTemplate = "ScreenReview";

engine::GameObject& BuildReviewScreen(engine::Transform* parent);

}  // namespace hc::app::screens
