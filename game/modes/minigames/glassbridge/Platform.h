#pragma once
// One glass panel of the bridge. A breakable one shatters the moment a character steps or lands on
// it: the panel goes, its shards fall, and so does whoever stood there. The panel knows its row
// and the panels a jump from it can reach.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/modes/minigames/Player.h"
#include "game/modes/minigames/glassbridge/ZoneJump.h"

namespace hc::engine {
class GameObject;
class Text;
class Transform;
}  // namespace hc::engine

namespace hc::modes::minigames {
class Player;
}

namespace hc::modes::minigames::glassbridge {

class Platform : public engine::Component {
 public:
  // Configured by the row's template.
  bool _isDestroyed = false;
  // The wide start and finish: room for everyone, so nobody's standing there blocks a jump.
  bool _roomy = false;
  engine::Handle<engine::GameObject> _bordersTransform;
  engine::Handle<engine::GameObject> _zonesTransform;
  engine::Handle<engine::Transform> _centerPlatform;
  engine::Handle<engine::GameObject> _destroyObjectTransform;
  engine::Handle<engine::Text> _titleText;
  std::string _keyTitleText;
  std::string _destroyAudioClip;
  ZoneJump _backZoneJump, _backSideZoneJump, _sideZoneJump, _sideEmptyZoneJump, _forwardZoneJump,
      _forwardSideZoneJump;

  bool IsDestroyed() const { return _isDestroyed; }
  int IndexRow() const { return _indexRow; }
  void SetIndexRow(int row) { _indexRow = row; }
  engine::Transform* CenterPlatform() const;
  // Whether the panel has shattered.
  bool IsBroken() const { return _broken; }
  // Who stands on the panel, so nobody jumps onto someone else's head.
  Player* Occupant() const { return _occupant.Get(); }
  void SetOccupant(Player* occupant) { _occupant.Reset(_roomy ? nullptr : occupant); }

  // Hides the markers and the title; links back to the row behind and across to the side panel.
  void Init(Platform* back, Platform* backSide, Platform* side);
  // Links ahead to the panel straight on and the one diagonally across.
  void InitForward(Platform* forward, Platform* forwardSide);
  void ShowText();
  void ShowBorders(bool show);
  // Shatters the panel: the shards show and fall, the panel itself goes.
  void DestroyPlatform();

 private:
  int _indexRow = 0;
  bool _broken = false;
  engine::Handle<Player> _occupant;
};

}  // namespace hc::modes::minigames::glassbridge
