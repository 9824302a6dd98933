/*
 * Ties each menu screen's template name to its builder; this has to run before any of those names
 * is looked up in engine::Templates.
 */
#include "app/screens/MenuScreenTemplates.h"

#include "engine/core/Templates.h"

namespace hc::app::screens {

void RegisterMenuScreenTemplates() {
  engine::Templates::Register(kScreenMenuTemplate, BuildScreenMenu);
  engine::Templates::Register(kScreenSettingTemplate, BuildScreenSetting);
  engine::Templates::Register(kScreenDailyRewardsTemplate, BuildScreenDailyRewards);
  engine::Templates::Register(kScreenShopToolsTemplate, BuildScreenShopTools);
}

}  // namespace hc::app::screens
