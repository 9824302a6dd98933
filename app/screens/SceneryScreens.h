#pragma once
// The screens of the skins, the card bonus and the locations, in the screen kit's look: the new
// cookie skin, the card draw, the new location, and the game screen's strip toward the next
// location.
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::ui {
class ScreenGame;
}

namespace hc::app::screens {

inline constexpr const char* kScreenUnlockCookieSkinsTemplate = "ScreenUnlockCookieSkins";
inline constexpr const char* kScreenUnlockWallpaperTemplate = "ScreenUnlockWallpaper";
inline constexpr const char* kScreenCardBonusTemplate = "ScreenCardBonus";

void RegisterSceneryScreenTemplates();

engine::GameObject& BuildScreenUnlockCookieSkins(engine::Transform* parent);
engine::GameObject& BuildScreenUnlockWallpaper(engine::Transform* parent);
engine::GameObject& BuildScreenCardBonus(engine::Transform* parent);
// Fills the game screen's location panel with the strip: the current place, the steps, the next.
void BuildWallpaperStrip(engine::Transform& panel, ui::ScreenGame& screen);

}  // namespace hc::app::screens
