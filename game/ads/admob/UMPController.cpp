/*
 * Runs the consent step as a chain of callbacks: wait for the adapter, update the consent info,
 * load the form and perhaps show it, then raise the flag that the adapter reads through the
 * function it was given. The SDK callbacks and the coroutine carry a weak pointer to _alive, so a
 * reply that arrives after destruction is dropped. An error while updating, loading or closing the
 * form ends the chain and leaves the flag as it was.
 */
#include "game/ads/admob/UMPController.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/ads/AdsService.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/admob/AdmobController.h"

namespace hc::ads::admob {
namespace {

const char* StatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  return "Unknown";
}

}  // namespace

UMPController::UMPController(AdsService* service, AdmobController& adapter, IAdsServiceHost& host,
                             IUmpSdk& ump, std::vector<std::string> testDeviceHashedIds)
    : _service(service),
      _adapter(adapter),
      _host(host),
      _ump(ump),
      _testDeviceHashedIds(std::move(testDeviceHashedIds)) {
  // Checking the state first covers an adapter that was ready before this object existed;
  // otherwise Start waits for the signal.
  if (_adapter.IsWaitInitialized()) {
    Start();
    return;
  }
  _waitSubscription = _adapter.OnWaitInitialized.Connect([this] {
    // Disconnecting inside the handler makes it fire once, and the zeroed id tells the destructor
    // there is nothing left to disconnect.
    _adapter.OnWaitInitialized.Disconnect(_waitSubscription);
    _waitSubscription = 0;
    Start();
  });
}

UMPController::~UMPController() {
  // The handler captures a bare this, so it has to leave the adapter's signal before the object
  // goes.
  if (_waitSubscription != 0) _adapter.OnWaitInitialized.Disconnect(_waitSubscription);
}

void UMPController::Start() {
  if (_started) return;
  _started = true;
  engine::Log::Info("START PRIVACY INITIALIZATION");
  // This function can outlive the controller. The weak pointer is tested before _canContinue is
  // read, so a late call gets false instead of touching a dead member.
  _adapter.SetFuncContinueLoad(
      [alive = std::weak_ptr<bool>(_alive), this] { return !alive.expired() && _canContinue; });
  ConsentRequestParameters parameters;
  parameters.testDeviceHashedIds = _testDeviceHashedIds;
  // Needs both a debug build and at least one test device id; a release build with ids listed
  // still sends false.
  parameters.debugGeographyEea = engine::Application::IsDebugBuild() && !_testDeviceHashedIds.empty();
  std::weak_ptr<bool> alive = _alive;
  _ump.Update(parameters, [this, alive](ConsentError error) {
    if (!alive.expired()) OnConsentInfoUpdated(std::move(error));
  });
}

void UMPController::OnConsentInfoUpdated(ConsentError error) {
  if (error) {
    engine::Log::Error(*error);
    return;
  }
  engine::Log::Info("Update Consent");
  const ConsentStatus status = _ump.GetConsentStatus();
  engine::Log::Info(std::string("Consent status: ") + StatusName(status));
  if (status == ConsentStatus::NotRequired) {
    UpdatePrivacyOptions();
    Continue();
    return;
  }
  // Without a form and without permission to request ads, neither branch runs and _canContinue
  // stays false.
  if (_ump.IsConsentFormAvailable()) {
    LoadConsentForm();
  } else if (_ump.CanRequestAds()) {
    // Nothing to ask and an answer already on record: no reason to hold the ads back.
    UpdatePrivacyOptions();
    Continue();
  }
}

void UMPController::LoadConsentForm() {
  engine::Log::Info("LoadConsentForm");
  std::weak_ptr<bool> alive = _alive;
  _ump.LoadConsentForm([this, alive](std::shared_ptr<IConsentForm> form, ConsentError error) {
    if (!alive.expired()) OnConsentFormLoaded(std::move(form), std::move(error));
  });
}

void UMPController::OnConsentFormLoaded(std::shared_ptr<IConsentForm> form, ConsentError error) {
  if (error) {
    engine::Log::Error(*error);
    return;
  }
  // The member keeps the form alive while it is on screen and its close callback is pending.
  _consentForm = std::move(form);
  const ConsentStatus status = _ump.GetConsentStatus();
  // The status decides what a loaded form is for: Required shows it at once, also on a reload,
  // while Obtained only keeps it and lets the ads go on.
  if (status == ConsentStatus::Required && _consentForm) {
    std::weak_ptr<bool> alive = _alive;
    _consentForm->Show([this, alive](ConsentError closed) {
      if (!alive.expired()) OnConsentFormClosed(std::move(closed));
    });
  } else if (status == ConsentStatus::Obtained) {
    UpdatePrivacyOptions();
    if (_ump.CanRequestAds()) Continue();
  }
}

void UMPController::OnConsentFormClosed(ConsentError error) {
  if (error) {
    engine::Log::Error(*error);
    return;
  }
  // Continue only schedules the flag for the next frame, so the privacy options are up to date
  // before the adapter can see it raised.
  if (_ump.CanRequestAds()) Continue();
  UpdatePrivacyOptions();
  LoadConsentForm();  // kept for the privacy options later
}

void UMPController::UpdatePrivacyOptions() {
  _canChangePrivacyOptions =
      _ump.GetPrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
  if (_service) _service->SetCanChangePrivacyOptions(_canChangePrivacyOptions);
}

void UMPController::Continue() {
  // Several paths can ask for this. After a form closes, Continue runs, and the reload that then
  // finds Obtained calls it again; the second call stops here, so a single routine is started.
  if (_continuing || _canContinue) return;
  _continuing = true;
  _host.StartHostRoutine(ContinueNextFrame(_alive));
}

engine::Routine UMPController::ContinueNextFrame(std::weak_ptr<bool> alive) {
  co_await engine::NextFrame{};
  // The host runs the routine, so the controller may be destroyed during the wait; no member is
  // touched before this check.
  if (alive.expired()) co_return;
  _canContinue = true;
  engine::Log::Info("Can continue initialize Ads");
}

void UMPController::ShowPrivacyOptionsForm() {
  engine::Log::Info("Showing privacy options form.");
  std::weak_ptr<bool> alive = _alive;
  _ump.ShowPrivacyOptionsForm([this, alive](ConsentError error) {
    if (alive.expired()) return;
    if (error) engine::Log::Error("Error showing privacy options form with error: " + *error);
    UpdatePrivacyOptions();
    LoadConsentForm();
  });
}

}  // namespace hc::ads::admob
