/*
 * Builds the widgets that several menu screens share. Each builder creates its objects under the
 * parent it is given, sizes and anchors them, and returns a reference or a small struct of plain
 * pointers to the parts a caller still has to drive; the objects themselves live in the parent's
 * tree. Fixed captions go through ScreenKit::Localize with a text key, while numbers and typed
 * names are left for others to fill in. PlainPill and Centre are the base that the larger pieces
 * build on.
 */
#include "app/screens/MenuParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/ButtonSquash.h"
#include "game/ui/menu/UpgradeButton.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// Highlighted and selected stay pure white, so hovering over a control or leaving it focused does
// not tint its sprite. Pressed darkens it by 8 %, and disabled greys it and lets a tenth of the
// background through. The fields not set here keep ColorBlock's defaults.
void PlainColors(Selectable& selectable) {
  ColorBlock colors;
  colors.highlighted = colors.selected = glm::vec4(1.0f);
  colors.pressed = {0.92f, 0.92f, 0.92f, 1.0f};
  colors.disabled = {0.72f, 0.72f, 0.72f, 0.9f};
  selectable.SetColors(colors);
}

}  // namespace

// The pill lands in the middle of its parent with no offset. A caller that wants it elsewhere
// places it again afterwards, as UpgradeCard does with its price button.
Button& PlainPill(Transform& parent, const std::string& name, const std::string& sprite, glm::vec2 size) {
  Button& button = UiFactory::CreateButton(name, parent, SpriteLibrary::Get(sprite), "");
  UiFactory::Rect(button).Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
  PlainColors(button);
  button.GetGameObject().AddComponent<ui::ButtonSquash>();
  return button;
}

// With the pivot in the middle, the position means the rect's centre whatever the anchor is.
// Anchor {0.5, 0} with y 43 and height 70, for instance, covers 8 to 78 units above the parent's
// bottom edge.
void Centre(RectTransform& rect, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rect.Place(anchor, position, size);
  rect.SetPivot({0.5f, 0.5f});
}

// The holder is 60 wider and 56 taller than the disc: a size of 150 gives 210 by 206. The disc
// hangs from the top edge and the caption sits at the bottom, so moving or hiding the holder takes
// both along.
Door MakeDoor(Transform& parent, const std::string& name, const std::string& face, const std::string& icon,
              const std::string& captionKey, glm::vec2 anchor, glm::vec2 position, float size) {
  Door door;
  GameObject& holder = UiFactory::CreateObject(name, parent);
  Centre(UiFactory::Rect(holder), anchor, position, {size + 60.0f, size + 56.0f});
  door.button = &RoundIconButton(holder.GetTransform(), name + "Button", face, icon, {0.5f, 1.0f},
                                 {0.0f, -size * 0.5f}, size);
  // The icon is found by its child name. If the button has no child called "Icon", the step is
  // skipped and the door still works.
  if (Transform* mark = door.button->GetTransform().Find("Icon"))
    UiFactory::Rect(mark->GetGameObject()).SetSizeDelta({size * 0.7f, size * 0.7f});
  door.caption = &ShadowedLabel(holder.GetTransform(), name + "Caption", {0.5f, 0.0f}, {0.0f, 26.0f},
                                {size + 60.0f, 44.0f}, 30, palette::kCream);
  ScreenKit::Localize(*door.caption, captionKey, true);
  // The "soon" ribbon across the disc's lower half, clear of the caption.
  Image& badge =
      UiFactory::CreatePlacedImage(name + "Soon", door.button->GetTransform(), SpriteLibrary::Get("pill_red"),
                                   {1.0f, 1.0f}, {10.0f, 6.0f}, {size * 0.82f, 50.0f});
  // This replaces the corner placement given at creation. On a disc of 150 the ribbon is 144 wide
  // and its centre is 48 above the disc's bottom, so it covers heights 25 to 71.
  Centre(UiFactory::Rect(badge), {0.5f, 0.32f}, {0.0f, 0.0f}, {size * 0.96f, 46.0f});
  badge.SetBorderScale(0.4f);
  // The ribbon lies over the button, so it must stay out of hit testing and not take the press
  // itself.
  badge.SetRaycastTarget(false);
  Text& soon = GameLabel(badge.GetTransform(), name + "SoonText", {0.5f, 0.5f}, {0.0f, 4.0f},
                         {size * 0.74f, 30.0f}, 24, palette::kCream);
  ScreenKit::Localize(soon, "menu_soon", true);
  door.comingBadge = &badge.GetGameObject();
  // The text is a child of the ribbon, so this one switch hides both.
  badge.GetGameObject().SetActive(false);
  return door;
}

// All inner sizes follow from the pill's height. At 210 by 80 the icon is 72 wide with its centre
// at x 44, and the number runs from 88 to 192, which leaves 18 free at the right. The width must
// exceed the height by more than 26, or no room is left for the number.
Text& CounterPill(Transform& parent, const std::string& name, const std::string& icon, glm::vec2 anchor,
                  glm::vec2 position, glm::vec2 size) {
  Image& pill =
      UiFactory::CreatePlacedImage(name, parent, SpriteLibrary::Get("toast_pill"), anchor, position, size);
  pill.SetRaycastTarget(false);
  Image& mark = ScreenKit::Icon(pill.GetTransform(), icon, {0.0f, 0.0f}, {size.y * 0.9f, size.y * 0.9f});
  // ScreenKit::Icon takes no anchor, so the icon is tied to the pill's left edge here.
  Centre(UiFactory::Rect(mark), {0.0f, 0.5f}, {size.y * 0.5f + 4.0f, 2.0f}, {size.y * 0.9f, size.y * 0.9f});
  Text& value = GameLabel(pill.GetTransform(), name + "Text", {0.0f, 0.5f}, {size.y + 8.0f, 2.0f},
                          {size.x - size.y - 26.0f, size.y * 0.7f}, 38, palette::kCream);
  // With the pivot at the left, x is where the number starts, so longer numbers grow to the right
  // and away from the icon.
  UiFactory::Rect(value).SetPivot({0.0f, 0.5f});
  value.SetAlignment(TextAnchor::MiddleLeft);
  return value;
}

// The maximum label, the coin pill and the video pill share the bottom of the card and overlap.
// All are left active here and handed to the UpgradeButton component through its handles.
ui::UpgradeButton& UpgradeCard(Transform& parent, const std::string& name, const std::string& titleKey,
                               const std::string& icon, glm::vec2 anchor, glm::vec2 position,
                               glm::vec2 size) {
  Image& card =
      UiFactory::CreatePlacedImage(name, parent, SpriteLibrary::Get("panel"), anchor, position, size);
  Centre(UiFactory::Rect(card), anchor, position, size);
  card.SetRaycastTarget(false);
  auto& upgrade = card.GetGameObject().AddComponent<ui::UpgradeButton>();
  Transform& face = card.GetTransform();
  const float iconSize = 80.0f;
  // Offsets count from the card's centre and keep the icon 16 from the left edge and 12 from the
  // top. On a 300 by 240 card its centre is at {-94, 68}.
  ScreenKit::Icon(face, icon,
                  {-size.x * 0.5f + iconSize * 0.5f + 16.0f, size.y * 0.5f - iconSize * 0.5f - 12.0f},
                  {iconSize, iconSize});
  // The title and level share the space right of the icon. On a card 300 wide the box is 180 wide
  // and shifted by 46, so it spans -44 to 136, starting 10 after the icon and ending 14 before the
  // edge.
  const glm::vec2 textBox(size.x - iconSize - 40.0f, 40.0f);
  const float textX = iconSize * 0.5f + 6.0f;
  Text& title = GameLabel(face, name + "Title", {0.5f, 1.0f}, {textX, -26.0f}, textBox, 30, palette::kCocoa);
  ScreenKit::Localize(title, titleKey, true);
  Text& level = GameLabel(face, name + "Level", {0.5f, 1.0f}, {textX, -56.0f}, {textBox.x, 28.0f}, 26,
                          palette::kCocoaSoft);
  upgrade._currentLevel.Reset(&level);
  Text& max = GameLabel(face, name + "Max", {0.5f, 0.0f}, {0.0f, 44.0f}, {size.x - 40.0f, 70.0f}, 52,
                        {0.20f, 0.52f, 0.16f, 1.0f});
  ScreenKit::Localize(max, "maingame_upgrade_max", true);
  upgrade._isMaxLevel.Reset(&max);

  // The price: a coin pill, or a video pill for the levels a video pays.
  const glm::vec2 buySize(size.x - 36.0f, 70.0f);
  Button& buy = PlainPill(face, name + "Buy", "pill_orange", buySize);
  Centre(UiFactory::Rect(buy), {0.5f, 0.0f}, {0.0f, 43.0f}, buySize);
  ScreenKit::Icon(buy.GetTransform(), "coin", {-buySize.x * 0.5f + 42.0f, 5.0f}, {48.0f, 48.0f});
  Text& cost = ShadowedLabel(buy.GetTransform(), name + "Cost", {0.5f, 0.5f}, {22.0f, 6.0f},
                             {buySize.x - 110.0f, 46.0f}, 38, palette::kCream);
  upgrade._costText.Reset(&cost);
  upgrade._buyButton.Reset(&buy);
  // The coin and the price are children of this pill, so showing or hiding it carries them along.
  upgrade._moneyTransform.Reset(&buy.GetGameObject());
  upgrade._canBuySprite = SpriteLibrary::Get("pill_orange");
  upgrade._blockSprite = SpriteLibrary::Get("pill_grey");
  Button& video = VideoButton(face, name + "Video", "menu_upgrade_free", {0.0f, 0.0f}, buySize);
  // Moves the video pill onto exactly the same spot as the coin pill, so one can stand in for the
  // other without the card shifting.
  Centre(UiFactory::Rect(video), {0.5f, 0.0f}, {0.0f, 43.0f}, buySize);
  upgrade._buyAdsButton.Reset(&video);
  upgrade._adsTransform.Reset(&video.GetGameObject());
  upgrade._keyLvl = "title_lvl";
  upgrade._buttonClickAudioClip = "click";
  upgrade._buyClickAudioClip = "reward";
  return upgrade;
}

// The y is a positive distance down from the card's top, hence the minus sign: y 150 puts the 104
// high row between 98 and 202 below it.
SwitchRow MakeSwitchRow(Transform& card, const std::string& name, const std::string& icon,
                        const std::string& captionKey, float y, float width) {
  SwitchRow row;
  GameObject& holder = UiFactory::CreateObject(name, card);
  Centre(UiFactory::Rect(holder), {0.5f, 1.0f}, {0.0f, -y}, {width, 104.0f});
  Image& back = UiFactory::CreateImage(name + "Back", holder.GetTransform(), SpriteLibrary::Get("panel"),
                                       {1.0f, 0.96f, 0.9f, 1.0f});
  UiFactory::Rect(back).Stretch();
  back.SetBorderScale(0.7f);
  back.SetRaycastTarget(false);
  Image& mark =
      UiFactory::CreateImage(name + "IconBack", holder.GetTransform(), SpriteLibrary::Get("round_blue"));
  Centre(UiFactory::Rect(mark), {0.0f, 0.5f}, {56.0f, 2.0f}, {84.0f, 84.0f});
  mark.SetRaycastTarget(false);
  ScreenKit::Icon(mark.GetTransform(), icon, {0.0f, 3.0f}, {60.0f, 60.0f});
  // The caption ends 28 before the switch at any width. In a row of 560 it runs from 110 to 380
  // and the switch from 408 to 540.
  Text& caption = GameLabel(holder.GetTransform(), name + "Caption", {0.0f, 0.5f}, {110.0f, 2.0f},
                            {width - 290.0f, 56.0f}, 40, palette::kCocoa);
  UiFactory::Rect(caption).SetPivot({0.0f, 0.5f});
  caption.SetAlignment(TextAnchor::MiddleLeft);
  ScreenKit::Localize(caption, captionKey, true);

  Button& button =
      UiFactory::CreateButton(name + "Switch", holder.GetTransform(), SpriteLibrary::Get("switch_off"), "");
  Centre(UiFactory::Rect(button), {1.0f, 0.5f}, {-86.0f, 0.0f}, {132.0f, 76.0f});
  PlainColors(button);
  // The button's own face is the "off" picture, and the toggle's check graphic lays the "on"
  // picture over it. Both components are returned, since no click handler is set here.
  GameObject& state = UiFactory::CreateObject(name + "Toggle", button.GetTransform());
  UiFactory::Rect(state).Stretch();
  Image& on = UiFactory::CreateImage(name + "On", state.GetTransform(), SpriteLibrary::Get("switch_on"));
  UiFactory::Rect(on).Stretch();
  on.SetRaycastTarget(false);
  Toggle& toggle = state.AddComponent<Toggle>();
  toggle.SetCheckGraphic(&on);
  row.button = &button;
  row.toggle = &toggle;
  return row;
}

InputField& NameField(Transform& parent, const std::string& name, const std::string& hintKey,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Image& back =
      UiFactory::CreatePlacedImage(name, parent, SpriteLibrary::Get("field_back"), anchor, position, size);
  Centre(UiFactory::Rect(back), anchor, position, size);
  back.SetBorderScale(0.8f);
  InputField& field = back.GetGameObject().AddComponent<InputField>();
  PlainColors(field);
  // The pill is the graphic that the field's state colors tint.
  field.SetTargetGraphic(&back);
  ScreenKit::Icon(back.GetTransform(), "icon_pencil", {size.x * 0.5f - 40.0f, 2.0f}, {44.0f, 44.0f});
  const auto language = localization::ZLocalizationManager::Instance().CurrentLanguage();
  Text& text = UiFactory::CreatePlacedText(name + "Text", back.GetTransform(), {0.5f, 0.5f}, {-14.0f, 2.0f},
                                           {size.x - 90.0f, size.y - 16.0f}, "", 38, palette::kCocoa);
  // A name is shown as typed: markup in it is text like any other.
  text.SetRichText(false);
  // One line, as in any name field: a long name shrinks instead of wrapping. Sixteen wide letters
  // still fit.
  text.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  text.SetBestFit(true, 14);
  // Typed text has no key and so does not go through Localize; its language is set by hand, once,
  // when the field is built.
  text.SetLanguage(language);
  Text& hint = UiFactory::CreatePlacedText(
      name + "Hint", back.GetTransform(), {0.5f, 0.5f}, {-18.0f, 2.0f}, {size.x - 100.0f, size.y - 16.0f}, "",
      34, {palette::kCocoaSoft.r, palette::kCocoaSoft.g, palette::kCocoaSoft.b, 0.6f});
  hint.SetBestFit(true, 20);
  ScreenKit::Localize(hint, hintKey);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  return field;
}

}  // namespace hc::app::screens
