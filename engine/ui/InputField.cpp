#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace hc::engine {
namespace {

std::string Join(const std::u32string& chars) {
  std::string out;
  for (char32_t c : chars) out += Utf8::Encode(c);
  return out;
}

// Control characters (a pasted tab or newline) have no place in a one-line field.
std::u32string Printable(std::string_view text) {
  std::u32string out;
  for (char32_t c : Utf8::Decode(text))
    if (c >= 0x20 && c != 0x7F) out += c;
  return out;
}

}  // namespace

std::u32string InputField::Chars() const {
  const auto v = Utf8::Decode(_text);
  return std::u32string(v.begin(), v.end());
}

void InputField::SetText(std::string_view text) {
  std::u32string chars = Printable(text);
  if (_limit > 0 && static_cast<int>(chars.size()) > _limit) chars.resize(static_cast<size_t>(_limit));
  const std::string next = Join(chars);
  const bool changed = next != _text;
  _text = next;
  _caret = static_cast<int>(chars.size());
  Changed(changed);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  std::u32string chars = Printable(text);
  if (_limit > 0 && static_cast<int>(chars.size()) > _limit) chars.resize(static_cast<size_t>(_limit));
  _text = Join(chars);
  _caret = static_cast<int>(chars.size());
  Changed(false);
}

void InputField::SetCharacterLimit(int limit) {
  _limit = std::max(0, limit);
  std::u32string chars = Chars();
  if (_limit > 0 && static_cast<int>(chars.size()) > _limit) {
    chars.resize(static_cast<size_t>(_limit));
    _text = Join(chars);
    _caret = std::min(_caret, _limit);
    Changed(true);
  }
}

void InputField::SetCaretPosition(int position) {
  _caret = std::clamp(position, 0, static_cast<int>(Chars().size()));
  RefreshShown();
}

void InputField::InsertText(std::string_view typed) {
  _composition.clear();
  std::u32string chars = Chars();
  std::u32string add = Printable(typed);
  if (_limit > 0) {
    const int room = std::max(0, _limit - static_cast<int>(chars.size()));
    if (static_cast<int>(add.size()) > room) add.resize(static_cast<size_t>(room));
  }
  if (add.empty()) return RefreshShown();
  _caret = std::clamp(_caret, 0, static_cast<int>(chars.size()));
  chars.insert(static_cast<size_t>(_caret), add);
  _caret += static_cast<int>(add.size());
  _text = Join(chars);
  Changed(true);
}

void InputField::SetComposition(std::string_view composing) {
  _composition = Join(Printable(composing));
  RefreshShown();
}

void InputField::Backspace() {
  std::u32string chars = Chars();
  _caret = std::clamp(_caret, 0, static_cast<int>(chars.size()));
  if (_caret == 0) return;
  chars.erase(static_cast<size_t>(_caret - 1), 1);
  --_caret;
  _text = Join(chars);
  Changed(true);
}

void InputField::DeleteForward() {
  std::u32string chars = Chars();
  _caret = std::clamp(_caret, 0, static_cast<int>(chars.size()));
  if (_caret >= static_cast<int>(chars.size())) return;
  chars.erase(static_cast<size_t>(_caret), 1);
  _text = Join(chars);
  Changed(true);
}

void InputField::Focus() {
  if (_focused || !IsInteractable()) return;
  _focused = true;
  _caret = static_cast<int>(Chars().size());
  Input::SetTextInputWanted(true);
  RefreshShown();
}

void InputField::EndEdit(bool notify) {
  if (!_focused) return;
  _focused = false;
  _composition.clear();
  Input::SetTextInputWanted(false);
  RefreshShown();
  if (notify) onEndEdit.Invoke(_text);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  Focus();
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  Focus();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  Unfocus();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Silent: a field switched off with its screen, or torn down with its scene, was not finished
  // by the player, and its listeners may already be gone.
  EndEdit(false);
}

void InputField::Update() {
  Selectable::Update();
  if (!_focused) return;
  for (const TextInput& t : Input::TextInputs()) {
    if (t.editing)
      SetComposition(t.text);
    else
      InsertText(t.text);
  }
  if (Input::GetKeyDown(Key::Backspace)) Backspace();
  if (Input::GetKeyDown(Key::Delete)) DeleteForward();
  if (Input::GetKeyDown(Key::Left)) SetCaretPosition(_caret - 1);
  if (Input::GetKeyDown(Key::Right)) SetCaretPosition(_caret + 1);
  if (Input::GetKeyDown(Key::Home)) SetCaretPosition(0);
  if (Input::GetKeyDown(Key::End)) SetCaretPosition(1 << 30);
  if (Input::GetKeyDown(Key::Return)) Unfocus();
  RefreshShown();
}

void InputField::Changed(bool notify) {
  RefreshShown();
  if (notify) onValueChanged.Invoke(_text);
}

void InputField::RefreshShown() {
  if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty() && _composition.empty() && !_focused);
  Text* label = _textComponent.Get();
  if (!label) return;
  std::u32string shown = Chars();
  const size_t at = static_cast<size_t>(std::clamp(_caret, 0, static_cast<int>(shown.size())));
  std::u32string comp = Printable(_composition);
  shown.insert(at, comp);
  // A blinking caret after the composition, half a second on, half off, on real time.
  if (_focused && std::fmod(Time::RealtimeSinceStartup(), 1.0) < 0.5) shown.insert(at + comp.size(), U"|");
  label->SetText(Join(shown));
}

void InputField::SetTextComponent(Text* text) {
  _textComponent.Reset(text);
  RefreshShown();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder.Reset(placeholder);
  RefreshShown();
}

}  // namespace hc::engine
