/*
 * Makes the shared pieces of a screen: each builder creates objects under the parent it is given,
 * styles them and returns the part a caller wires up. CenteredText is the common base of body
 * texts, labels, button captions and toasts, and Localize turns a key into shown text. A popup is
 * built from the back forward: Root, Backdrop, Popup, the card's content, then AsPopup with the
 * finished card. The class keeps no state, so everything made lives in the object tree.
 */
#include "app/screens/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/ButtonSquash.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// What changes from one button style to another; MakeButton keeps size, tints and text layout the
// same for all of them.
struct StyleLook {
  const char* sprite;
  glm::vec4 text;
  glm::vec4 shadow;  // the label's drop shadow, in the lip's hue
};

StyleLook LookOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary:
      return {"pill_green", palette::kCream, {0.14f, 0.42f, 0.14f, 0.85f}};
    case ButtonStyle::Secondary:
      return {"pill_cream", palette::kCocoa, {1.0f, 1.0f, 1.0f, 0.7f}};
    case ButtonStyle::Warning:
      return {"pill_orange", palette::kCream, {0.62f, 0.30f, 0.06f, 0.85f}};
    case ButtonStyle::Danger:
      return {"pill_red", palette::kCream, {0.50f, 0.12f, 0.14f, 0.85f}};
    case ButtonStyle::Info:
      return {"pill_blue", palette::kCream, {0.10f, 0.30f, 0.56f, 0.85f}};
  }
  // Reached only by a value outside the enumerators. A new style needs its own case, or it shows
  // up green with a neutral shadow.
  return {"pill_green", palette::kCream, {0, 0, 0, 0.5f}};
}

// The pill art's lip and shadow sit below the face; labels centre on the face.
constexpr float kFaceLift = 6.0f;

// The text starts blank; callers fill it through Localize or SetText. Best fit lets a long text
// shrink to two thirds of its size, rounded down: 44 goes no lower than 29.
Text& CenteredText(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                   int fontSize, glm::vec4 color) {
  Text& text = UiFactory::CreatePlacedText(name, parent, {0.5f, 0.5f}, position, size, "", fontSize, color);
  text.SetBestFit(true, fontSize * 2 / 3);
  return text;
}

}  // namespace

// The key is looked up once, here, so the label holds finished text and does not follow later
// changes of the table. Bold is done with rich-text tags around the text.
void ScreenKit::Localize(Text& text, const std::string& key, bool bold) {
  auto& table = localization::ZLocalizationManager::Instance();
  const std::string shown = table.GetLocalText(key);
  text.SetText(bold ? "<b>" + shown + "</b>" : shown);
  // Chinese and Japanese need their own face.
  text.SetLanguage(table.CurrentLanguage());
}

GameObject& ScreenKit::Root(const std::string& name, Transform& parent) {
  GameObject& root = UiFactory::CreateObject(name, parent);
  UiFactory::Rect(root).Stretch();
  return root;
}

// Create it before the card: children made later lie above it, and a veil on top would take the
// card's own taps.
Image& ScreenKit::Backdrop(Transform& screen) {
  Image& veil = UiFactory::CreateImage("Backdrop", screen, nullptr, palette::kBackdrop);
  // Past the edges, so a scale-in of the card never shows the table at the borders.
  UiFactory::Rect(veil).Stretch(-40.0f);
  // A press on the veil selects a button, which the carving input takes as a tap on the
  // interface, so the needle stays still behind a popup. It does nothing and never changes tint.
  Button& catcher = veil.GetGameObject().AddComponent<Button>();
  ColorBlock flat;
  flat.highlighted = flat.pressed = flat.selected = flat.disabled = glm::vec4(1.0f);
  catcher.SetColors(flat);
  catcher.SetTargetGraphic(&veil);
  return veil;
}

// The card hangs from the screen's centre, so offset moves it from there. Keep the returned
// rectangle: it gives the transform for the content and is what AsPopup needs.
RectTransform& ScreenKit::Popup(Transform& screen, glm::vec2 size, glm::vec2 offset) {
  Image& card = UiFactory::CreatePlacedImage("Card", screen, SpriteLibrary::Get("popup_frame"), {0.5f, 0.5f},
                                             offset, size);
  return UiFactory::Rect(card);
}

Text& ScreenKit::Title(Transform& card, const std::string& key, float fromTop) {
  // The size delta equals the card's size only while its anchors meet in one point, as Popup sets
  // them; a stretched card would give a wrong width. A card 620 wide gets a title box of 500, and
  // fromTop 122 puts it at -132.
  const glm::vec2 cardSize = UiFactory::Rect(card.GetGameObject()).SizeDelta();
  Text& title = UiFactory::CreatePlacedText("Title", card, {0.5f, 1.0f}, {0.0f, -fromTop - 10.0f},
                                            {cardSize.x - 120.0f, 80.0f}, "", kTitleSize, palette::kCocoa);
  // Titles may shrink to half their size, 27, further than the two thirds CenteredText allows.
  title.SetBestFit(true, kTitleSize / 2);
  Localize(title, key, true);
  return title;
}

Text& ScreenKit::Body(Transform& card, const std::string& key, glm::vec2 position, glm::vec2 size) {
  Text& body = CenteredText(card, "Body", position, size, kBodySize, palette::kCocoaSoft);
  body.SetLineSpacing(1.1f);
  Localize(body, key);
  return body;
}

Text& ScreenKit::Label(Transform& parent, const std::string& name, const std::string& text,
                       glm::vec2 position, glm::vec2 size, int fontSize, glm::vec4 color) {
  Text& label = CenteredText(parent, name, position, size, fontSize, color);
  label.SetText(text);
  return label;
}

// The caption is two texts: a shadow and, 3 units higher, the label. The shadow is made first so
// that it lies beneath. The caller attaches the click listener.
Button& ScreenKit::MakeButton(Transform& parent, const std::string& name, const std::string& key,
                              ButtonStyle style, glm::vec2 position, glm::vec2 size) {
  const StyleLook look = LookOf(style);
  Button& button = UiFactory::CreateButton(name, parent, SpriteLibrary::Get(look.sprite), "");
  UiFactory::Rect(button).Place({0.5f, 0.5f}, position, size);
  // The art carries its own light; pressing is shown by the squash, not by greying the colours.
  ColorBlock colors;
  colors.highlighted = colors.selected = glm::vec4(1.0f);
  colors.pressed = {0.92f, 0.92f, 0.92f, 1.0f};
  colors.disabled = {0.7f, 0.7f, 0.7f, 0.8f};
  button.SetColors(colors);
  button.GetGameObject().AddComponent<ui::ButtonSquash>();
  // Both texts share this box and font size, so best fit shrinks them alike and the shadow stays
  // in line. The default 270 x 118 button gives a box of 214 x 64.9.
  const glm::vec2 textBox(size.x - 56.0f, size.y * 0.55f);
  Text& shadow = CenteredText(button.GetTransform(), name + "Shadow", {0.0f, kFaceLift - 3.0f}, textBox,
                              kButtonTextSize, look.shadow);
  Text& label = CenteredText(button.GetTransform(), name + "Label", {0.0f, kFaceLift}, textBox,
                             kButtonTextSize, look.text);
  Localize(shadow, key, true);
  Localize(label, key, true);
  return button;
}

// Anchored to the corner, so it keeps its place at any card size. It gets the squash but, unlike
// MakeButton, no colours of its own.
Button& ScreenKit::CloseButton(Transform& card) {
  Button& button = UiFactory::CreateButton("Close", card, SpriteLibrary::Get("button_close"), "");
  UiFactory::Rect(button).Place({1.0f, 1.0f}, {-22.0f, -22.0f}, {104.0f, 104.0f});
  button.GetGameObject().AddComponent<ui::ButtonSquash>();
  return button;
}

// Each icon's object is named "Icon", so where a card has several, keep the returned reference
// instead of searching by name.
Image& ScreenKit::Icon(Transform& parent, const std::string& sprite, glm::vec2 position, glm::vec2 size) {
  Image& icon =
      UiFactory::CreatePlacedImage("Icon", parent, SpriteLibrary::Get(sprite), {0.5f, 0.5f}, position, size);
  // Lets a press on the icon reach the button or veil beneath it.
  icon.SetRaycastTarget(false);
  return icon;
}

// The message box is 80 units narrower than the pill, 40 at each end. The label comes back
// unfilled; its parent is the pill.
Text& ScreenKit::ToastPill(Transform& screen, glm::vec2 position) {
  Image& pill = UiFactory::CreatePlacedImage("Pill", screen, SpriteLibrary::Get("toast_pill"), {0.5f, 0.5f},
                                             position, {560.0f, 112.0f});
  pill.SetRaycastTarget(false);
  Text& text =
      CenteredText(pill.GetTransform(), "Message", {0.0f, 2.0f}, {480.0f, 72.0f}, 36, palette::kCream);
  return text;
}

// Call it once the card exists. It overwrites the layer and both effects, so a screen that wants
// others must set them afterwards.
void ScreenKit::AsPopup(ui::GUIScreen& screen, RectTransform& card) {
  screen.guiLayer = ui::ScreenLayer::Popup;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Scale;
  screen.panelScreenTransform.Reset(&card);
}

}  // namespace hc::app::screens
