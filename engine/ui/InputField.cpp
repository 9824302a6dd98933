/*
 * Holds the text as UTF-8 and edits it as code points: each edit decodes it, changes it at the
 * caret, encodes it again and goes through Changed, which redraws the label before listeners hear
 * of it. The caret counts code points, while the limit and the caret steps go by whole characters,
 * so the helpers below convert between the two. The composition is kept apart from the text and
 * joins it only in the label. While focused, Update feeds the platform's typing and the editing
 * keys into the same public methods that other code can call.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphemes.h"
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

// Within the limit, counted in characters as the player sees them (0: no limit).
std::u32string Fit(const std::u32string& chars, int limit) {
  // With no limit the code point count serves as the limit. A character takes at least one code
  // point, so nothing is cut.
  return Graphemes::Fit(chars, limit > 0 ? static_cast<size_t>(limit) : chars.size());
}

// The character boundary before (or after) the caret.
int Step(const std::u32string& chars, int caret, bool forward) {
  const std::vector<size_t> starts = Graphemes::Boundaries(chars);
  const auto at = static_cast<size_t>(std::clamp(caret, 0, static_cast<int>(chars.size())));
  if (forward) {
    const auto it = std::upper_bound(starts.begin(), starts.end(), at);
    return static_cast<int>(it == starts.end() ? chars.size() : *it);
  }
  const auto it = std::lower_bound(starts.begin(), starts.end(), at);
  return it == starts.begin() ? 0 : static_cast<int>(*std::prev(it));
}

}  // namespace

std::u32string InputField::Chars() const {
  const auto v = Utf8::Decode(_text);
  return std::u32string(v.begin(), v.end());
}

void InputField::SetText(std::string_view text) {
  const std::u32string chars = Fit(Printable(text), _limit);
  const std::string next = Join(chars);
  // Compared after sanitising and cutting, so input that differs only in what was dropped does not
  // notify.
  const bool changed = next != _text;
  _text = next;
  _caret = static_cast<int>(chars.size());
  Changed(changed);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  const std::u32string chars = Fit(Printable(text), _limit);
  _text = Join(chars);
  _caret = static_cast<int>(chars.size());
  Changed(false);
}

void InputField::SetCharacterLimit(int limit) {
  // A negative limit becomes 0, which lifts the limit.
  _limit = std::max(0, limit);
  const std::u32string chars = Chars();
  const std::u32string fitted = Fit(chars, _limit);
  if (fitted != chars) {
    _text = Join(fitted);
    // The cut takes text off the end, so a caret inside what remains keeps its place.
    _caret = std::min(_caret, static_cast<int>(fitted.size()));
    Changed(true);
  }
}

void InputField::SetCaretPosition(int position) {
  _caret = std::clamp(position, 0, static_cast<int>(Chars().size()));
  RefreshShown();
}

void InputField::InsertText(std::string_view typed) {
  // Committed text takes the place of the composition; left in, it would show twice.
  _composition.clear();
  const std::u32string chars = Chars();
  const std::u32string add = Printable(typed);
  _caret = std::clamp(_caret, 0, static_cast<int>(chars.size()));
  // As many whole typed characters as the limit has room for; an accent typed after a letter
  // joins that letter and takes no room of its own.
  const std::vector<size_t> cuts = Graphemes::Boundaries(add);
  // Tries the longest run first and shortens it by one character until nothing is cut from the
  // result. With limit 5, text "abcd" and "xyz" typed, runs of three and two give 7 and 6
  // characters and fail; one gives 5, so only "x" goes in. Testing the joined text, not the typed
  // part alone, is what lets an accent merge with the letter before it.
  for (auto cut = cuts.rbegin(); cut != cuts.rend() && *cut > 0; ++cut) {
    std::u32string next = chars;
    next.insert(static_cast<size_t>(_caret), add, 0, *cut);
    const std::u32string fitted = Fit(next, _limit);
    if (Graphemes::Count(fitted) != Graphemes::Count(next)) continue;
    _caret += static_cast<int>(*cut);
    _text = Join(fitted);
    return Changed(true);
  }
  // Nothing fitted, so the text is unchanged and listeners are not called, but the cleared
  // composition still has to leave the label.
  RefreshShown();
}

void InputField::SetComposition(std::string_view composing) {
  _composition = Join(Printable(composing));
  RefreshShown();
}

void InputField::Backspace() {
  std::u32string chars = Chars();
  _caret = std::clamp(_caret, 0, static_cast<int>(chars.size()));
  if (_caret == 0) return;
  // One character may span several code points, so the erased length is the distance to the
  // previous boundary, not 1.
  const int from = Step(chars, _caret, false);
  chars.erase(static_cast<size_t>(from), static_cast<size_t>(_caret - from));
  _caret = from;
  _text = Join(chars);
  Changed(true);
}

void InputField::DeleteForward() {
  std::u32string chars = Chars();
  _caret = std::clamp(_caret, 0, static_cast<int>(chars.size()));
  if (_caret >= static_cast<int>(chars.size())) return;
  const int to = Step(chars, _caret, true);
  chars.erase(static_cast<size_t>(_caret), static_cast<size_t>(to - _caret));
  _text = Join(chars);
  Changed(true);
}

void InputField::Focus() {
  // Selecting and pressing can both arrive for one tap; the second call stops here, so the caret
  // is not moved to the end again.
  if (_focused || !IsInteractable()) return;
  _focused = true;
  _caret = static_cast<int>(Chars().size());
  Input::SetTextInputWanted(true);
  RefreshShown();
}

void InputField::EndEdit(bool notify) {
  if (!_focused) return;
  // Cleared before anything else, so ending twice reports once: after Return has ended the edit, a
  // later OnDeselect returns at the check above, as does a listener that calls Unfocus.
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
    // Text still being composed replaces the previous composition; finished text is inserted.
    if (t.editing)
      SetComposition(t.text);
    else
      InsertText(t.text);
  }
  if (Input::GetKeyDown(Key::Backspace)) Backspace();
  if (Input::GetKeyDown(Key::Delete)) DeleteForward();
  if (Input::GetKeyDown(Key::Left)) SetCaretPosition(Step(Chars(), _caret, false));
  if (Input::GetKeyDown(Key::Right)) SetCaretPosition(Step(Chars(), _caret, true));
  if (Input::GetKeyDown(Key::Home)) SetCaretPosition(0);
  // Any position past the end will do, since SetCaretPosition clamps it.
  if (Input::GetKeyDown(Key::End)) SetCaretPosition(1 << 30);
  if (Input::GetKeyDown(Key::Return)) Unfocus();
  // Needed every frame even without input, because the caret's blink depends on the time.
  RefreshShown();
}

// Callers set both text and caret before calling this, so listeners see the finished state.
void InputField::Changed(bool notify) {
  RefreshShown();
  if (notify) onValueChanged.Invoke(_text);
}

// Builds the label from a copy, so neither the composition nor the caret mark gets into the text.
// With "abcd", the caret at 2 and "xy" being composed, the label reads "abxy|cd". The mark shows
// at 7.3 seconds and is hidden at 7.8.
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
  // The refresh fills the new label at once; a label set earlier keeps the last string it was
  // given.
  _textComponent.Reset(text);
  RefreshShown();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder.Reset(placeholder);
  RefreshShown();
}

}  // namespace hc::engine
