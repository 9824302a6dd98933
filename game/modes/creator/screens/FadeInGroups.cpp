/*
 * Hides result screen groups, then schedules their fades on one running time. Call Hide before
 * Reveal, so each fade starts from zero.
 */
#include "game/modes/creator/screens/FadeInGroups.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace hc::modes::creator {

void FadeInGroups::Hide(const std::vector<FadeInGroup>& groups) {
  for (const FadeInGroup& entry : groups)
    if (engine::CanvasGroup* group = entry.group.Get()) {
      group->SetAlpha(0.0f);
      group->GetGameObject().SetActive(false);
    }
}

void FadeInGroups::Reveal(const std::vector<FadeInGroup>& groups) {
  float at = 0.0f;
  for (const FadeInGroup& entry : groups) {
    engine::CanvasGroup* group = entry.group.Get();
    // A missing group adds neither its wait nor its fade to the time.
    if (!group) continue;
    // Two groups with wait 0.2 and fade 0.5 start at 0.2 and 0.9.
    at += entry.wait;
    engine::Handle<engine::CanvasGroup> handle(group);
    engine::Tweens::DelayedCall(at, [handle] {
      if (engine::CanvasGroup* g = handle.Get()) g->GetGameObject().SetActive(true);
    }).SetUnscaled();
    engine::Tweens::Fade(*group, 1.0f, entry.fade).SetDelay(at).SetUnscaled();
    at += entry.fade;
  }
}

}  // namespace hc::modes::creator
