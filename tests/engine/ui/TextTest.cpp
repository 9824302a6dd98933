/*
 * Checks the path from raw bytes to placed glyphs: UTF-8 decoding, tag parsing into styled
 * characters, glyph lookup by script and size, and line layout inside a box. The first two stages
 * are tested on plain values, while the layout tests change one Text component step by step and
 * ask for its layout again after each change. Glyphs come from the shared FontLibrary, so these
 * tests need its fonts to be available. Layout results are in canvas units, whereas glyph sizes
 * are in pixels, and the last test ties the two together.
 */
#include <gtest/gtest.h>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace hc::testing {
namespace {

using namespace hc::engine;

TEST(Utf8, DecodeDropsMalformedBytesAndKeepsTheRest) {
  struct Case {
    const char* what;
    std::string in;
    // A bad sequence is dropped whole, with no replacement character. The bytes ED A0 80 would
    // encode U+D800 and F4 90 80 80 would encode U+110000, so neither may yield a code point, yet
    // the letter after them must survive.
    std::u32string out;
  } cases[] = {
      {"ascii", "abc", U"abc"},
      {"mixed scripts", "Aя蜂🍪", U"Aя蜂🍪"},
      {"cut at the end", "ab\xE8\x9C", U"ab"},
      {"lone continuation", "a\x80z", U"az"},
      {"overlong slash", "\xC0\xAFx", U"x"},
      {"surrogate", "\xED\xA0\x80y", U"y"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80q", U"q"},
      {"empty", "", U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = Utf8::Decode(c.in);
    EXPECT_EQ(std::u32string(got.begin(), got.end()), c.out);
    // Sanitize must agree with decoding and encoding again, so cleaned text and drawn text hold
    // the same characters.
    EXPECT_EQ(Utf8::Sanitize(c.in), Utf8::Encode(got));
  }
}

TEST(RichTextParse, BoldAndColourTagsNestAndUnknownTagsStay) {
  const glm::vec4 white(1.0f);
  // The inner colour tag must leave bold on, and closing it must not close the outer tag: "c" is
  // both bold and red, and "d" is back to plain white.
  auto chars = RichText::Parse("a<b>b<color=#FF0000>c</color></b>d", white, true);
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_FALSE(chars[0].bold);
  EXPECT_TRUE(chars[1].bold);
  EXPECT_TRUE(chars[2].bold);
  EXPECT_EQ(chars[2].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(chars[3].color, white);
  EXPECT_FALSE(chars[3].bold);

  struct Case {
    const char* in;
    // The full length of the input, because a tag that is unknown, malformed, unopened or
    // unfinished stays as visible text: "<i>x</i>" gives 3 + 1 + 4 = 8 characters.
    size_t length;
  } literal[] = {{"<i>x</i>", 8}, {"<color=#GG0000>x", 16}, {"</b>x", 5}, {"1 < 2", 5}, {"<b", 2}};
  for (const Case& c : literal) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(RichText::Parse(c.in, white, true).size(), c.length);
  }
  // With the last argument false, even a valid tag is kept as literal text.
  EXPECT_EQ(RichText::Parse("<b>x</b>", white, false).size(), 8u);
  // The tag colour keeps the label's own opacity.
  EXPECT_FLOAT_EQ(RichText::Parse("<color=#00FF0080>g", {1, 1, 1, 0.5f}, true)[0].color.a,
                  0.5f * 128 / 255.0f);
}

class TextTest : public UiTest {};

TEST_F(TextTest, FontsHaveEveryScriptTheGameShows) {
  FontLibrary& fonts = FontLibrary::Shared();
  ASSERT_TRUE(fonts.Available());
  for (char32_t ch : {U'A', U'Ж', U'蜂', U'ク', U'ё'}) {
    SCOPED_TRACE(static_cast<unsigned>(ch));
    EXPECT_TRUE(fonts.HasGlyph(ch, FontScript::Default));
    EXPECT_TRUE(fonts.HasGlyph(ch, FontScript::Cjk));
    const Glyph* g = fonts.GetGlyph(ch, 32, false, FontScript::Default);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->hasBitmap);
    EXPECT_GT(g->advance, 0.0f);
  }
  EXPECT_EQ(FontLibrary::ScriptForLanguage("CN"), FontScript::Cjk);
  // Language codes are accepted in lower case as well as upper case.
  EXPECT_EQ(FontLibrary::ScriptForLanguage("ja"), FontScript::Cjk);
  EXPECT_EQ(FontLibrary::ScriptForLanguage("RU"), FontScript::Default);
}

// Regression: emoji in a player's name drew as missing-glyph boxes, and the joiners and variation
// selectors between them as boxes of their own.
TEST_F(TextTest, EmojiDrawAndTheirJoinersTakeNoRoom) {
  FontLibrary& fonts = FontLibrary::Shared();
  ASSERT_TRUE(fonts.Available());
  for (char32_t ch : {char32_t{0x1F36A}, char32_t{0x1F469}, char32_t{0x2764}, char32_t{0x1F44B}}) {
    SCOPED_TRACE(static_cast<unsigned>(ch));
    for (FontScript script : {FontScript::Default, FontScript::Cjk})
      EXPECT_TRUE(fonts.HasGlyph(ch, script)) << "tools/setup.sh installs the symbol face";
  }
  for (char32_t ch : {char32_t{0x200D}, char32_t{0xFE0F}, char32_t{0xE0067}}) {
    SCOPED_TRACE(static_cast<unsigned>(ch));
    const Glyph* g = fonts.GetGlyph(ch, 32, false, FontScript::Default);
    // These code points still need an entry, one without bitmap or advance, so that they neither
    // draw a box nor push the next character along.
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->hasBitmap);
    EXPECT_EQ(g->advance, 0.0f);
  }
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenCjkCharacters) {
  auto& canvas = Canvas();
  auto& box = UiFactory::CreateObject("Box", T(canvas), {0.5f, 0.5f}, {0, 0}, {220, 400});
  Text& text = box.AddComponent<Text>();
  text.SetFontSize(30);
  struct Case {
    const char* what;
    const char* text;
    FontScript script;
  } cases[] = {
      {"english", "Carve the honeycomb cookie slowly", FontScript::Default},
      {"russian", "Вырежи фигуру из печенья осторожно", FontScript::Default},
      {"chinese, no spaces", "小心地从饼干中雕刻出图形吧朋友们", FontScript::Cjk},
      {"japanese, no spaces", "クッキーから形をゆっくり切り抜こう", FontScript::Cjk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    text.SetScript(c.script);
    text.SetText(c.text);
    text.SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    const TextLayoutResult& wrapped = text.Layout();
    EXPECT_GT(wrapped.lineCount, 1);
    EXPECT_LE(wrapped.size.x, 220.0f + 0.5f);
    for (const PlacedGlyph& g : wrapped.glyphs) {
      // The box is 220 wide around its centre, so its edges are at -110 and 110. The 3 extra units
      // allow for ink that reaches slightly past a glyph's advance.
      EXPECT_GE(g.rect.min.x, -110.0f - 3.0f);
      EXPECT_LE(g.rect.max.x, 110.0f + 3.0f);
    }
    text.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(text.Layout().lineCount, 1);
    // Proves that the text really is wider than the box, so the wrapping above was forced.
    EXPECT_GT(text.Layout().size.x, 220.0f);
  }
}

// Regression: Japanese broke anywhere between characters, so a label could start its second line
// with the long vowel mark of "クッキー" or a small "っ".
TEST_F(TextTest, JapaneseNeverStartsALineWithAMarkThatBelongsToTheCharacterBefore) {
  auto& canvas = Canvas();
  auto& box = UiFactory::CreateObject("Box", T(canvas), {0.5f, 0.5f}, {0, 0}, {220, 600});
  Text& text = box.AddComponent<Text>();
  text.SetFontSize(30);
  text.SetScript(FontScript::Cjk);
  text.SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
  text.SetVerticalOverflow(Text::VerticalOverflow::Overflow);
  const std::u32string phrase = U"レベルをクリアして新しいクッキーを焼こう。ちょっと待ってね！";
  const std::u32string mustNotLead = U"ーっょ。！";
  text.SetText(Utf8::Encode(std::vector<char32_t>(phrase.begin(), phrase.end())));
  int wrapped = 0;
  // Every width from the longest unbreakable run ("ちょっ", three characters) to the whole phrase,
  // so each place a line can end is met.
  for (float width = 100.0f; width <= 900.0f; width += 3.0f) {
    SCOPED_TRACE(width);
    UiFactory::Rect(box).SetSizeDelta({width, 600.0f});
    const TextLayoutResult& laid = text.Layout();
    // One glyph for each code point, in order, lets index i name the same character in the phrase
    // and in the layout.
    ASSERT_EQ(laid.glyphs.size(), phrase.size());
    for (size_t i = 1; i < phrase.size(); ++i) {
      // With y pointing up, a glyph whose top is below the bottom of the one before it has started
      // a new line.
      const bool newLine = laid.glyphs[i].rect.max.y < laid.glyphs[i - 1].rect.min.y;
      if (!newLine) continue;
      ++wrapped;
      EXPECT_EQ(mustNotLead.find(phrase[i]), std::u32string::npos) << i;
    }
  }
  // Without a single line break the loop would check nothing and still pass.
  EXPECT_GT(wrapped, 0) << "the narrow widths wrap";
}

TEST_F(TextTest, TruncationBestFitAndAlignment) {
  auto& canvas = Canvas();
  auto& box = UiFactory::CreateObject("Box", T(canvas), {0.5f, 0.5f}, {0, 0}, {200, 80});
  Text& text = box.AddComponent<Text>();
  text.SetFontSize(30);
  text.SetText("one two three four five six seven eight nine ten");
  const int lines = text.Layout().lineCount;
  // One line may run past the bottom edge: 80 + 30 = 110, so at most three lines of 30 are
  // allowed.
  EXPECT_LE(static_cast<float>(lines) * 30.0f, 80.0f + 30.0f);
  EXPECT_FALSE(text.Layout().fits);
  text.SetVerticalOverflow(Text::VerticalOverflow::Overflow);
  EXPECT_GT(text.Layout().lineCount, lines);
  text.SetVerticalOverflow(Text::VerticalOverflow::Truncate);
  // Best fit may shrink the text, with 8 as the lower limit, so the same words that were cut at
  // size 30 must now fit at a smaller size.
  text.SetBestFit(true, 8);
  EXPECT_TRUE(text.Layout().fits);
  EXPECT_LT(text.ShownFontSize(), 30);

  // Best fit is switched off and the text made short, so that only the alignment can move the
  // first glyph.
  text.SetBestFit(false);
  text.SetText("Hi");
  float lefts[3];
  int i = 0;
  for (TextAnchor a : {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight}) {
    text.SetAlignment(a);
    lefts[i++] = text.Layout().glyphs.front().rect.min.x;
  }
  // Spare width goes to the right, to both sides or to the left of the text, so the first glyph's
  // left edge must move right at each step.
  EXPECT_LT(lefts[0], lefts[1]);
  EXPECT_LT(lefts[1], lefts[2]);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheScreenSize) {
  auto& canvas = Canvas();
  auto& box = UiFactory::CreateObject("Box", T(canvas), {0.5f, 0.5f}, {0, 0}, {400, 100});
  Text& text = box.AddComponent<Text>();
  text.SetFontSize(40);
  text.SetText("H");
  Layout();
  const float small = text.Layout().glyphs.at(0).rect.Height();
  // Twice the first screen in both directions, so the canvas scale goes from 1 to 2 and a 40-unit
  // font needs 80-pixel glyphs.
  SetScreen(1440, 2560);
  Layout();
  // Same size in canvas units, but now drawn from a glyph twice as many pixels tall.
  EXPECT_NEAR(text.Layout().glyphs.at(0).rect.Height(), small, 1.0f);
  const Glyph* big = FontLibrary::Shared().GetGlyph(U'H', 80, false, FontScript::Default);
  const Glyph* base = FontLibrary::Shared().GetGlyph(U'H', 40, false, FontScript::Default);
  // The tolerance of 2 pixels absorbs the rounding of each bitmap to whole pixels.
  EXPECT_NEAR(big->size.y, base->size.y * 2.0f, 2.0f);
}

}  // namespace
}  // namespace hc::testing
