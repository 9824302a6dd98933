#pragma once
// The outfits the player owns and wears, over the profile, and the preview models of the outfits
// that the win screen offers. The catalogue decides which outfits exist: an outfit the profile
// lists but the catalogue does not (a save from a later version) is neither offered nor counted.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/modes/minigames/SkinInformationConfig.h"
#include "game/profile/TypeSkinEnum.h"

namespace hc::engine {
class Camera;
class GameObject;
class RenderTexture;
class Texture;
}  // namespace hc::engine

namespace hc::modes::minigames {

class SkinController : public engine::Component {
 public:
  struct ModelView {
    profile::TypeSkinEnum TypeSkin = profile::TypeSkinEnum::Skin1;
    engine::Handle<engine::GameObject> ModelTransform;
  };

  // Configured: the preview camera (it draws only when a picture is taken) and one model per
  // outfit, both on a layer the play camera does not show.
  engine::Handle<engine::GameObject> _cameraTransform;
  std::vector<ModelView> _objectsModelView;

  // Keeps the catalogue, makes sure the outfit worn is owned, and with the UnlockAll switch owns
  // every outfit of the catalogue.
  void Init(std::shared_ptr<const SkinInformationConfig> config);
  const SkinInformationConfig* SkinConfig() const { return _skinInformationConfig.get(); }

  // The catalogue's outfits still locked, in catalogue order.
  std::vector<SkinInformation> GetLockSkins() const;
  // One locked outfit drawn by its weight; none when every outfit is owned.
  std::optional<profile::TypeSkinEnum> GenerateIdUnlockSkin() const;
  // Owns and wears the outfit.
  void UnlockSkin(profile::TypeSkinEnum typeSkin);
  void SetSkin(profile::TypeSkinEnum typeSkin);
  // True when no outfit of the catalogue is left to unlock.
  bool IsAllSkinOpen() const { return GetLockSkins().empty(); }
  // Unlocks a random locked outfit (a debug and shop helper); logs when there is none.
  void TestBuySkin();

  void ShowModel(profile::TypeSkinEnum typeSkin);
  void HideShowModel();
  // A picture of the outfit's preview model; nullptr without a window to draw in.
  std::shared_ptr<engine::Texture> TakePicture(profile::TypeSkinEnum typeSkin);

 private:
  std::shared_ptr<const SkinInformationConfig> _skinInformationConfig;
  std::shared_ptr<engine::RenderTexture> _pictureTarget;
};

}  // namespace hc::modes::minigames
