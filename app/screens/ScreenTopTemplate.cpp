#include "app/screens/GameScreenParts.h"
#include "app/screens/GameScreenTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/carving/pool/PoolType.h"
#include "game/ui/menu/ScreenTop.h"

namespace hc::app::screens {

engine::GameObject& BuildScreenTop(engine::Transform* parent) {
  using namespace hc::engine;
  GameObject& root = parent ? ScreenKit::Root("ScreenTop", *parent) : GameObject::Create("ScreenTop");
  auto& screen = root.AddComponent<ui::ScreenTop>();
  Transform& face = root.GetTransform();

  // The money pill at the top left: coin, then the amount.
  Image& pill = UiFactory::CreatePlacedImage("MoneyPill", face, SpriteLibrary::Get("toast_pill"),
                                             {0.0f, 1.0f}, {22.0f, -24.0f}, {250.0f, 86.0f});
  UiFactory::Rect(pill).SetPivot({0.0f, 1.0f});
  pill.SetRaycastTarget(false);
  Image& coin = ScreenKit::Icon(pill.GetTransform(), "coin", {0.0f, 0.0f}, {70.0f, 70.0f});
  UiFactory::Rect(coin).Place({0.0f, 0.5f}, {44.0f, 2.0f}, {70.0f, 70.0f});
  screen._iconMoneyTransform.Reset(&UiFactory::Rect(coin));
  // Right of the coin and inside the pill, shrinking for the longest short numbers ("999.99K").
  Text& money = GameLabel(pill.GetTransform(), "MoneyText", {0.0f, 0.5f}, {124.0f, 2.0f}, {114.0f, 60.0f}, 42,
                          palette::kCream);
  money.SetAlignment(TextAnchor::MiddleLeft);
  money.SetBestFit(true, 26);
  screen._moneyViewer.moneyText.Reset(&money);

  // Settings and home share the top right corner: the menu has one, a level the other.
  screen._settingButton.Reset(
      &RoundIconButton(face, "SettingButton", "round_cream", "gear", {1.0f, 1.0f}, {-72.0f, -68.0f}, 104.0f));
  screen._homeButton.Reset(&RoundIconButton(face, "HomeButton", "round_cream", "icon_home", {1.0f, 1.0f},
                                            {-72.0f, -68.0f}, 104.0f));

  screen._buttonClickAudioClip = "click";
  screen._coinTemplate = kCoinEffect;
  screen._coinPoolType = static_cast<int>(carving::PoolType::Coin);
  return root;
}

}  // namespace hc::app::screens
