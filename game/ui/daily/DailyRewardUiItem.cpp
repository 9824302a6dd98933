/*
 * Fills one calendar cell from its day and reward, then paints its claim state. The owner sets
 * both fields before Initialize; later changes need only SetState.
 */
#include "game/ui/daily/DailyRewardUiItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/MenuText.h"

namespace hc::ui {

void DailyRewardUiItem::Initialize() {
  // Days are stored from zero, so day 2 is shown as 3.
  if (engine::Text* text = textDay.Get()) text->SetText(MenuText::Format(_keyDay, day + 1));
  // An amount of 250 reads "+250"; a reward with no positive amount shows its localized name
  // instead.
  if (engine::Text* text = textRewardName.Get())
    text->SetText(reward.value <= 0 ? MenuText::Get(reward.localizationKey)
                                    : "+" + std::to_string(reward.value));
  if (engine::Image* image = icon.Get())
    if (!reward.sprite.empty() && engine::SpriteLibrary::Has(reward.sprite))
      image->SetSprite(engine::SpriteLibrary::Get(reward.sprite));
  SetState(_currentState);
}

void DailyRewardUiItem::SetState(DailyRewardState state) {
  // Every part is set in both directions, so states may follow each other in any order.
  _currentState = state;
  const bool claimed = state == DailyRewardState::CLAIMED;
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(claimed ? kClaimedAlpha : 1.0f);
  if (engine::GameObject* back = availableBack.Get())
    back->SetActive(state == DailyRewardState::UNCLAIMED_AVAILABLE);
  if (engine::GameObject* mark = claimedMark.Get()) mark->SetActive(claimed);
}

}  // namespace hc::ui
