#pragma once
// Keeps the player's selected tool, picks which locked tool is won or bought next, and hands the
// chosen tool's template to the input controller. Profile changes go through DataManager.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/profile/TypeToolEnum.h"

namespace hc::carving {

class ToolController : public engine::Component {
 public:
  using SetToolAction = std::function<void(const std::string& needleTemplate)>;

  // The run-time switches that reach the tools. The caller reads them from the game's console
  // config, so the carving code never looks up the managers above it.
  struct Switches {
    bool unlockAll = false;  // every catalogued tool is owned from Init on
  };

  void Init(const ToolInformationConfig& toolInformationConfig, SetToolAction onSetToolAction,
            Switches switches);

  const ToolInformationConfig& ToolConfig() const { return _toolInformationConfig; }

  // Regular tools only; nullptr when `t` is not one.
  const ToolsConfig* GetToolConfig(profile::TypeToolEnum t) const;
  // The regular tool's shop icon; empty (with an error log) for a type that is not a regular tool.
  std::string GetToolIcon(profile::TypeToolEnum t) const;
  std::vector<ToolInfo> GetLockTools() const;
  // Weighted draws among the locked tools. Callers check IsAllToolOpen / IsAllSpecialToolOpen
  // first; with nothing left to draw they get Tool1 and an error log.
  profile::TypeToolEnum GenerateIdUnlockTool() const;
  profile::TypeToolEnum GenerateIdUnlockSpecialTool() const;
  void UnlockTool(profile::TypeToolEnum t);
  void SetTool(profile::TypeToolEnum t);
  bool IsAllToolOpen() const;
  bool IsAllSpecialToolOpen() const;
  bool CheckLockTool(profile::TypeToolEnum t) const;

  SetToolAction OnSetToolAction;

 private:
  const ToolInfo* FindSpecial(profile::TypeToolEnum t) const;
  void Equip(const std::string& needleTemplate) const;

  ToolInformationConfig _toolInformationConfig;
};

}  // namespace hc::carving
