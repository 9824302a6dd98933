/*
 * Turns a tool type into a template name and passes it to the callback given to Init, which must
 * run first because the lookups search the catalogue copied there. Ownership and the current
 * choice live in DataManager, so the object itself holds just that copy and the callback. A drawn
 * type is equipped by passing it to UnlockTool, which goes on through SetTool to Equip. Equipping
 * tries the regular list before the special one, while the draws keep the two lists apart.
 */
#include "game/carving/tools/ToolController.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/profile/DataManager.h"
#include "game/util/UtilityZT.h"

namespace hc::carving {
namespace {

using profile::DataManager;
using profile::TypeToolEnum;

// Copies the entries the profile reports as locked, in catalogue order; an empty result means
// nothing is left to draw.
std::vector<ToolInfo> Locked(const std::vector<ToolInfo>& infos) {
  std::vector<ToolInfo> out;
  for (const ToolInfo& info : infos)
    if (DataManager::Instance().CheckLockTool(info.ToolType())) out.push_back(info);
  return out;
}

TypeToolEnum Draw(const std::vector<ToolInfo>& candidates, const char* what) {
  if (candidates.empty()) {
    engine::Log::Error(std::string("No locked ") + what + " left to draw; Tool1 given instead");
    return TypeToolEnum::Tool1;
  }
  // The enum's number serves as the draw's id, so the id that comes back casts straight to a type:
  // Tool3 goes in as 2 and returns as 2.
  std::vector<util::UtilityZT::RandomInfo> infos;
  infos.reserve(candidates.size());
  for (const ToolInfo& info : candidates)
    infos.emplace_back(static_cast<int>(info.ToolType()), info.Chance(), 0.0f);
  return static_cast<TypeToolEnum>(util::UtilityZT::GenerateIdReward(infos));
}

// An empty list counts as open, in step with Draw having nothing to pick from it.
bool AllOpen(const std::vector<ToolInfo>& infos) {
  for (const ToolInfo& info : infos)
    if (DataManager::Instance().CheckLockTool(info.ToolType())) return false;
  return true;
}

}  // namespace

void ToolController::Init(const ToolInformationConfig& toolInformationConfig, SetToolAction onSetToolAction,
                          Switches switches) {
  // The catalogue and the callback are stored first: the pointers found below point into this
  // copy, and Equip does nothing while the callback is empty.
  _toolInformationConfig = toolInformationConfig;
  OnSetToolAction = std::move(onSetToolAction);

  DataManager& data = DataManager::Instance();
  const TypeToolEnum current = data.PlayerData().CurrentTypeTool;
  const ToolsConfig* regular = GetToolConfig(current);
  const ToolInfo* special = regular ? nullptr : FindSpecial(current);
  // The current tool is owned even if the profile lost it; a tool the catalogue no longer has is
  // not unlocked, the player falls back to the first needle instead.
  if (regular || special) data.UnlockTool(current);

  if (switches.unlockAll) {
    for (const ToolInfo& info : _toolInformationConfig.ToolInfos) data.UnlockTool(info.ToolType());
    for (const ToolInfo& info : _toolInformationConfig.SpecialToolInfos) data.UnlockTool(info.ToolType());
  }

  // The type is already the stored choice, so it is equipped directly; the fallback at the end
  // goes through SetTool because Tool1 must also be written to the profile.
  if (regular) {
    Equip(regular->NeedleTool());
    return;
  }
  if (special) {
    Equip(special->ToolsConfig().NeedleTool());
    return;
  }
  SetTool(TypeToolEnum::Tool1);
}

const ToolsConfig* ToolController::GetToolConfig(TypeToolEnum t) const {
  for (const ToolInfo& info : _toolInformationConfig.ToolInfos)
    if (info.ToolType() == t) return &info.ToolsConfig();
  return nullptr;
}

const ToolInfo* ToolController::FindSpecial(TypeToolEnum t) const {
  for (const ToolInfo& info : _toolInformationConfig.SpecialToolInfos)
    if (info.ToolType() == t) return &info;
  return nullptr;
}

std::string ToolController::GetToolIcon(TypeToolEnum t) const {
  for (const ToolInfo& info : _toolInformationConfig.ToolInfos)
    if (info.ToolType() == t) return info.ToolSprite();
  // Enum numbers start at 0 and tool names at 1, so type 6 is logged as Tool7.
  engine::Log::Error("GetToolIcon: Tool" + std::to_string(static_cast<int>(t) + 1) +
                     " is not a regular tool");
  return {};
}

std::vector<ToolInfo> ToolController::GetLockTools() const {
  return Locked(_toolInformationConfig.ToolInfos);
}

TypeToolEnum ToolController::GenerateIdUnlockTool() const {
  return Draw(GetLockTools(), "regular tool");
}

TypeToolEnum ToolController::GenerateIdUnlockSpecialTool() const {
  return Draw(Locked(_toolInformationConfig.SpecialToolInfos), "special tool");
}

void ToolController::UnlockTool(TypeToolEnum t) {
  DataManager::Instance().UnlockTool(t);
  SetTool(t);
}

void ToolController::SetTool(TypeToolEnum t) {
  // Stored before the lookup, so a type found in neither list stays in the profile until the Tool1
  // call below overwrites it.
  DataManager::Instance().SetCurrentTool(t);
  if (const ToolsConfig* regular = GetToolConfig(t)) {
    Equip(regular->NeedleTool());
    return;
  }
  if (const ToolInfo* special = FindSpecial(t)) {
    Equip(special->ToolsConfig().NeedleTool());
    return;
  }
  // A type the catalogue no longer has. Tool1 is tried once: a catalogue without it stores Tool1
  // and equips nothing instead of looping forever.
  if (t == TypeToolEnum::Tool1) {
    engine::Log::Error("The tool catalogue has no Tool1");
    return;
  }
  SetTool(TypeToolEnum::Tool1);
}

bool ToolController::IsAllToolOpen() const {
  return AllOpen(_toolInformationConfig.ToolInfos);
}

bool ToolController::IsAllSpecialToolOpen() const {
  return AllOpen(_toolInformationConfig.SpecialToolInfos);
}

bool ToolController::CheckLockTool(TypeToolEnum t) const {
  return DataManager::Instance().CheckLockTool(t);
}

void ToolController::Equip(const std::string& needleTemplate) const {
  if (OnSetToolAction) OnSetToolAction(needleTemplate);
}

}  // namespace hc::carving
