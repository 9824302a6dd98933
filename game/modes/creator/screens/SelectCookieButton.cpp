/*
 * Turns one cell into a design cell, a create cell or a blank one. Both Init overloads and
 * InitEmpty begin with Clear, which hides every part and drops the old listeners, and then switch
 * on just what their kind needs. A design cell stores its design and passes that stored copy to
 * the start and delete callbacks.
 */
#include "game/modes/creator/screens/SelectCookieButton.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/modes/creator/CookieIconCodec.h"

namespace hc::modes::creator {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::shared_ptr<engine::Sprite> SelectCookieButton::GenerateSprite(std::string_view text) {
  return engine::Sprite::Create(CookieIconCodec::ToTexture(text), "creator design");
}

void SelectCookieButton::Clear() {
  // The cell object itself stays active, even when all its parts are hidden for a blank cell.
  GetGameObject().SetActive(true);
  // The old _createCookieData stays in place; this flag is what makes Design() return null.
  _hasDesign = false;
  if (_selectButton) {
    // Without this, a cell set up twice would run the old action along with the new one on a
    // single tap.
    _selectButton->onClick.RemoveAllListeners();
    SetShown(&_selectButton->GetGameObject(), false);
  }
  if (_deleteButton) {
    _deleteButton->onClick.RemoveAllListeners();
    SetShown(&_deleteButton->GetGameObject(), false);
  }
  if (_iconCookieImage) SetShown(&_iconCookieImage->GetGameObject(), false);
  SetShown(_iconCreateCookieImage.Get(), false);
}

// Delete comes before start, and both have the same type, so swapped arguments would still
// compile.
void SelectCookieButton::Init(const profile::CreateCookieData& design, DesignAction onDelete,
                              DesignAction onStart) {
  Clear();
  _createCookieData = design;
  _hasDesign = true;
  if (_iconCookieImage) {
    // The icon is decoded from the design's text on each Init, and only if there is an image to
    // show it.
    _sprite = GenerateSprite(design._cookieIconString);
    _iconCookieImage->SetSprite(_sprite);
    SetShown(&_iconCookieImage->GetGameObject(), true);
  }
  // The cell keeps its own copy: the actions may change the list the design came from.
  if (_selectButton) {
    SetShown(&_selectButton->GetGameObject(), true);
    _selectButton->onClick.AddListener([this, onStart] {
      if (!_buttonClickAudioClip.empty()) engine::Sound::PlayEffect(_buttonClickAudioClip);
      if (onStart) onStart(_createCookieData);
    });
  }
  if (_deleteButton) {
    SetShown(&_deleteButton->GetGameObject(), true);
    _deleteButton->onClick.AddListener([this, onDelete] {
      if (!_buttonClickAudioClip.empty()) engine::Sound::PlayEffect(_buttonClickAudioClip);
      if (onDelete) onDelete(_createCookieData);
    });
  }
}

void SelectCookieButton::Init(std::function<void()> onCreateCookie) {
  Clear();
  SetShown(_iconCreateCookieImage.Get(), true);
  if (_selectButton) {
    SetShown(&_selectButton->GetGameObject(), true);
    // The same button serves both kinds of cell; here a tap passes no design.
    _selectButton->onClick.AddListener([this, onCreateCookie] {
      if (!_buttonClickAudioClip.empty()) engine::Sound::PlayEffect(_buttonClickAudioClip);
      if (onCreateCookie) onCreateCookie();
    });
  }
}

void SelectCookieButton::InitEmpty() {
  Clear();
}

}  // namespace hc::modes::creator
