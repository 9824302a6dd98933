#pragma once
// The fifteen needle models, registered as templates "NeedleTool1".."NeedleTool15". Each stands
// upright on the holder; its child "Tip" carries the NeedleTool with a kinematic body and a small
// trigger sphere whose centre touches the cookie when the needle is down, and the visible model
// hangs upward from the tip so it rides the tip's lift.
#include <string>

namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app {

constexpr int kToolModelCount = 15;
constexpr float kNeedleTipRadius = 0.06f;

// "NeedleTool<n>" for n in 1..15.
std::string ToolTemplateName(int number);
// "ToolModel<n>": the same needle's model alone, without its tip's collider (the shop's preview).
std::string ToolModelTemplateName(int number);
void RegisterToolTemplates();
// The visible model of needle `number` alone, hanging up from `tip` as on the templates (the
// battle's opponent carries one on a needle of its own).
engine::GameObject& BuildToolModel(int number, engine::Transform& tip);

}  // namespace hc::app
