/*
 * Sends each message to one handler shared by the whole program when it is set, else to the game's
 * toast; keys are localised first, then take the same path.
 */
#include "game/ads/AdsToast.h"

#include <utility>

#include "game/localization/ZLocalizationManager.h"
#include "game/ui/screens/ToastMessage.h"

namespace hc::ads {

void AdsToast::Set(Show show) {
  _show = std::move(show);
}

void AdsToast::ShowKey(const std::string& key) {
  if (key.empty()) return;
  ShowText(localization::ZLocalizationManager::Instance().GetLocalText(key));
}

void AdsToast::ShowText(const std::string& text) {
  if (_show)
    _show(text);
  else
    ui::ToastMessage::ShowCustom(text);
}

}  // namespace hc::ads
