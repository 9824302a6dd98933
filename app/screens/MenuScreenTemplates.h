#pragma once
// The main menu and its popups: the menu itself, the settings, the daily rewards calendar and the
// shop.
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

inline constexpr const char* kScreenMenuTemplate = "ScreenMenu";
inline constexpr const char* kScreenSettingTemplate = "ScreenSetting";
inline constexpr const char* kScreenDailyRewardsTemplate = "ScreenDailyRewards";
inline constexpr const char* kScreenShopToolsTemplate = "ScreenShopTools";

void RegisterMenuScreenTemplates();

engine::GameObject& BuildScreenMenu(engine::Transform* parent);
engine::GameObject& BuildScreenSetting(engine::Transform* parent);
engine::GameObject& BuildScreenDailyRewards(engine::Transform* parent);
engine::GameObject& BuildScreenShopTools(engine::Transform* parent);

}  // namespace hc::app::screens
