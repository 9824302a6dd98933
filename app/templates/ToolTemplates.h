#pragma once
// The fifteen needle models, registered as templates "NeedleTool1".."NeedleTool15". Each stands
// upright on the holder; its child "Tip" carries the NeedleTool with a kinematic body and a small
// trigger sphere whose centre touches the cookie when the needle is down, and the visible model
// hangs upward from the tip so it rides the tip's lift.
#include <string>

namespace hc::app {

constexpr int kToolModelCount = 15;
constexpr float kNeedleTipRadius = 0.06f;

// "NeedleTool<n>" for n in 1..15.
std::string ToolTemplateName(int number);
void RegisterToolTemplates();

}  // namespace hc::app
