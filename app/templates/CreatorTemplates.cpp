/*
 * Registers one template per base cookie of the creator's config. Registration only reads the
 * config and copies the values a template needs; the figure itself is loaded when a template is
 * instantiated, through a small cache that all the templates share.
 */
#include "app/templates/CreatorTemplates.h"

#include <cstddef>
#include <memory>
#include <string>

#include "app/templates/CookieTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RecentCache.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/modes/creator/BaseCookieModel.h"
#include "game/modes/creator/CreateCookiePartConfig.h"

namespace hc::app {
namespace {

using modes::creator::BaseCookieData;

// The figures of the last few bases tried are kept, so going back and forth between shapes reads
// no file again; a session that tries every base does not keep every figure.
constexpr std::size_t kKeptFigures = 4;

// Gives null when the figure cannot be loaded, so the caller has to test it. Ownership is shared:
// a caller's blueprint stays alive even if the cache lets go of it.
std::shared_ptr<const carving::CookieBlueprint> Blueprint(const std::string& figure) {
  static engine::RecentCache<const carving::CookieBlueprint> recent(kKeptFigures);
  return recent.GetOrMake(figure, [&figure]() -> std::shared_ptr<const carving::CookieBlueprint> {
    auto loaded = carving::CookieBlueprint::Load(figure);
    return loaded ? std::make_shared<const carving::CookieBlueprint>(std::move(*loaded)) : nullptr;
  });
}

}  // namespace

int RegisterCreatorTemplates() {
  const auto config = engine::Resources::Load<modes::creator::CreateCookiePartConfig>(
      modes::creator::CreateCookiePartConfig::kResource);
  if (!config) return 0;
  int count = 0;
  for (const BaseCookieData& base : config->_baseCookieDataset) {
    // Copied, as the registered lambda captures these by value and runs after this loop's
    // references are gone.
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
          // A missing figure still yields an object with its model and percentages, only without
          // pieces, since a factory returns a reference and cannot answer with null.
          return root;
        });
    // Counts registrations, including bases whose figure later fails to load.
    ++count;
  }
  return count;
}

}  // namespace hc::app
