/*
 * Goes through the cookie creator's part list in one pass and returns the first problem as a line
 * that starts with a file path. It reads the text and parses the JSON itself, then has FromJson
 * fill the config and count the entries it refused. Only a config with no refusal and no empty
 * list goes on to the entry checks, where Picture tests the images and the blueprint loader the
 * figures.
 */
#include "app/CreatorContentCheck.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/modes/creator/CreateCookiePartConfig.h"
#include "game/modes/creator/LevelConfig.h"

namespace hc::app {
namespace {

using modes::creator::CreateCookiePartConfig;

std::optional<std::string> Picture(const std::string& file, const std::string& what,
                                   const std::string& picture) {
  // An empty name means that no picture was asked for, which is allowed; only a named one has to
  // exist.
  if (picture.empty() || engine::Resources::Exists(picture, ".png")) return std::nullopt;
  return file + ": " + what + " has no picture " + engine::Resources::PathOf(picture, ".png").string();
}

}  // namespace

std::optional<std::string> CheckCreatorContent() {
  const std::string name = CreateCookiePartConfig::kResource;
  const std::string file = engine::Resources::PathOf(name).string();
  const auto text = engine::Resources::LoadText(name, ".json");
  if (!text) return file + ": missing";
  // The last argument turns exceptions off, so bad text comes back as a discarded value, tested
  // next.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return file + ": not JSON";
  CreateCookiePartConfig config;
  // Filled in by FromJson, so that the message can tell how many entries were refused.
  int errors = 0;
  if (!FromJson(json, config, &errors))
    return file + ": " + std::to_string(errors) + " entries refused (the log names them)";
  if (config._baseCookieDataset.empty() || config._mainBackCookieDataset.empty() ||
      config._centerBackCookieDataset.empty())
    return file + ": every list needs at least one entry";
  for (const auto& base : config._baseCookieDataset) {
    // Bases are numbered from the enum value plus one, so value 0 reads as "base 1"; the two kinds
    // of back below print the value as it is.
    const std::string what = "base " + std::to_string(static_cast<int>(base._typeBaseCookie) + 1);
    if (auto p = Picture(file, what, base._iconSprite)) return p;
    const auto blueprint = carving::CookieBlueprint::Load(base._figure);
    if (!blueprint) return file + ": " + what + " has no figure " + base._figure;
    bool inner = false, outer = false;
    // Each piece sets one of the two flags. A figure of three inner pieces leaves `outer` false
    // and is refused below, as is a blueprint with no pieces.
    for (const auto& piece : blueprint->pieces) (piece.inner ? inner : outer) = true;
    // Without plate pieces the shape could never be won; without figure pieces there is nothing
    // to keep.
    if (!inner || !outer)
      return file + ": " + what + "'s figure " + base._figure + " lacks figure or plate pieces";
  }
  for (const auto& main : config._mainBackCookieDataset) {
    const std::string what = "main back " + std::to_string(static_cast<int>(main._typeMainBackCookie));
    if (auto p = Picture(file, what, main._iconSprite)) return p;
    // Both the icon and the texture of the back's material are looked up, the icon first.
    if (auto p = Picture(file, what, main._mainBackMaterial._texture)) return p;
  }
  for (const auto& centre : config._centerBackCookieDataset) {
    const std::string what = "centre back " + std::to_string(static_cast<int>(centre._typeCenterBackCookie));
    if (auto p = Picture(file, what, centre._iconSprite)) return p;
    if (auto p = Picture(file, what, centre._centerBackMaterial._texture)) return p;
  }
  const std::string level = modes::creator::LevelConfig::kResource;
  if (!engine::Resources::Exists(level)) return engine::Resources::PathOf(level).string() + ": missing";
  return std::nullopt;
}

}  // namespace hc::app
