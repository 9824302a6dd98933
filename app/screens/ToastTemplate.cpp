/*
 * Builds the toast: a root with a canvas group and the toast component, and a text pill whose
 * label the component keeps for its messages.
 */
#include "app/screens/ToastTemplate.h"

#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/screens/ToastMessage.h"

namespace hc::app::screens {

engine::GameObject& BuildToast(engine::Transform* parent) {
  engine::GameObject& root =
      parent ? ScreenKit::Root("ToastMessage", *parent) : engine::GameObject::Create("ToastMessage");
  root.AddComponent<engine::CanvasGroup>();
  auto& toast = root.AddComponent<ui::ToastMessage>();
  engine::Text& message = ScreenKit::ToastPill(root.GetTransform(), {0.0f, -330.0f});
  // Taken once, while building: a later change of language does not reach this label from here.
  message.SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
  toast._messageText.Reset(&message);
  // Over the quit popup too: a notice may come while it is up.
  toast.offsetZ = 50;
  return root;
}

}  // namespace hc::app::screens
