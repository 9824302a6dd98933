#pragma once
// One outfit of a character: the parts it is made of, each hung from one of the character's bones
// while worn and parked under the outfit's own hidden holder otherwise.
#include <vector>

#include "engine/core/Object.h"
#include "game/profile/TypeSkinEnum.h"

namespace hc::engine {
class Transform;
}

namespace hc::modes::minigames {

// The pivots of a character's body; an outfit part moves with the bone it hangs from.
enum class SkinBone : int { Root = 0, Hips, Torso, Head, ArmL, ArmR, LegL, LegR, Count };

struct PlayerSkin {
  struct Part {
    engine::Handle<engine::Transform> transform;
    SkinBone bone = SkinBone::Torso;
  };

  profile::TypeSkinEnum TypeSkin = profile::TypeSkinEnum::Skin1;
  engine::Handle<engine::Transform> MainSkinsTransform;
  std::vector<Part> SkinTransforms;
};

}  // namespace hc::modes::minigames
