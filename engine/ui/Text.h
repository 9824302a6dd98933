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

  const std::string& GetText() const { return text_; }
  // Malformed UTF-8 is dropped.
  void SetText(std::string_view text);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  HorizontalOverflow GetHorizontalOverflow() const { return hOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow o) { hOverflow_ = o; }
  VerticalOverflow GetVerticalOverflow() const { return vOverflow_; }
  void SetVerticalOverflow(VerticalOverflow o) { vOverflow_ = o; }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  bool RichText() const { return rich_; }
  void SetRichText(bool v) { rich_ = v; }
  // Shrinks the font (down to `minSize`) until the text fits its rectangle.
  void SetBestFit(bool on, int minSize = 10);
  bool BestFit() const { return bestFit_; }
  FontScript Script() const { return script_; }
  void SetScript(FontScript s) { script_ = s; }
  // The face order for a language code ("EN", "RU", "CN", "JP", ...).
  void SetLanguage(std::string_view code) { script_ = FontLibrary::ScriptForLanguage(code); }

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

  std::string text_;
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
  float lineSpacing_ = 1.0f;
  bool rich_ = true;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  FontScript script_ = FontScript::Default;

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
  Key key_;
  bool cached_ = false;
  TextLayoutResult layout_;
  int shownSize_ = 0;
};

}  // namespace hc::engine
