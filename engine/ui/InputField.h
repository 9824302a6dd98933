#pragma once
// A one-line text entry. Pressing it focuses it (and asks the platform for text input, which
// brings up the IME or an on-screen keyboard); typed text is inserted at the caret up to the
// character limit, counted in characters as the player sees them (engine/ui/Graphemes.h), not
// bytes or code points, so a Russian or Japanese name, an accented letter or an emoji family is
// cut, deleted and stepped over whole. IME compositions show in place until committed.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hc::engine {

class Graphic;
class Text;

class InputField : public Selectable {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& GetText() const { return _text; }
  // Sanitised and cut to the limit; the caret moves to the end. Notifies on a change.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  // 0 means no limit. Lowering it cuts the current text.
  int CharacterLimit() const { return _limit; }
  void SetCharacterLimit(int limit);
  // Caret position in code points from the start.
  int CaretPosition() const { return _caret; }
  void SetCaretPosition(int position);
  const std::string& Composition() const { return _composition; }

  // Typing, as the platform delivers it; usable directly from tests and tools.
  void InsertText(std::string_view typed);
  void SetComposition(std::string_view composing);
  void Backspace();
  void DeleteForward();

  bool IsFocused() const { return _focused; }
  void Focus();
  // Ends editing: onEndEdit with the text.
  void Unfocus() { EndEdit(true); }

  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);

  void OnSelect() override;
  // A tap on a field left with Return (still the selected object) takes typing again.
  void OnPointerDown(PointerEventData& e) override;
  void OnDeselect() override;
  void Update() override;
  void OnDisable() override;

 private:
  void EndEdit(bool notify);
  void Changed(bool notify);
  void RefreshShown();
  std::u32string Chars() const;

  std::string _text;
  std::string _composition;
  int _limit = 0;
  int _caret = 0;
  bool _focused = false;
  Handle<Text> _textComponent;
  Handle<Graphic> _placeholder;
};

}  // namespace hc::engine
