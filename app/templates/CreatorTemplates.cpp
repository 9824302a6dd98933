#include "app/templates/CreatorTemplates.h"

#include <map>
#include <memory>
#include <string>

#include "app/templates/CookieTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/modes/creator/BaseCookieModel.h"
#include "game/modes/creator/CreateCookiePartConfig.h"

namespace hc::app {
namespace {

using modes::creator::BaseCookieData;

// Blueprints are read once per figure; a figure shared by two bases is read once.
std::shared_ptr<const carving::CookieBlueprint> Blueprint(const std::string& figure) {
  static std::map<std::string, std::shared_ptr<const carving::CookieBlueprint>> cache;
  auto& slot = cache[figure];
  if (!slot)
    if (auto loaded = carving::CookieBlueprint::Load(figure))
      slot = std::make_shared<const carving::CookieBlueprint>(std::move(*loaded));
  return slot;
}

}  // namespace

int RegisterCreatorTemplates() {
  const auto config = engine::Resources::Load<modes::creator::CreateCookiePartConfig>(
      modes::creator::CreateCookiePartConfig::kResource);
  if (!config) return 0;
  int count = 0;
  for (const BaseCookieData& base : config->_baseCookieDataset) {
    const std::string figure = base._figure;
    const float win = base._winPercent, loss = base._lossPercent;
    engine::Templates::Register(
        base._baseCookieModel,
        [figure, win, loss, name = base._baseCookieModel](engine::Transform* parent) -> engine::GameObject& {
          engine::GameObject& root = engine::GameObject::Create(name, parent);
          auto& model = root.AddComponent<modes::creator::BaseCookieModel>();
          model._winPercent = win;
          model._lossPercent = loss;
          if (auto blueprint = Blueprint(figure))
            BuildCookiePieces(*blueprint, model);
          else
            engine::Log::Error("[Creator] no figure " + figure + " for " + name);
          return root;
        });
    ++count;
  }
  return count;
}

}  // namespace hc::app
