/*
 * Gives the opponent's view a random location and builds its scenery. Init draws the location and
 * hands it to Load, which finds the config, sets the background picture and replaces the old
 * scenery object with a new one. When Load reports failure, Init falls back to Visual1.
 */
#include "game/carving/locations/VisualBotController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "game/carving/locations/WallpaperObject.h"
#include "game/ui/Pictures.h"
#include "game/util/UtilityZT.h"

namespace hc::carving {
namespace {
using profile::TypeVisualEnum;
}  // namespace

void VisualBotController::Init(const VisualsConfig& visualsConfig) {
  std::vector<TypeVisualEnum> choices;
  // Counts through the enum's values, so Visual1 to Visual9 must stay consecutive.
  for (int v = static_cast<int>(TypeVisualEnum::Visual1); v <= static_cast<int>(TypeVisualEnum::Visual9); ++v)
    choices.push_back(static_cast<TypeVisualEnum>(v));
  // Only the front entry is used afterwards, so the shuffling is the random draw itself.
  for (int i = 0; i < 5; ++i) util::UtilityZT::Shuffle(choices);
  if (Load(visualsConfig, choices.front())) return;
  engine::Log::Error("Opponent's location " + std::to_string(static_cast<int>(choices.front())) +
                     " could not be built; Visual1 instead");
  Load(visualsConfig, TypeVisualEnum::Visual1);
}

bool VisualBotController::Load(const VisualsConfig& visualsConfig, TypeVisualEnum type) {
  // Set before anything can fail, so after a failed draw it names that location until the fallback
  // call overwrites it.
  _currentTypeVisual = type;
  const VisualConfigData* visual = visualsConfig.FindVisual(type);
  if (!visual) return false;
  const auto config = engine::Resources::Load<VisualInformationConfig>(visual->_visualInformationConfigPath);
  if (!config) return false;
  const VisualInformationData& info = config->_visualInformationData;
  engine::Image* background = _mainImageBackGround.Get();
  if (background && !info._locationBackGroundSprite.empty()) {
    background->SetSprite(ui::Pictures::Sprite(info._locationBackGroundSprite));
    background->GetGameObject().SetActive(true);
  }
  // Hidden first because Destroy takes effect only at the frame's end; otherwise the old and new
  // scenery would both be drawn for a frame.
  if (engine::GameObject* old = _currentWallpaperObject.Get()) {
    old->SetActive(false);
    engine::GameObject::Destroy(old);
  }
  _currentWallpaperObject.Reset();
  // A location with no template is complete with its picture alone, so this is a success.
  if (info._wallpaperObject.empty()) return true;
  if (background) background->GetGameObject().SetActive(false);
  engine::GameObject* made = engine::Templates::Instantiate(info._wallpaperObject, _wallpaperContent);
  if (!made) return false;
  _currentWallpaperObject.Reset(made);
  if (auto* wallpaper = made->GetComponent<WallpaperObject>()) wallpaper->Init();
  return true;
}

}  // namespace hc::carving
