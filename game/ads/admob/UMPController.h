#pragma once
// The consent step before the network starts: asks the consent platform whether the player has
// to be asked, shows the form when so, and lets the adapter go on once ads may be requested. It
// also tells the settings screen whether a privacy-options button belongs there.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ads/admob/IUmpSdk.h"

namespace hc::ads {
class AdsService;
class IAdsServiceHost;
}  // namespace hc::ads

namespace hc::ads::admob {

class AdmobController;

class UMPController {
 public:
  UMPController(AdsService* service, AdmobController& adapter, IAdsServiceHost& host, IUmpSdk& ump,
                std::vector<std::string> testDeviceHashedIds);
  ~UMPController();
  UMPController(const UMPController&) = delete;
  UMPController& operator=(const UMPController&) = delete;

  bool CanChangePrivacyOptions() const { return _canChangePrivacyOptions; }
  // Ads may be requested: consent is not needed, or was given.
  bool CanContinue() const { return _canContinue; }
  void ShowPrivacyOptionsForm();

 private:
  void Start();
  void OnConsentInfoUpdated(ConsentError error);
  void LoadConsentForm();
  void OnConsentFormLoaded(std::shared_ptr<IConsentForm> form, ConsentError error);
  void OnConsentFormClosed(ConsentError error);
  void UpdatePrivacyOptions();
  void Continue();
  engine::Routine ContinueNextFrame(std::weak_ptr<bool> alive);

  AdsService* _service;
  AdmobController& _adapter;
  IAdsServiceHost& _host;
  IUmpSdk& _ump;
  std::vector<std::string> _testDeviceHashedIds;
  std::shared_ptr<IConsentForm> _consentForm;
  int _waitSubscription = 0;
  bool _started = false;
  bool _continuing = false;
  bool _canContinue = false;
  bool _canChangePrivacyOptions = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::admob
