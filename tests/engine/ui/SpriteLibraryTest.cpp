#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

// A content folder of its own: ui/sprites.json naming square sprites, each a flat colour of its
// own, so every atlas pixel tells which sprite it came from.
class SpriteLibraryTest : public hc::testing::EngineTest {
 protected:
  SpriteLibraryTest() : _shipped(FileSystem::ContentDir()) {}
  ~SpriteLibraryTest() override {
    FileSystem::SetContentDir(_shipped);
    SpriteLibrary::Clear();
  }

  static std::uint32_t ColourOf(int i) {
    return (std::uint32_t(40 + i * 20) << 24) | (std::uint32_t(200 - i * 10) << 16) |
           (std::uint32_t(i * 7) << 8) | 255u;
  }

  void Write(const std::vector<int>& sides) {
    const auto content = dataDir() / "content";
    std::filesystem::create_directories(content / "ui");
    std::string json = "{";
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const std::uint32_t c = ColourOf(static_cast<int>(i));
      std::vector<std::uint8_t> px;
      for (int p = 0; p < sides[i] * sides[i]; ++p)
        px.insert(px.end(), {std::uint8_t(c >> 24), std::uint8_t(c >> 16), std::uint8_t(c >> 8), 255});
      ASSERT_TRUE(
          Texture::SavePng(content / "ui" / ("s" + std::to_string(i) + ".png"), sides[i], sides[i], px));
      json += (i ? "," : "") + std::string("\"s") + std::to_string(i) + "\": {}";
    }
    std::ofstream(content / "ui" / "sprites.json") << json << "}";
    FileSystem::SetContentDir(content);
    SpriteLibrary::Clear();
  }

 private:
  std::filesystem::path _shipped;
};

// The atlas used to grow by doubling a side: ten sprites a little under a power of two filled
// barely half of it. It must hold each sprite exactly where its rectangle says, and waste little.
TEST_F(SpriteLibraryTest, TheAtlasHoldsEverySpriteWhereItsRectangleSaysAndLittleElse) {
  const std::vector<int> sides = {120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 30, 9};
  Write(sides);
  auto atlas = SpriteLibrary::AtlasTexture();
  ASSERT_TRUE(atlas);
  const int w = atlas->Width(), h = atlas->Height();
  EXPECT_EQ(w & (w - 1), 0) << w << " wide: a power of two";
  EXPECT_EQ(h % 16, 0) << h << " tall: whole steps of 16, so the first mip levels halve exactly";
  double needed = 0;
  for (int side : sides) needed += double(side + 4) * (side + 4);
  EXPECT_LE(double(w) * h, needed * 1.25) << w << "x" << h;
  EXPECT_FALSE(atlas->Mipmapped()) << "the interface samples its base level only";

  for (std::size_t i = 0; i < sides.size(); ++i) {
    auto sprite = SpriteLibrary::Get("s" + std::to_string(i));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture(), atlas.get());
    const UiRect r = sprite->PixelRect();
    EXPECT_EQ(r.Width(), sides[i]);
    EXPECT_EQ(r.Height(), sides[i]);
    // Rectangles count from the bottom; PixelAt from the top. Corners and the middle, and the
    // padding just outside repeats the edge.
    const int left = static_cast<int>(r.min.x), top = h - static_cast<int>(r.max.y);
    const int right = left + sides[i] - 1, bottom = top + sides[i] - 1;
    for (auto [x, y] : {std::pair{left, top},
                        {right, bottom},
                        {(left + right) / 2, (top + bottom) / 2},
                        {left - 1, top - 1},
                        {right + 2, bottom + 2}})
      EXPECT_EQ(atlas->PixelAt(x, y), ColourOf(static_cast<int>(i))) << "s" << i << " at " << x << "," << y;
  }
}

}  // namespace
