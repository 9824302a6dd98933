/*
 * Assembles the achievements popup and hands its live parts, such as the scroll list and the close
 * button, to the screen component on the root. The tree holds no achievement rows; it only
 * supplies the content object for them.
 */
#include "app/screens/AchievementsScreenTemplate.h"

#include "app/screens/ScreenAchievements.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScrollList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace hc::app::screens {

engine::GameObject& BuildAchievementsScreen(engine::Transform* parent) {
  // Without a parent the root is created as a free-standing object under the same name.
  engine::GameObject& root = parent ? ScreenKit::Root(kAchievementsScreenTemplate, *parent)
                                    : engine::GameObject::Create(kAchievementsScreenTemplate);
  auto& screen = root.AddComponent<ScreenAchievements>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {660.0f, 1140.0f}, {0.0f, -20.0f});
  engine::Transform& face = card.GetTransform();
  ScreenKit::Title(face, "achievements", 52.0f);
  // The text starts empty, and the component keeps a reference through which it can be filled.
  screen._progressText.Reset(
      &ScreenKit::Label(face, "Progress", "", {0.0f, 430.0f}, {520.0f, 44.0f}, 32, palette::kCocoaSoft));
  const ScrollList list = MakeScrollList(face, {0.0f, -80.0f}, {612.0f, 900.0f}, {604.0f, 128.0f}, 12.0f);
  screen._scroll.Reset(list.scroll);
  screen._content.Reset(list.content);
  screen._closeButton.Reset(&ScreenKit::CloseButton(face));
  ScreenKit::AsPopup(screen, card);
  return root;
}

}  // namespace hc::app::screens
