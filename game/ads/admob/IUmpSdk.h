#pragma once
// The consent platform that comes with the network: whether the player has to be asked before ads
// may be requested, the consent form, and the privacy-options form for changing the answer later.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hc::ads::admob {

enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus : int { Unknown = 0, NotRequired = 1, Required = 2 };

struct ConsentRequestParameters {
  // Debug builds pretend these devices are in the European Economic Area, where consent is asked.
  std::vector<std::string> testDeviceHashedIds;
  bool debugGeographyEea = false;
};

// An error message, or nothing on success.
using ConsentError = std::optional<std::string>;

class IConsentForm {
 public:
  virtual ~IConsentForm() = default;
  virtual void Show(std::function<void(ConsentError)> onClosed) = 0;
};

class IUmpSdk {
 public:
  virtual ~IUmpSdk() = default;
  virtual void Update(const ConsentRequestParameters& parameters,
                      std::function<void(ConsentError)> onUpdated) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual bool CanRequestAds() const = 0;
  virtual void LoadConsentForm(std::function<void(std::shared_ptr<IConsentForm>, ConsentError)> onLoaded) = 0;
  virtual void ShowPrivacyOptionsForm(std::function<void(ConsentError)> onClosed) = 0;
};

}  // namespace hc::ads::admob
