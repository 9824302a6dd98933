#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphemes.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace hc::testing {
namespace {

using namespace hc::engine;

class WidgetTest : public UiTest {
 protected:
  // Area covered by this frame's quads, in screen pixels (each quad may be a triangle).
  double DrawnArea() {
    _ui->BuildMesh(W(), H());
    const auto& v = _ui->LastMesh().Vertices();
    double area = 0.0;
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
      double a = 0.0;
      for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = v[q + i].position, n = v[q + (i + 1) % 4].position;
        a += static_cast<double>(p.x) * n.y - static_cast<double>(n.x) * p.y;
      }
      area += std::abs(a) * 0.5;
    }
    return area;
  }
};

TEST_F(WidgetTest, FillAmountsCoverTheirShareOfTheRectangle) {
  auto& canvas = Canvas();
  struct Case {
    Image::FillMethod method;
    int origin;
    glm::vec2 size;
    float amount;
    double share;
  } cases[] = {
      {Image::FillMethod::Horizontal, Image::Left, {200, 100}, 0.3f, 0.3},
      {Image::FillMethod::Horizontal, Image::Right, {200, 100}, 0.75f, 0.75},
      {Image::FillMethod::Vertical, Image::Bottom, {200, 100}, 0.5f, 0.5},
      {Image::FillMethod::Vertical, Image::Top, {200, 100}, 1.0f, 1.0},
      {Image::FillMethod::Horizontal, Image::Left, {200, 100}, 0.0f, 0.0},
      // Radial fills from the middle of an edge: every eighth of a turn on a square sweeps to a
      // corner or an edge middle, so the share is exact.
      {Image::FillMethod::Radial360, Image::RadialTop, {100, 100}, 0.125f, 0.125},
      {Image::FillMethod::Radial360, Image::RadialTop, {100, 100}, 0.25f, 0.25},
      {Image::FillMethod::Radial360, Image::RadialBottom, {100, 100}, 0.625f, 0.625},
      {Image::FillMethod::Radial360, Image::RadialLeft, {200, 100}, 0.5f, 0.5},
      {Image::FillMethod::Radial360, Image::RadialRight, {200, 100}, 0.75f, 0.75},
  };
  Image& image = UiFactory::CreateImage("Bar", T(canvas), nullptr);
  image.SetType(Image::Type::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                      << " amount " << c.amount);
    image.Rect()->SetSizeDelta(c.size);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    EXPECT_NEAR(DrawnArea(), c.share * c.size.x * c.size.y, 0.5);
  }
  // A horizontal fill from the left stays on the left.
  image.Rect()->SetSizeDelta({200, 100});
  image.SetFillMethod(Image::FillMethod::Horizontal);
  image.SetFillOrigin(Image::Left);
  image.SetFillAmount(0.25f);
  _ui->BuildMesh(W(), H());
  for (const UiVertex& v : _ui->LastMesh().Vertices()) EXPECT_LE(v.position.x, 310.0f + 0.01f);
}

TEST_F(WidgetTest, FillAmountRejectsBadValues) {
  auto& canvas = Canvas();
  Image& image = UiFactory::CreateImage("Bar", T(canvas), nullptr);
  image.SetFillAmount(0.4f);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    image.SetFillAmount(bad);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.4f);
  }
  image.SetFillAmount(-3.0f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
  image.SetFillAmount(7.0f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(WidgetTest, NineSliceKeepsCornersAtBorderSize) {
  auto& canvas = Canvas();
  auto tex = Texture::FromPixels(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
  auto sprite = Sprite::Create(tex, {{0, 0}, {64, 64}}, {16, 16, 16, 16});
  Image& image = UiFactory::CreateImage("Panel", T(canvas), sprite);
  EXPECT_EQ(image.GetType(), Image::Type::Sliced);
  image.Rect()->SetSizeDelta({300, 200});
  _ui->BuildMesh(W(), H());
  const auto& v = _ui->LastMesh().Vertices();
  ASSERT_EQ(v.size(), 9u * 4u);
  // The bottom-left corner piece: 16 x 16 pixels showing the sprite's first quarter of texture.
  const glm::vec2 size = v[2].position - v[0].position;
  EXPECT_NEAR(size.x, 16.0f, 1e-3f);
  EXPECT_NEAR(size.y, 16.0f, 1e-3f);
  EXPECT_NEAR(v[2].uv.x, 0.25f, 1e-5f);
  EXPECT_NEAR(DrawnArea(), 300.0 * 200.0, 0.5);
  // Smaller than its borders: the borders shrink instead of overlapping.
  image.Rect()->SetSizeDelta({20, 20});
  EXPECT_NEAR(DrawnArea(), 400.0, 0.5);
}

TEST_F(WidgetTest, GridPlacesSevenCellsInThreeColumns) {
  auto& canvas = Canvas();
  auto& grid = UiFactory::CreateObject("Grid", T(canvas), {0, 1}, {0, 0}, {400, 10});
  auto& layout = grid.AddComponent<GridLayoutGroup>();
  layout.SetCellSize({100, 80});
  layout.SetSpacing({10, 20});
  layout.SetPadding({5, 0, 7, 0});
  layout.SetConstraintCount(3);
  layout.SetFitHeight(true);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&UiFactory::CreateObject("Cell" + std::to_string(i), T(grid)));
  auto& hidden = UiFactory::CreateObject("Hidden", T(grid));
  hidden.SetActive(false);              // inactive children take no cell
  R(*cells[4]).SetPivot({0.2f, 0.9f});  // the pivot must not move the cell
  Layout();
  EXPECT_EQ(layout.RowCountFor(7), 3);
  EXPECT_FLOAT_EQ(R(grid).Size().y, 7 + 3 * 80 + 2 * 20);
  const UiRect gridRect = R(grid).ScreenRect();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const UiRect r = R(*cells[i]).ScreenRect();
    const float left = gridRect.min.x + 5 + (i % 3) * 110;
    const float top = gridRect.max.y - 7 - (i / 3) * 100;
    EXPECT_NEAR(r.min.x, left, 1e-3f);
    EXPECT_NEAR(r.max.y, top, 1e-3f);
    EXPECT_NEAR(r.Width(), 100, 1e-3f);
    EXPECT_NEAR(r.Height(), 80, 1e-3f);
  }
}

TEST_F(WidgetTest, InputFieldLimitCountsCharactersNotBytes) {
  auto& canvas = Canvas();
  auto& go = UiFactory::CreateObject("Name", T(canvas));
  auto& field = go.AddComponent<InputField>();
  std::vector<std::string> changes;
  field.onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  struct Case {
    const char* what;
    int limit;
    std::vector<std::string> typed;
    std::string text;
  } cases[] = {
      {"latin", 5, {"Honey", "comb"}, "Honey"},
      {"cyrillic is two bytes a letter", 4, {"Печенье"}, "Пече"},
      {"chinese three bytes", 3, {"蜂", "蜜饼干"}, "蜂蜜饼"},
      {"japanese mixed", 4, {"クッ", "キーです"}, "クッキー"},
      {"four-byte emoji", 2, {"🍪🍪🍪"}, "🍪🍪"},
      {"cut sequences and stray bytes are dropped",
       10,
       {"a\xE8\x9C",
        "\xFF"
        "b"},
       "ab"},
      {"control characters are dropped", 10, {"x\ny\tz"}, "xyz"},
      {"no limit", 0, {"Печенье", "蜂蜜"}, "Печенье蜂蜜"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field.SetTextWithoutNotify("");
    field.SetCharacterLimit(c.limit);
    for (const std::string& t : c.typed) field.InsertText(t);
    EXPECT_EQ(field.GetText(), c.text);
  }
  // Backspace removes a whole character, and the caret inserts in the middle.
  changes.clear();
  field.SetCharacterLimit(0);
  field.SetText("Пёс");
  field.Backspace();
  EXPECT_EQ(field.GetText(), "Пё");
  field.SetCaretPosition(1);
  field.InsertText("日");
  EXPECT_EQ(field.GetText(), "П日ё");
  EXPECT_EQ(field.CaretPosition(), 2);
  EXPECT_EQ(changes, (std::vector<std::string>{"Пёс", "Пё", "П日ё"}));
  // Lowering the limit cuts the text already there.
  field.SetCharacterLimit(1);
  EXPECT_EQ(field.GetText(), "П");
  // A full field ignores more typing without notifying.
  changes.clear();
  field.InsertText("x");
  EXPECT_TRUE(changes.empty());
}

// Regression: the limit counted code points, so a name cut at the limit could end in half an emoji
// family (a dangling joiner) or in a letter that had lost its accent, and backspace took a skin
// tone or an accent off instead of the character.
TEST_F(WidgetTest, InputFieldCutsAndDeletesWholeCharactersAsThePlayerSeesThem) {
  auto& go = UiFactory::CreateObject("Name", T(Canvas()));
  auto& field = go.AddComponent<InputField>();
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // five code points
  const std::string waving = "\U0001F44B\U0001F3FD";                        // hand and skin tone
  const std::string flag = "\U0001F1EF\U0001F1F5";                          // J and P letters
  const std::string accented = "e\u0301";                                   // e and an acute
  const std::string gaDakuten = "\u304B\u3099";  // か and a combining voicing mark
  std::string pile = "a", kept = "a";            // one letter under forty acute accents, and what stays of it
  for (int i = 0; i < 40; ++i) pile += "\u0301";
  for (size_t i = 1; i < Graphemes::kMaxCodePointsPerCharacter; ++i) kept += "\u0301";
  struct Case {
    const char* what;
    int limit;
    std::vector<std::string> typed;
    std::string text;
  } cases[] = {
      {"an emoji family is one character", 2, {"a" + family + "b"}, "a" + family},
      {"a family that does not fit is left out whole", 2, {"ab", family}, "ab"},
      {"a skin tone stays with its hand", 1, {waving + waving}, waving},
      {"two flags are two characters", 1, {flag + flag}, flag},
      {"an accent typed into a full field joins its letter", 3, {"Cafe", "\u0301"}, "Caf\u0301"},
      {"combining marks count with their letter",
       3,
       {accented + accented + accented + "x"},
       accented + accented + accented},
      {"kana with a combining voicing mark", 2, {gaDakuten + gaDakuten + gaDakuten}, gaDakuten + gaDakuten},
      {"a letter under a pile of accents keeps a few", 0, {pile}, kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field.SetCharacterLimit(0);
    field.SetTextWithoutNotify("");
    field.SetCharacterLimit(c.limit);
    for (const std::string& t : c.typed) field.InsertText(t);
    EXPECT_EQ(field.GetText(), c.text);
    EXPECT_EQ(Utf8::Sanitize(field.GetText()), field.GetText());
  }
  // Backspace, delete and the arrows take a whole character.
  field.SetCharacterLimit(0);
  field.SetText("x" + family + accented + waving);
  field.Backspace();
  EXPECT_EQ(field.GetText(), "x" + family + accented);
  field.Backspace();
  EXPECT_EQ(field.GetText(), "x" + family);
  field.SetCaretPosition(1);
  field.DeleteForward();
  EXPECT_EQ(field.GetText(), "x");
  // Setting a text cuts it the same way.
  field.SetCharacterLimit(2);
  field.SetText(flag + accented + family);
  EXPECT_EQ(field.GetText(), flag + accented);
  field.SetCharacterLimit(1);
  EXPECT_EQ(field.GetText(), flag);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextOnlyWhileFocused) {
  auto& canvas = Canvas();
  auto& go = UiFactory::CreateObject("Name", T(canvas), {0.5f, 0.5f}, {0, 0}, {300, 80});
  go.AddComponent<Image>();
  auto& field = go.AddComponent<InputField>();
  Text& label = UiFactory::CreateText("NameText", go.GetTransform(), "", 30);
  field.SetTextComponent(&label);
  std::string ended;
  field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });

  _input->Inject(InputEvent::TextCommit("lost"));
  Frames(1);
  EXPECT_EQ(field.GetText(), "");

  ASSERT_TRUE(UiSystem::Click("Name"));
  EXPECT_TRUE(field.IsFocused());
  EXPECT_TRUE(_input->TextInputWanted());
  _input->Inject(InputEvent::TextCompose("ねこ"));
  Frames(1);
  EXPECT_EQ(field.GetText(), "");
  EXPECT_EQ(field.Composition(), "ねこ");
  EXPECT_NE(label.GetText().find("ねこ"), std::string::npos);  // the composition shows in place
  _input->Inject(InputEvent::TextCommit("猫"));
  Frames(1);
  EXPECT_EQ(field.GetText(), "猫");
  EXPECT_EQ(field.Composition(), "");
  _input->Inject(InputEvent::KeyPress(Key::Return));
  Frames(1);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(_input->TextInputWanted());
  EXPECT_EQ(ended, "猫");

  // Switching the field off while editing ends the edit without telling anyone.
  ASSERT_TRUE(UiSystem::Click("Name"));
  ended.clear();
  go.SetActive(false);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(_input->TextInputWanted());
  EXPECT_EQ(ended, "");
}

// Regression: a field left with Return stayed the selected object, so the next tap on it did not
// select it again and typing went nowhere.
TEST_F(WidgetTest, AFieldLeftWithReturnTakesTypingAgainAtTheNextTap) {
  auto& canvas = Canvas();
  auto& go = UiFactory::CreateObject("Name", T(canvas), {0.5f, 0.5f}, {0, 0}, {300, 80});
  go.AddComponent<Image>();
  auto& field = go.AddComponent<InputField>();
  for (const char* typed : {"Пчела", "蜂"}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(UiSystem::Click("Name"));
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(_input->TextInputWanted());
    field.SetText("");
    _input->Inject(InputEvent::TextCommit(typed));
    Frames(1);
    EXPECT_EQ(field.GetText(), typed);
    _input->Inject(InputEvent::KeyPress(Key::Return));
    Frames(1);
    _input->Inject(InputEvent::KeyRelease(Key::Return));
    Frames(1);
    EXPECT_FALSE(field.IsFocused());
  }
}

TEST_F(WidgetTest, SliderClampsRoundsAndFollowsThePointer) {
  auto& canvas = Canvas();
  auto& go = UiFactory::CreateObject("Bonus", T(canvas), {0, 0}, {100, 100}, {400, 40});
  go.AddComponent<Image>();
  auto& slider = go.AddComponent<Slider>();
  auto& fill = UiFactory::CreateObject("Fill", go.GetTransform());
  R(fill).SetSizeDelta({0, 0});
  slider.SetFillRect(&R(fill));
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  slider.SetRange(10, 0);  // backwards: swapped
  EXPECT_FLOAT_EQ(slider.MinValue(), 0);
  EXPECT_FLOAT_EQ(slider.MaxValue(), 10);
  slider.SetValue(25);
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  slider.SetWholeNumbers(true);
  slider.SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider.Value(), 4);
  EXPECT_FLOAT_EQ(R(fill).AnchorMax().x, 0.4f);
  slider.SetValueWithoutNotify(5);
  EXPECT_EQ(seen, (std::vector<float>{10, 4}));

  // Press a quarter of the way along, then drag to three quarters.
  slider.SetWholeNumbers(false);
  Press({100 + 100, 120});
  EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
  MoveTo({100 + 300, 120});
  Release({100 + 300, 120});
  EXPECT_NEAR(slider.Value(), 7.5f, 1e-4f);
  slider.SetInteractable(false);
  Tap({110, 120});
  EXPECT_NEAR(slider.Value(), 7.5f, 1e-4f);
}

TEST_F(WidgetTest, DifferentTexturesShareBatchesUpToTheSlotCount) {
  auto& canvas = Canvas();
  std::vector<std::shared_ptr<Texture>> textures;
  for (int i = 0; i < 6; ++i)
    textures.push_back(Texture::FromPixels(4, 4, std::vector<std::uint8_t>(64, 255)));
  // Images on textures 0,1,0,1 interleaved with plain-colour quads: one batch.
  for (int i = 0; i < 4; ++i) {
    UiFactory::CreateImage("I" + std::to_string(i), T(canvas), Sprite::Create(textures[i % 2]));
    UiFactory::CreateImage("C" + std::to_string(i), T(canvas), nullptr);
  }
  _ui->BuildMesh(W(), H());
  EXPECT_EQ(_ui->LastDrawCalls(), 1);
  EXPECT_EQ(_ui->LastMesh().QuadCount(), 8);
  for (int i = 2; i < 6; ++i)
    UiFactory::CreateImage("T" + std::to_string(i), T(canvas), Sprite::Create(textures[i]));
  _ui->BuildMesh(W(), H());
  EXPECT_EQ(_ui->LastDrawCalls(), 2);  // six textures over four slots
}

TEST_F(WidgetTest, MaskClipsDrawnQuadsAndTheirTextureCoordinates) {
  auto& canvas = Canvas();
  auto& mask = UiFactory::CreateObject("Mask", T(canvas), {0, 0}, {100, 100}, {100, 100});
  mask.AddComponent<RectMask>();
  auto tex = Texture::FromPixels(4, 4, std::vector<std::uint8_t>(64, 255));
  Image& image = UiFactory::CreateImage("Row", T(mask), Sprite::Create(tex));
  image.Rect()->Place({0, 0}, {50, -20}, {100, 60});  // x 150..250, y 80..140: right and bottom stick out
  _ui->BuildMesh(W(), H());
  const auto& v = _ui->LastMesh().Vertices();
  ASSERT_EQ(v.size(), 4u);
  for (const UiVertex& p : v) {
    EXPECT_GE(p.position.x, 150.0f);
    EXPECT_LE(p.position.x, 200.0f);
    EXPECT_GE(p.position.y, 100.0f);
    EXPECT_LE(p.position.y, 140.0f);
  }
  // Half the width and two thirds of the height survive, showing the matching part of the texture.
  EXPECT_NEAR(v[2].uv.x - v[0].uv.x, 0.5f, 1e-5f);
  EXPECT_NEAR(v[2].uv.y - v[0].uv.y, 2.0f / 3.0f, 1e-5f);
  image.Rect()->SetAnchoredPosition({300, 300});  // wholly outside: nothing drawn
  _ui->BuildMesh(W(), H());
  EXPECT_EQ(_ui->LastMesh().QuadCount(), 0);
}

TEST_F(WidgetTest, TextDrawsOneGlyphQuadPerVisibleCharacterInItsColours) {
  auto& canvas = Canvas();
  Text& text = UiFactory::CreateText("Label", T(canvas), "ab <color=#FF0000>c</color>", 30, {0, 0, 1, 1});
  text.Rect()->Place({0.5f, 0.5f}, {0, 0}, {400, 60});
  _ui->BuildMesh(W(), H());
  const auto& v = _ui->LastMesh().Vertices();
  ASSERT_EQ(v.size(), 3u * 4u);  // the space has no quad
  EXPECT_EQ(_ui->LastMesh().Batches().at(0).textures[0], FontLibrary::Shared().AtlasTexture().get());
  EXPECT_EQ(v[0].color[2], 255);
  EXPECT_EQ(v[8].color[0], 255);
  EXPECT_EQ(v[8].color[2], 0);
}

}  // namespace
}  // namespace hc::testing
