#pragma once
// The canvas of the in-game display-ad places, kept across scenes: place 0 sits on the play
// screen, place 1 on the win screen. The win screen's particles call CompleteParticle when the
// coins they carry arrive.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/base/Singleton.h"

namespace hc::ads {

class PlaceAdsData;

class ImmersiveAdsCanvas : public base::Singleton<ImmersiveAdsCanvas> {
 public:
  static constexpr const char* kPrefabName = "ImmersiveAdsCanvas";
  static constexpr int kPlayScreenPlace = 0;
  static constexpr int kWinScreenPlace = 1;

  void Awake() override;
  void OnDestroy() override;

  // Null when there is no such place.
  PlaceAdsData* Place(int index) const;
  void InitialAction(std::function<void()> action) { OnCompleteParticleAction = std::move(action); }
  // Runs the action once and forgets it.
  void CompleteParticle();

  std::vector<engine::Handle<PlaceAdsData>> PlaceAdsDataset;
  std::function<void()> OnCompleteParticleAction;

 private:
  // A place belongs to the screen it framed: when the scene changes, its frame goes at once
  // instead of sliding away empty over the next scene.
  void HidePlaces();

  int _sceneLoadedSubscription = 0;
};

}  // namespace hc::ads
