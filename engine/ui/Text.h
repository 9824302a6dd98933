#pragma once
// A label. Glyphs are drawn at the exact screen size they appear at (font size times the canvas
// scale), so text stays crisp on any window; the layout is cached until something it depends on
// changes. The language picks the face order (see FontLibrary).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace hc::engine {

class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& GetText() const { return _text; }
  // Malformed UTF-8 is dropped.
  void SetText(std::string_view text);
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size);
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a) { _alignment = a; }
  HorizontalOverflow GetHorizontalOverflow() const { return _hOverflow; }
  void SetHorizontalOverflow(HorizontalOverflow o) { _hOverflow = o; }
  VerticalOverflow GetVerticalOverflow() const { return _vOverflow; }
  void SetVerticalOverflow(VerticalOverflow o) { _vOverflow = o; }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float s);
  bool RichText() const { return _rich; }
  void SetRichText(bool v) { _rich = v; }
  // Shrinks the font (down to `minSize`) until the text fits its rectangle.
  void SetBestFit(bool on, int minSize = 10);
  bool BestFit() const { return _bestFit; }
  FontScript Script() const { return _script; }
  void SetScript(FontScript s) { _script = s; }
  // The face order for a language code ("EN", "RU", "CN", "JP", ...).
  void SetLanguage(std::string_view code) { _script = FontLibrary::ScriptForLanguage(code); }

  // The laid-out text as drawn last (or now, for the current screen scale).
  const TextLayoutResult& Layout();
  // Size the text wants without wrapping, in canvas units.
  glm::vec2 PreferredSize();
  // Font size used after best fit.
  int ShownFontSize();

 protected:
  void Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) override;

 private:
  float ScreenScale() const;
  const TextLayoutResult& LayoutFor(float screenScale, const glm::vec4& color);

  std::string _text;
  int _fontSize = 32;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  HorizontalOverflow _hOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow _vOverflow = VerticalOverflow::Truncate;
  float _lineSpacing = 1.0f;
  bool _rich = true;
  bool _bestFit = false;
  int _bestFitMin = 10;
  FontScript _script = FontScript::Default;

  struct Key {
    std::string text;
    int fontSize = 0;
    float scale = 0.0f;
    glm::vec2 rectMin{0.0f}, rectMax{0.0f};
    glm::vec4 color{0.0f};
    int flags = 0;
    float lineSpacing = 0.0f;
    unsigned generation = 0;
    bool operator==(const Key&) const = default;
  };
  Key _key;
  bool _cached = false;
  TextLayoutResult _layout;
  int _shownSize = 0;
};

}  // namespace hc::engine
