/*
 * Builds a single canvas filled with working widgets, laid out by fixed offsets from the canvas
 * edges. Each section creates its objects through the factory and then corrects anchors, pivots
 * and sizes where the factory's placement is not what it needs. Two listeners tie sections
 * together at run time: the slider drives the progress bar, and the play button advances the level
 * text in the top bar. They find their targets by object name, so renaming an object means
 * changing its lookup too.
 */
#include "app/scenes/UiDemoScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace hc::app {
namespace {

using namespace hc::engine;

// Colours are written as 0 to 255 channels and divided by a float, since integer division would
// turn every channel below 255 into 0.
const glm::vec4 kInk{90 / 255.0f, 52 / 255.0f, 26 / 255.0f, 1.0f};
const glm::vec4 kAccent{214 / 255.0f, 110 / 255.0f, 20 / 255.0f, 1.0f};
const glm::vec4 kWhite{1.0f};
const glm::vec4 kGreen{88 / 255.0f, 190 / 255.0f, 80 / 255.0f, 1.0f};

std::shared_ptr<Sprite> Art(const char* name) {
  return SpriteLibrary::Get(name);
}

void TopBar(Transform& canvas) {
  Image& bar =
      UiFactory::CreatePlacedImage("TopBar", canvas, Art("panel_dark"), {0.5f, 1}, {0, -16}, {688, 96});
  // Anchoring to both top corners makes the width follow the canvas: the size delta of -32 leaves
  // 16 free on each side, so a canvas 720 wide gives a bar of 688. The height stays 96.
  UiFactory::Rect(bar).SetAnchors({0, 1}, {1, 1});
  UiFactory::Rect(bar).SetSizeDelta({-32, 96});
  UiFactory::CreatePlacedImage("CoinIcon", bar.GetTransform(), Art("coin"), {0, 0.5f}, {16, 0}, {64, 64});
  // With the pivot on the icon's left edge, the offset of 16 is the gap to the bar's end. The icon
  // then spans 16 to 80, and the money text starts at 92.
  UiFactory::Rect(bar.GetGameObject().GetTransform().Find("CoinIcon")->GetGameObject()).SetPivot({0, 0.5f});
  UiFactory::CreatePlacedText("MoneyText", bar.GetTransform(), {0, 0.5f}, {92, 0}, {200, 64}, "<b>12.3K</b>",
                              40, kWhite, TextAnchor::MiddleLeft);
  UiFactory::CreatePlacedText("LevelText", bar.GetTransform(), {0.5f, 0.5f}, {20, 0}, {240, 64}, "Level 12",
                              36);
  Button& settings = UiFactory::CreateButton("SettingsButton", bar.GetTransform(), Art("button_round"), "");
  UiFactory::Rect(settings).Place({1, 0.5f}, {-12, 0}, {76, 76});
  settings.GetComponent<Image>()->SetColor({0.45f, 0.7f, 1.0f, 1.0f});
  UiFactory::CreatePlacedImage("Gear", settings.GetTransform(), Art("gear"), {0.5f, 0.55f}, {0, 0}, {44, 44});
}

// Shows one line of text per language, each with a coloured badge. The card hangs from the top of
// the canvas, and its rows are placed downwards from the card's own top edge.
void LanguageCard(Transform& canvas) {
  Image& card =
      UiFactory::CreatePlacedImage("LanguageCard", canvas, Art("panel"), {0.5f, 1}, {0, -190}, {640, 340});
  UiFactory::Rect(card).SetPivot({0.5f, 1});
  UiFactory::Rect(card).SetAnchoredPosition({0, -190});
  Text& header = UiFactory::CreatePlacedText("LanguageHeader", card.GetTransform(), {0.5f, 1}, {0, -44},
                                             {600, 50}, "<b>Languages</b>", 30, kAccent);
  UiFactory::Rect(header).SetPivot({0.5f, 0.5f});
  // One row of the card: the code names the objects, fills the badge and sets the line's language,
  // so it has to be a code SetLanguage understands.
  struct Row {
    const char* code;
    const char* text;
    glm::vec4 badge;
  } rows[] = {
      {"EN", "<b>Carve</b> the cookie!", {0.40f, 0.62f, 1.0f, 1}},
      {"RU", "<b>Вырежи</b> печенье!", {0.95f, 0.40f, 0.45f, 1}},
      {"CN", "<b>雕刻</b>饼干吧！", {1.0f, 0.62f, 0.15f, 1}},
      {"JP", "<b>クッキー</b>を彫ろう！", {0.65f, 0.45f, 0.95f, 1}},
  };
  // The bound matches the four rows above; a fifth language needs a larger bound and a taller
  // card.
  for (int i = 0; i < 4; ++i) {
    // Row centres fall at -100, -170, -240 and -310. The last badge, 52 high, ends at -336, just
    // inside the card's height of 340.
    const float y = -100.0f - 70.0f * static_cast<float>(i);
    Image& badge = UiFactory::CreatePlacedImage(std::string("Badge") + rows[i].code, card.GetTransform(),
                                                Art("button"), {0, 1}, {85, y}, {96, 52}, rows[i].badge);
    UiFactory::Rect(badge).SetPivot({0.5f, 0.5f});
    // The position is given again for the centred pivot, so {85, y} is the badge's middle. It
    // spans 37 to 133 across, which leaves 17 before the line that starts at 150.
    UiFactory::Rect(badge).SetAnchoredPosition({85, y});
    badge.SetBorderScale(0.5f);
    UiFactory::CreateText(std::string("BadgeText") + rows[i].code, badge.GetTransform(),
                          std::string("<b>") + rows[i].code + "</b>", 26, kWhite);
    Text& line =
        UiFactory::CreatePlacedText(std::string("Line") + rows[i].code, card.GetTransform(), {0, 1}, {150, y},
                                    {470, 56}, rows[i].text, 36, kInk, TextAnchor::MiddleLeft);
    UiFactory::Rect(line).SetPivot({0, 0.5f});
    UiFactory::Rect(line).SetAnchoredPosition({150, y});
    line.SetLanguage(rows[i].code);
    // Best fit lets a long translation shrink, down to size 20, to stay within the 470 wide box.
    line.SetBestFit(true, 20);
  }
}

// Places the progress bar at height 700 and, on one line at 590, the cooldown dial, the toggle and
// the slider. All offsets count from the bottom of the canvas and name the middle of a widget,
// except the music label, whose pivot is its left edge.
void ControlsRow(Transform& canvas) {
  // Progress bar with a sliced fill.
  Image& track =
      UiFactory::CreatePlacedImage("ProgressBar", canvas, Art("bar_back"), {0.5f, 0}, {0, 700}, {600, 46});
  UiFactory::Rect(track).SetPivot({0.5f, 0.5f});
  UiFactory::Rect(track).SetAnchoredPosition({0, 700});
  Image& fill =
      UiFactory::CreateImage("ProgressFill", track.GetTransform(), Art("bar_fill"), {0.98f, 0.36f, 0.45f, 1});
  UiFactory::Rect(fill).Stretch(3);
  fill.SetType(Image::Type::Filled);
  fill.SetFillMethod(Image::FillMethod::Horizontal);
  // Must agree with the 72% written in the label below, because nothing links the two until the
  // slider moves.
  fill.SetFillAmount(0.72f);
  UiFactory::CreateText("ProgressText", track.GetTransform(), "<b>72%</b>", 28, kWhite);

  // A radial cooldown over a coin.
  Image& dial = UiFactory::CreatePlacedImage("Cooldown", canvas, Art("circle"), {0, 0}, {110, 590},
                                             {110, 110}, {0.35f, 0.2f, 0.1f, 0.45f});
  UiFactory::Rect(dial).SetPivot({0.5f, 0.5f});
  UiFactory::Rect(dial).SetAnchoredPosition({110, 590});
  Image& sweep =
      UiFactory::CreateImage("CooldownFill", dial.GetTransform(), Art("circle"), {1, 0.93f, 0.6f, 1});
  // The inset leaves the darker dial visible as a rim around the sweep.
  UiFactory::Rect(sweep).Stretch(6);
  sweep.SetType(Image::Type::Filled);
  sweep.SetFillMethod(Image::FillMethod::Radial360);
  // The sweep starts from the top, and 0.65 covers 234 of the 360 degrees.
  sweep.SetFillOrigin(Image::RadialTop);
  sweep.SetFillAmount(0.65f);
  Image& coin = UiFactory::CreateImage("CooldownCoin", dial.GetTransform(), Art("coin"));
  UiFactory::Rect(coin).SetSizeDelta({60, 60});

  // Toggle in a frame with a label.
  Image& box =
      UiFactory::CreatePlacedImage("MusicToggle", canvas, Art("frame"), {0, 0}, {236, 590}, {76, 76});
  UiFactory::Rect(box).SetPivot({0.5f, 0.5f});
  UiFactory::Rect(box).SetAnchoredPosition({236, 590});
  box.SetBorderScale(0.45f);
  Toggle& toggle = box.GetGameObject().AddComponent<Toggle>();
  toggle.SetTargetGraphic(&box);
  Image& check = UiFactory::CreateImage("MusicCheck", box.GetTransform(), Art("check"), kGreen);
  UiFactory::Rect(check).SetSizeDelta({56, 56});
  // The check mark lies over the box, so it must let the pointer through to the graphic that
  // carries the toggle.
  check.SetRaycastTarget(false);
  toggle.SetCheckGraphic(&check);
  Text& musicLabel = UiFactory::CreatePlacedText("MusicLabel", canvas, {0, 0}, {284, 590}, {130, 50},
                                                 "<b>Music</b>", 30, kInk, TextAnchor::MiddleLeft);
  // A left pivot keeps the start of the label at 284, ten past the box's right edge at 236 + 38 =
  // 274.
  UiFactory::Rect(musicLabel).SetPivot({0, 0.5f});
  UiFactory::Rect(musicLabel).SetAnchoredPosition({284, 590});

  // Slider with fill and handle.
  Image& sliderBack =
      UiFactory::CreatePlacedImage("VolumeSlider", canvas, Art("bar_back"), {0, 0}, {560, 590}, {240, 34});
  UiFactory::Rect(sliderBack).SetPivot({0.5f, 0.5f});
  UiFactory::Rect(sliderBack).SetAnchoredPosition({560, 590});
  Slider& slider = sliderBack.GetGameObject().AddComponent<Slider>();
  Image& sliderFill =
      UiFactory::CreateImage("VolumeFill", sliderBack.GetTransform(), Art("bar_fill"), kGreen);
  // The fill begins with no width at the left end of the track, ready for the slider to size it.
  // Its height follows the track less 6, so 34 gives 28.
  UiFactory::Rect(sliderFill).SetAnchors({0, 0}, {0, 1});
  UiFactory::Rect(sliderFill).SetPivot({0, 0.5f});
  UiFactory::Rect(sliderFill).SetSizeDelta({0, -6});
  sliderFill.SetRaycastTarget(false);
  auto& area = UiFactory::CreateObject("VolumeHandleArea", sliderBack.GetTransform());
  UiFactory::Rect(area).Stretch();
  // The area is 36 narrower than the track, so 204 of 240, with 18 free at each end. A handle
  // centred on the area's end reaches only 29 - 18 = 11 beyond the track.
  UiFactory::Rect(area).SetSizeDelta({-36, 0});
  Image& handle = UiFactory::CreateImage("VolumeHandle", area.GetTransform(), Art("button_round"));
  UiFactory::Rect(handle).SetSizeDelta({58, 58});
  slider.SetFillRect(&UiFactory::Rect(sliderFill));
  slider.SetHandleRect(&UiFactory::Rect(handle));
  slider.SetTargetGraphic(&handle);
  // Set before the listener is attached, so the progress bar opens at its own 72% and not at the
  // slider's 60%.
  slider.SetValue(0.6f);
  // The slider drives the progress bar above it, so dragging it shows fills and labels updating.
  slider.onValueChanged.AddListener([](float v) {
    // Looking the objects up on every change keeps no references that could outlive them; if
    // either is gone, its update is skipped and the other still happens.
    GameObject* bar = GameObject::Find("ProgressFill");
    GameObject* label = GameObject::Find("ProgressText");
    if (Image* fill = bar ? bar->GetComponent<Image>() : nullptr) fill->SetFillAmount(v);
    // Adding 0.5 before the cast rounds to the nearest whole percent: 0.726 gives 73.1 and shows
    // 73, while 0.724 gives 72.9 and shows 72.
    if (Text* t = label ? label->GetComponent<Text>() : nullptr)
      t->SetText("<b>" + std::to_string(static_cast<int>(v * 100.0f + 0.5f)) + "%</b>");
  });
}

// Puts the input field on the panel itself and gives it two texts with the same inset and
// alignment, so the hint stands exactly where typed text will appear.
void NameField(Transform& canvas) {
  Image& back =
      UiFactory::CreatePlacedImage("NameField", canvas, Art("panel"), {0.5f, 0}, {0, 480}, {560, 84});
  UiFactory::Rect(back).SetPivot({0.5f, 0.5f});
  UiFactory::Rect(back).SetAnchoredPosition({0, 480});
  back.SetBorderScale(0.8f);
  InputField& field = back.GetGameObject().AddComponent<InputField>();
  Text& text =
      UiFactory::CreateText("NameFieldText", back.GetTransform(), "", 32, kInk, TextAnchor::MiddleLeft);
  UiFactory::Rect(text).Stretch(28);
  // The hint uses the ink colour at 40% opacity, which tells it apart from real input.
  Text& hint = UiFactory::CreateText("NameFieldHint", back.GetTransform(), "Your name…", 32,
                                     {kInk.r, kInk.g, kInk.b, 0.4f}, TextAnchor::MiddleLeft);
  UiFactory::Rect(hint).Stretch(28);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  field.SetCharacterLimit(16);
  // Eight characters against the limit of 16, though 17 bytes in UTF-8: five Cyrillic letters, a
  // space and two Chinese characters. It is set without notifying listeners.
  field.SetTextWithoutNotify("Игрок 蜂蜜");
}

// Builds a scrolling list from a masked view, a content object taller than the view, and a
// scrollbar. The content and the bar are both children of the view, but only the content is handed
// over to be scrolled.
void ShopGrid(Transform& canvas) {
  Image& view =
      UiFactory::CreatePlacedImage("ShopView", canvas, Art("panel"), {0.5f, 0}, {0, 170}, {640, 250});
  UiFactory::Rect(view).SetPivot({0.5f, 0});
  UiFactory::Rect(view).SetAnchoredPosition({0, 170});
  view.GetGameObject().AddComponent<RectMask>();
  ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  auto& content = UiFactory::CreateObject("ShopContent", view.GetTransform(), {0, 1}, {0, -8}, {600, 10});
  UiFactory::Rect(content).SetAnchors({0, 1}, {1, 1});
  UiFactory::Rect(content).SetPivot({0.5f, 1});
  // The content is 640 - 40 = 600 wide. Its height of 10 is a placeholder, since the grid is asked
  // to fit the height to its cells.
  UiFactory::Rect(content).SetSizeDelta({-40, 10});
  // Shifting it left by 14 puts the content between 6 and 606 of the view, clear of the scrollbar,
  // which spans 615 to 629.
  UiFactory::Rect(content).SetAnchoredPosition({-14, -8});
  auto& grid = content.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({180, 150});
  grid.SetSpacing({14, 14});
  grid.SetPadding({8, 8, 10, 10});
  // Three columns take 3 * 180 + 2 * 14 = 568, which fits the content. Seven items then need three
  // rows, 478 high before padding, so the 250 high view has something to scroll.
  grid.SetConstraintCount(3);
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  grid.SetFitHeight(true);
  const char* prices[] = {"150", "300", "1.2K", "2.5K", "9.9K", "12K", "50K"};
  // The bound must equal the number of prices above.
  for (int i = 0; i < 7; ++i) {
    Button& cell =
        UiFactory::CreateButton("ShopItem" + std::to_string(i), content.GetTransform(), Art("frame"), "");
    cell.GetComponent<Image>()->SetBorderScale(0.7f);
    Image& icon = UiFactory::CreateImage("ShopIcon" + std::to_string(i), cell.GetTransform(), Art("coin"));
    UiFactory::Rect(icon).Place({0.5f, 0.5f}, {0, 16}, {64, 64});
    UiFactory::Rect(icon).SetPivot({0.5f, 0.5f});
    // The icon ignores the pointer so that a press on the coin reaches the button beneath.
    icon.SetRaycastTarget(false);
    Text& price =
        UiFactory::CreatePlacedText("ShopPrice" + std::to_string(i), cell.GetTransform(), {0.5f, 0}, {0, 30},
                                    {160, 40}, std::string("<b>") + prices[i] + "</b>", 28, kInk);
    UiFactory::Rect(price).SetPivot({0.5f, 0.5f});
  }
  scroll.SetContent(&UiFactory::Rect(content));
  Image& barBack = UiFactory::CreatePlacedImage("ShopScrollbar", view.GetTransform(), Art("bar_back"),
                                                {1, 0.5f}, {-14, 0}, {14, 220});
  UiFactory::Rect(barBack).SetPivot({0.5f, 0.5f});
  UiFactory::Rect(barBack).SetAnchoredPosition({-18, 0});
  Scrollbar& bar = barBack.GetGameObject().AddComponent<Scrollbar>();
  Image& barHandle =
      UiFactory::CreateImage("ShopScrollHandle", barBack.GetTransform(), Art("bar_fill"), kAccent);
  UiFactory::Rect(barHandle).SetSizeDelta({0, 0});
  barHandle.SetBorderScale(0.4f);
  bar.SetHandleRect(&UiFactory::Rect(barHandle));
  bar.SetTargetGraphic(&barHandle);
  scroll.SetVerticalScrollbar(&bar);
}

void BottomRow(Transform& canvas) {
  Button& play = UiFactory::CreateButton("PlayButton", canvas, Art("button"), "PLAY", 46, kWhite);
  UiFactory::Rect(play).Place({0.5f, 0}, {0, 42}, {320, 96});
  play.GetComponent<Image>()->SetColor(kGreen);
  // Each press moves the demo on a level, so a click by script or by hand shows on screen.
  play.onClick.AddListener([n = std::make_shared<int>(12)] {
    GameObject* level = GameObject::Find("LevelText");
    // The count starts at 12 to match the text made by TopBar, so the first press shows "Level
    // 13". It sits behind a shared pointer because the lambda's captures are const and copies of
    // the listener must share one count. It advances only when the label is found.
    if (Text* text = level ? level->GetComponent<Text>() : nullptr)
      text->SetText("Level " + std::to_string(++*n));
  });
  // The caption is looked up as the button's name plus "Label"; it is made bold and raised by 4.
  if (auto* label = play.GetTransform().Find("PlayButtonLabel")) {
    Text* t = label->GetGameObject().GetComponent<Text>();
    t->SetText("<b>PLAY</b>");
    UiFactory::Rect(*label->GetGameObject().GetComponent<Text>()).SetAnchoredPosition({0, 4});
  }
  // The input component and its view share one object, in the bottom left corner.
  auto& stick = UiFactory::CreateObject("Joystick", canvas, {0, 0}, {24, 24}, {130, 130});
  stick.AddComponent<Joystick>();
  JoystickView& view = stick.AddComponent<JoystickView>();
  view.SetPadSprite(Art("ring"));
  view.SetKnobSprite(Art("circle"));
  view.SetColor({1, 1, 1, 0.9f});
  Button& shop = UiFactory::CreateButton("ShopButton", canvas, Art("button_round"), "");
  UiFactory::Rect(shop).Place({1, 0}, {-30, 34}, {112, 112});
  shop.GetComponent<Image>()->SetColor({0.45f, 0.7f, 1.0f, 1.0f});
  Image& coin = UiFactory::CreateImage("ShopButtonCoin", shop.GetTransform(), Art("coin"));
  UiFactory::Rect(coin).Place({0.5f, 0.5f}, {0, 4}, {58, 58});
  UiFactory::Rect(coin).SetPivot({0.5f, 0.5f});
  coin.SetRaycastTarget(false);
}

}  // namespace

// The background comes first so that the sections made after it are drawn on top, and it takes no
// pointer input. The scene argument is unused.
void BuildUiDemoScene(Scene&) {
  GameObject& canvas = UiFactory::CreateCanvas("Canvas");
  Image& background = UiFactory::CreateImage("Background", canvas.GetTransform(), Art("background"));
  UiFactory::Rect(background).Stretch();
  background.SetRaycastTarget(false);
  TopBar(canvas.GetTransform());
  LanguageCard(canvas.GetTransform());
  ControlsRow(canvas.GetTransform());
  NameField(canvas.GetTransform());
  ShopGrid(canvas.GetTransform());
  BottomRow(canvas.GetTransform());
}

}  // namespace hc::app
