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

const glm::vec4 kInk{90 / 255.0f, 52 / 255.0f, 26 / 255.0f, 1.0f};
const glm::vec4 kAccent{214 / 255.0f, 110 / 255.0f, 20 / 255.0f, 1.0f};
const glm::vec4 kWhite{1.0f};
const glm::vec4 kGreen{88 / 255.0f, 190 / 255.0f, 80 / 255.0f, 1.0f};

std::shared_ptr<Sprite> Art(const char* name) {
  return SpriteLibrary::Get(name);
}

RectTransform& Rt(GameObject& go) {
  return *go.GetComponent<RectTransform>();
}
RectTransform& Rt(Component& c) {
  return *c.GetComponent<RectTransform>();
}

Image& PlacedImage(const std::string& name, Transform& parent, const char* sprite, glm::vec2 anchor,
                   glm::vec2 pos, glm::vec2 size, glm::vec4 color = kWhite) {
  Image& image = UiFactory::CreateImage(name, parent, Art(sprite), color);
  Rt(image).Place(anchor, pos, size);
  return image;
}

Text& Label(const std::string& name, Transform& parent, const std::string& text, int size, glm::vec4 color,
            TextAnchor align = TextAnchor::MiddleCenter) {
  return UiFactory::CreateText(name, parent, text, size, color, align);
}

void TopBar(Transform& canvas) {
  Image& bar = PlacedImage("TopBar", canvas, "panel_dark", {0.5f, 1}, {0, -16}, {688, 96});
  Rt(bar).SetAnchors({0, 1}, {1, 1});
  Rt(bar).SetSizeDelta({-32, 96});
  PlacedImage("CoinIcon", bar.GetTransform(), "coin", {0, 0.5f}, {16, 0}, {64, 64});
  Rt(bar.GetGameObject().GetTransform().Find("CoinIcon")->GetGameObject()).SetPivot({0, 0.5f});
  auto& money = UiFactory::CreateObject("MoneyText", bar.GetTransform(), {0, 0.5f}, {92, 0}, {200, 64});
  Text& m = money.AddComponent<Text>();
  m.SetText("<b>12.3K</b>");
  m.SetFontSize(40);
  m.SetAlignment(TextAnchor::MiddleLeft);
  m.SetRaycastTarget(false);
  auto& level = UiFactory::CreateObject("LevelText", bar.GetTransform(), {0.5f, 0.5f}, {20, 0}, {240, 64});
  Text& l = level.AddComponent<Text>();
  l.SetText("Level 12");
  l.SetFontSize(36);
  l.SetAlignment(TextAnchor::MiddleCenter);
  l.SetRaycastTarget(false);
  Button& settings = UiFactory::CreateButton("SettingsButton", bar.GetTransform(), Art("button_round"), "");
  Rt(settings).Place({1, 0.5f}, {-12, 0}, {76, 76});
  settings.GetComponent<Image>()->SetColor({0.45f, 0.7f, 1.0f, 1.0f});
  PlacedImage("Gear", settings.GetTransform(), "gear", {0.5f, 0.55f}, {0, 0}, {44, 44});
}

void LanguageCard(Transform& canvas) {
  Image& card = PlacedImage("LanguageCard", canvas, "panel", {0.5f, 1}, {0, -190}, {640, 340});
  Rt(card).SetPivot({0.5f, 1});
  Rt(card).SetAnchoredPosition({0, -190});
  auto& header =
      UiFactory::CreateObject("LanguageHeader", card.GetTransform(), {0.5f, 1}, {0, -44}, {600, 50});
  Rt(header).SetPivot({0.5f, 0.5f});
  Text& h = header.AddComponent<Text>();
  h.SetText("<b>Languages</b>");
  h.SetFontSize(30);
  h.SetColor(kAccent);
  h.SetAlignment(TextAnchor::MiddleCenter);
  h.SetRaycastTarget(false);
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
  for (int i = 0; i < 4; ++i) {
    const float y = -100.0f - 70.0f * static_cast<float>(i);
    Image& badge = PlacedImage(std::string("Badge") + rows[i].code, card.GetTransform(), "button", {0, 1},
                               {85, y}, {96, 52}, rows[i].badge);
    Rt(badge).SetPivot({0.5f, 0.5f});
    Rt(badge).SetAnchoredPosition({85, y});
    badge.SetBorderScale(0.5f);
    Label(std::string("BadgeText") + rows[i].code, badge.GetTransform(),
          std::string("<b>") + rows[i].code + "</b>", 26, kWhite);
    auto& line = UiFactory::CreateObject(std::string("Line") + rows[i].code, card.GetTransform(), {0, 1},
                                         {150, y}, {470, 56});
    Rt(line).SetPivot({0, 0.5f});
    Rt(line).SetAnchoredPosition({150, y});
    Text& t = line.AddComponent<Text>();
    t.SetText(rows[i].text);
    t.SetFontSize(36);
    t.SetColor(kInk);
    t.SetAlignment(TextAnchor::MiddleLeft);
    t.SetLanguage(rows[i].code);
    t.SetBestFit(true, 20);
    t.SetRaycastTarget(false);
  }
}

void ControlsRow(Transform& canvas) {
  // Progress bar with a sliced fill.
  Image& track = PlacedImage("ProgressBar", canvas, "bar_back", {0.5f, 0}, {0, 700}, {600, 46});
  Rt(track).SetPivot({0.5f, 0.5f});
  Rt(track).SetAnchoredPosition({0, 700});
  Image& fill =
      UiFactory::CreateImage("ProgressFill", track.GetTransform(), Art("bar_fill"), {0.98f, 0.36f, 0.45f, 1});
  Rt(fill).Stretch(3);
  fill.SetType(Image::Type::Filled);
  fill.SetFillMethod(Image::FillMethod::Horizontal);
  fill.SetFillAmount(0.72f);
  Label("ProgressText", track.GetTransform(), "<b>72%</b>", 28, kWhite);

  // A radial cooldown over a coin.
  Image& dial =
      PlacedImage("Cooldown", canvas, "circle", {0, 0}, {110, 590}, {110, 110}, {0.35f, 0.2f, 0.1f, 0.45f});
  Rt(dial).SetPivot({0.5f, 0.5f});
  Rt(dial).SetAnchoredPosition({110, 590});
  Image& sweep =
      UiFactory::CreateImage("CooldownFill", dial.GetTransform(), Art("circle"), {1, 0.93f, 0.6f, 1});
  Rt(sweep).Stretch(6);
  sweep.SetType(Image::Type::Filled);
  sweep.SetFillMethod(Image::FillMethod::Radial360);
  sweep.SetFillOrigin(Image::RadialTop);
  sweep.SetFillAmount(0.65f);
  Image& coin = UiFactory::CreateImage("CooldownCoin", dial.GetTransform(), Art("coin"));
  Rt(coin).SetSizeDelta({60, 60});

  // Toggle in a frame with a label.
  Image& box = PlacedImage("MusicToggle", canvas, "frame", {0, 0}, {236, 590}, {76, 76});
  Rt(box).SetPivot({0.5f, 0.5f});
  Rt(box).SetAnchoredPosition({236, 590});
  box.SetBorderScale(0.45f);
  Toggle& toggle = box.GetGameObject().AddComponent<Toggle>();
  toggle.SetTargetGraphic(&box);
  Image& check = UiFactory::CreateImage("MusicCheck", box.GetTransform(), Art("check"), kGreen);
  Rt(check).SetSizeDelta({56, 56});
  check.SetRaycastTarget(false);
  toggle.SetCheckGraphic(&check);
  auto& musicLabel = UiFactory::CreateObject("MusicLabel", canvas, {0, 0}, {284, 590}, {130, 50});
  Rt(musicLabel).SetPivot({0, 0.5f});
  Rt(musicLabel).SetAnchoredPosition({284, 590});
  Text& ml = musicLabel.AddComponent<Text>();
  ml.SetText("<b>Music</b>");
  ml.SetFontSize(30);
  ml.SetColor(kInk);
  ml.SetAlignment(TextAnchor::MiddleLeft);
  ml.SetRaycastTarget(false);

  // Slider with fill and handle.
  Image& sliderBack = PlacedImage("VolumeSlider", canvas, "bar_back", {0, 0}, {560, 590}, {240, 34});
  Rt(sliderBack).SetPivot({0.5f, 0.5f});
  Rt(sliderBack).SetAnchoredPosition({560, 590});
  Slider& slider = sliderBack.GetGameObject().AddComponent<Slider>();
  Image& sliderFill =
      UiFactory::CreateImage("VolumeFill", sliderBack.GetTransform(), Art("bar_fill"), kGreen);
  Rt(sliderFill).SetAnchors({0, 0}, {0, 1});
  Rt(sliderFill).SetPivot({0, 0.5f});
  Rt(sliderFill).SetSizeDelta({0, -6});
  sliderFill.SetRaycastTarget(false);
  auto& area = UiFactory::CreateObject("VolumeHandleArea", sliderBack.GetTransform());
  Rt(area).Stretch();
  Rt(area).SetSizeDelta({-36, 0});
  Image& handle = UiFactory::CreateImage("VolumeHandle", area.GetTransform(), Art("button_round"));
  Rt(handle).SetSizeDelta({58, 58});
  slider.SetFillRect(&Rt(sliderFill));
  slider.SetHandleRect(&Rt(handle));
  slider.SetTargetGraphic(&handle);
  slider.SetValue(0.6f);
  // The slider drives the progress bar above it, so dragging it shows fills and labels updating.
  slider.onValueChanged.AddListener([](float v) {
    GameObject* bar = GameObject::Find("ProgressFill");
    GameObject* label = GameObject::Find("ProgressText");
    if (Image* fill = bar ? bar->GetComponent<Image>() : nullptr) fill->SetFillAmount(v);
    if (Text* t = label ? label->GetComponent<Text>() : nullptr)
      t->SetText("<b>" + std::to_string(static_cast<int>(v * 100.0f + 0.5f)) + "%</b>");
  });
}

void NameField(Transform& canvas) {
  Image& back = PlacedImage("NameField", canvas, "panel", {0.5f, 0}, {0, 480}, {560, 84});
  Rt(back).SetPivot({0.5f, 0.5f});
  Rt(back).SetAnchoredPosition({0, 480});
  back.SetBorderScale(0.8f);
  InputField& field = back.GetGameObject().AddComponent<InputField>();
  auto& textGo = UiFactory::CreateObject("NameFieldText", back.GetTransform());
  Rt(textGo).Stretch(28);
  Text& text = textGo.AddComponent<Text>();
  text.SetFontSize(32);
  text.SetColor(kInk);
  text.SetAlignment(TextAnchor::MiddleLeft);
  text.SetRaycastTarget(false);
  Text& hint = Label("NameFieldHint", back.GetTransform(), "Your name…", 32, {kInk.r, kInk.g, kInk.b, 0.4f},
                     TextAnchor::MiddleLeft);
  Rt(hint).Stretch(28);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  field.SetCharacterLimit(16);
  field.SetTextWithoutNotify("Игрок 蜂蜜");
}

void ShopGrid(Transform& canvas) {
  Image& view = PlacedImage("ShopView", canvas, "panel", {0.5f, 0}, {0, 170}, {640, 250});
  Rt(view).SetPivot({0.5f, 0});
  Rt(view).SetAnchoredPosition({0, 170});
  view.GetGameObject().AddComponent<RectMask>();
  ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  auto& content = UiFactory::CreateObject("ShopContent", view.GetTransform(), {0, 1}, {0, -8}, {600, 10});
  Rt(content).SetAnchors({0, 1}, {1, 1});
  Rt(content).SetPivot({0.5f, 1});
  Rt(content).SetSizeDelta({-40, 10});
  Rt(content).SetAnchoredPosition({-14, -8});
  auto& grid = content.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({180, 150});
  grid.SetSpacing({14, 14});
  grid.SetPadding({8, 8, 10, 10});
  grid.SetConstraintCount(3);
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  grid.SetFitHeight(true);
  const char* prices[] = {"150", "300", "1.2K", "2.5K", "9.9K", "12K", "50K"};
  for (int i = 0; i < 7; ++i) {
    Button& cell =
        UiFactory::CreateButton("ShopItem" + std::to_string(i), content.GetTransform(), Art("frame"), "");
    cell.GetComponent<Image>()->SetBorderScale(0.7f);
    Image& icon = UiFactory::CreateImage("ShopIcon" + std::to_string(i), cell.GetTransform(), Art("coin"));
    Rt(icon).Place({0.5f, 0.5f}, {0, 16}, {64, 64});
    Rt(icon).SetPivot({0.5f, 0.5f});
    icon.SetRaycastTarget(false);
    auto& price = UiFactory::CreateObject("ShopPrice" + std::to_string(i), cell.GetTransform(), {0.5f, 0},
                                          {0, 30}, {160, 40});
    Rt(price).SetPivot({0.5f, 0.5f});
    Text& p = price.AddComponent<Text>();
    p.SetText(std::string("<b>") + prices[i] + "</b>");
    p.SetFontSize(28);
    p.SetColor(kInk);
    p.SetAlignment(TextAnchor::MiddleCenter);
    p.SetRaycastTarget(false);
  }
  scroll.SetContent(&Rt(content));
  Image& barBack =
      PlacedImage("ShopScrollbar", view.GetTransform(), "bar_back", {1, 0.5f}, {-14, 0}, {14, 220});
  Rt(barBack).SetPivot({0.5f, 0.5f});
  Rt(barBack).SetAnchoredPosition({-18, 0});
  Scrollbar& bar = barBack.GetGameObject().AddComponent<Scrollbar>();
  Image& barHandle =
      UiFactory::CreateImage("ShopScrollHandle", barBack.GetTransform(), Art("bar_fill"), kAccent);
  Rt(barHandle).SetSizeDelta({0, 0});
  barHandle.SetBorderScale(0.4f);
  bar.SetHandleRect(&Rt(barHandle));
  bar.SetTargetGraphic(&barHandle);
  scroll.SetVerticalScrollbar(&bar);
}

void BottomRow(Transform& canvas) {
  Button& play = UiFactory::CreateButton("PlayButton", canvas, Art("button"), "PLAY", 46, kWhite);
  Rt(play).Place({0.5f, 0}, {0, 42}, {320, 96});
  play.GetComponent<Image>()->SetColor(kGreen);
  // Each press moves the demo on a level, so a click by script or by hand shows on screen.
  play.onClick.AddListener([n = std::make_shared<int>(12)] {
    GameObject* level = GameObject::Find("LevelText");
    if (Text* text = level ? level->GetComponent<Text>() : nullptr)
      text->SetText("Level " + std::to_string(++*n));
  });
  if (auto* label = play.GetTransform().Find("PlayButtonLabel")) {
    Text* t = label->GetGameObject().GetComponent<Text>();
    t->SetText("<b>PLAY</b>");
    Rt(*label->GetGameObject().GetComponent<Text>()).SetAnchoredPosition({0, 4});
  }
  auto& stick = UiFactory::CreateObject("Joystick", canvas, {0, 0}, {24, 24}, {130, 130});
  stick.AddComponent<Joystick>();
  JoystickView& view = stick.AddComponent<JoystickView>();
  view.SetPadSprite(Art("ring"));
  view.SetKnobSprite(Art("circle"));
  view.SetColor({1, 1, 1, 0.9f});
  Button& shop = UiFactory::CreateButton("ShopButton", canvas, Art("button_round"), "");
  Rt(shop).Place({1, 0}, {-30, 34}, {112, 112});
  shop.GetComponent<Image>()->SetColor({0.45f, 0.7f, 1.0f, 1.0f});
  Image& coin = UiFactory::CreateImage("ShopButtonCoin", shop.GetTransform(), Art("coin"));
  Rt(coin).Place({0.5f, 0.5f}, {0, 4}, {58, 58});
  Rt(coin).SetPivot({0.5f, 0.5f});
  coin.SetRaycastTarget(false);
}

}  // namespace

void BuildUiDemoScene(Scene&) {
  GameObject& canvas = UiFactory::CreateCanvas("Canvas");
  Image& background = UiFactory::CreateImage("Background", canvas.GetTransform(), Art("background"));
  Rt(background).Stretch();
  background.SetRaycastTarget(false);
  TopBar(canvas.GetTransform());
  LanguageCard(canvas.GetTransform());
  ControlsRow(canvas.GetTransform());
  NameField(canvas.GetTransform());
  ShopGrid(canvas.GetTransform());
  BottomRow(canvas.GetTransform());
}

}  // namespace hc::app
