#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/render/Material.h"
#include "engine/render/PngDecodeQueue.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

class TextureTest : public hc::testing::EngineTest {};

std::vector<std::uint8_t> Gradient(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 16);
      p[1] = static_cast<std::uint8_t>(y * 16);
      p[2] = static_cast<std::uint8_t>(x ^ y);
      p[3] = static_cast<std::uint8_t>(255 - x);
    }
  return px;
}

TEST_F(TextureTest, PngRoundTripKeepsEveryPixelAndTheRowOrder) {
  const auto path = dataDir() / "icons" / "grad.png";
  ASSERT_TRUE(Texture::SavePng(path, 5, 3, Gradient(5, 3)));
  auto loaded = Texture::FromPng(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 5);
  EXPECT_EQ(loaded->Height(), 3);
  EXPECT_EQ(loaded->Pixels(), Gradient(5, 3));
  EXPECT_EQ(loaded->PixelAt(4, 0), (std::uint32_t{64} << 24) | (0u << 16) | (4u << 8) | 251u)
      << "row 0 is the top";
  EXPECT_EQ(loaded->PixelAt(5, 0), 0u);
  EXPECT_EQ(loaded->PixelAt(-1, 2), 0u);
}

TEST_F(TextureTest, BadPixelBuffersAreRefused) {
  struct Case {
    int w, h;
    std::size_t bytes;
  };
  const Case cases[] = {{0, 4, 0}, {4, 0, 0}, {-2, -2, 16}, {2, 2, 15}, {2, 2, 17}, {20000, 1, 80000}};
  for (const Case& c : cases) {
    EXPECT_EQ(Texture::FromPixels(c.w, c.h, std::vector<std::uint8_t>(c.bytes)), nullptr)
        << c.w << "x" << c.h;
    EXPECT_FALSE(Texture::SavePng(dataDir() / "bad.png", c.w, c.h, std::vector<std::uint8_t>(c.bytes)));
  }
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "bad.png"));
  auto ok = Texture::FromPixels(1, 1, {1, 2, 3, 4});
  ASSERT_TRUE(ok);
  EXPECT_FALSE(ok->SetPixels(2, 2, {1, 2, 3}));
  EXPECT_EQ(ok->Width(), 1) << "a refused update keeps the old pixels";
  EXPECT_EQ(ok->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

// The glyph atlas: one byte a pixel, read back as white with that alpha, so what the UI draws and
// what a screenshot of the atlas shows agree.
TEST_F(TextureTest, AlphaTexturesHoldOneBytePerPixelAndReadAsWhite) {
  EXPECT_EQ(Texture::FromAlpha(2, 2, std::vector<std::uint8_t>(16)), nullptr) << "RGBA-sized bytes";
  EXPECT_EQ(Texture::FromAlpha(0, 2, {}), nullptr);
  auto t = Texture::FromAlpha(3, 2, {0, 10, 20, 30, 40, 50});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Format(), TextureFormat::Alpha8);
  t->SetMipmapped(true);
  EXPECT_FALSE(t->Mipmapped()) << "an alpha texture never has mip levels";
  EXPECT_TRUE(Texture::FromPixels(1, 1, {1, 2, 3, 4})->Mipmapped()) << "an RGBA one has them unless told";
  EXPECT_EQ(t->PixelAt(1, 1), 0xffffff28u);
  EXPECT_EQ(t->PixelAt(3, 0), 0u);
  EXPECT_FALSE(t->SetPixels(3, 2, std::vector<std::uint8_t>(24))) << "an RGBA buffer is the wrong size";
  ASSERT_TRUE(t->SetPixels(1, 1, {7}));
  EXPECT_EQ(t->PixelAt(0, 0), 0xffffff07u);
  const auto png = dataDir() / "alpha.png";
  ASSERT_TRUE(t->SavePng(png));
  EXPECT_EQ(Texture::FromPng(png)->PixelAt(0, 0), 0xffffff07u);
}

TEST_F(TextureTest, BlocksLandWhereAskedAndOnlyInside) {
  auto rgba = Texture::FromPixels(4, 3, std::vector<std::uint8_t>(48, 0));
  const std::uint8_t two[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  // Two pixels a row out of a source three pixels wide: the pitch, not the width, finds row two.
  ASSERT_TRUE(rgba->WriteBlock(2, 1, 2, 2, two, 12));
  EXPECT_EQ(rgba->PixelAt(2, 1), 0x01020304u);
  EXPECT_EQ(rgba->PixelAt(3, 1), 0x05060708u);
  EXPECT_EQ(rgba->PixelAt(2, 2), 0x0a0b0c0du);
  EXPECT_EQ(rgba->PixelAt(1, 1), 0u) << "nothing left of the block";

  auto alpha = Texture::FromAlpha(4, 3, std::vector<std::uint8_t>(12, 0));
  const std::uint8_t ink[] = {200, 201, 202, 203};
  ASSERT_TRUE(alpha->WriteBlock(0, 2, 4, 1, ink, 4));
  EXPECT_EQ(alpha->PixelAt(3, 2), 0xffffffcbu);
  const struct {
    int x, y, w, h;
  } outside[] = {{-1, 0, 2, 1}, {0, -1, 1, 1}, {3, 0, 2, 1}, {0, 2, 1, 2}, {0, 0, -1, 1}};
  for (const auto& c : outside) {
    EXPECT_FALSE(alpha->WriteBlock(c.x, c.y, c.w, c.h, ink, 4))
        << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
  EXPECT_EQ(alpha->Pixels(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 200, 201, 202, 203}))
      << "a refused block writes nothing";
}

TEST_F(TextureTest, MissingOrCorruptPngsLogAndGiveNothing) {
  EXPECT_EQ(Texture::FromPng(dataDir() / "nowhere.png"), nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Texture: cannot read " + (dataDir() / "nowhere.png").string()));
  const auto junk = dataDir() / "junk.png";
  std::ofstream(junk) << "this is not a png";
  EXPECT_EQ(Texture::FromPng(junk), nullptr);
  EXPECT_EQ(Texture::FromPngBytes(""), nullptr);
}

// Pictures decoded beside the frame must read exactly as the ones decoded on the spot, however
// many are in flight and whether the worker or the first reader gets to a file first.
TEST_F(TextureTest, BackgroundDecodesGiveTheSamePixelsAsDecodingAtOnce) {
  std::vector<std::shared_ptr<Texture>> pending;
  for (int i = 0; i < 24; ++i) {
    const auto path = dataDir() / ("grad" + std::to_string(i) + ".png");
    ASSERT_TRUE(Texture::SavePng(path, 5 + i, 3, Gradient(5 + i, 3)));
    pending.push_back(Texture::FromPngInBackground(path));
    ASSERT_TRUE(pending.back());
    EXPECT_EQ(pending.back()->Width(), 5 + i) << "the size is known before the pixels";
    EXPECT_EQ(pending.back()->Height(), 3);
  }
  // Every other one is dropped unread: nothing may touch it afterwards.
  for (std::size_t i = 1; i < pending.size(); i += 2) pending[i].reset();
  for (std::size_t i = 0; i < pending.size(); i += 2) {
    EXPECT_EQ(pending[i]->Pixels(), Gradient(5 + static_cast<int>(i), 3)) << i;
    EXPECT_EQ(pending[i]->PixelAt(4, 0), (std::uint32_t{64} << 24) | (0u << 16) | (4u << 8) | 251u) << i;
  }
  // A texture replaced before its decode lands keeps the replacement.
  auto replaced = Texture::FromPngInBackground(dataDir() / "grad0.png");
  ASSERT_TRUE(replaced->SetPixels(1, 1, {1, 2, 3, 4}));
  EXPECT_EQ(replaced->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST_F(TextureTest, BackgroundDecodesOfBrokenFilesLogAndStayUsable) {
  EXPECT_EQ(Texture::FromPngInBackground(dataDir() / "nowhere.png"), nullptr);
  const auto junk = dataDir() / "junk.png";
  std::ofstream(junk) << "this is not a png";
  EXPECT_EQ(Texture::FromPngInBackground(junk), nullptr) << "a header that does not read refuses the file";

  // The header reads, the body is cut short: the picture keeps its size and draws transparent.
  const auto good = dataDir() / "whole.png";
  ASSERT_TRUE(Texture::SavePng(good, 6, 4, Gradient(6, 4)));
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto cut = dataDir() / "cut.png";
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
  auto broken = Texture::FromPngInBackground(cut);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->Width(), 6);
  EXPECT_EQ(broken->Pixels(), std::vector<std::uint8_t>(6 * 4 * 4, 0));
  const std::string said = "Texture: cannot decode PNG " + cut.string() + ": ";
  EXPECT_TRUE(std::any_of(logs.Entries().begin(), logs.Entries().end(), [&](const LogEntry& e) {
    return e.level == LogLevel::Error && e.text.starts_with(said) && e.text.ends_with("; drawn transparent");
  }));
}

TEST_F(TextureTest, PixelsMadeLaterAreMadeOnceAtTheFirstLook) {
  int made = 0;
  auto later = Texture::FromPixelsLater(3, 2, [&made] {
    ++made;
    return Gradient(3, 2);
  });
  ASSERT_TRUE(later);
  EXPECT_EQ(later->Width(), 3);
  EXPECT_EQ(made, 0) << "the size alone makes nothing";
  EXPECT_EQ(later->Pixels(), Gradient(3, 2));
  EXPECT_EQ(later->PixelAt(0, 0), Texture::FromPixels(3, 2, Gradient(3, 2))->PixelAt(0, 0));
  EXPECT_EQ(made, 1);

  // A maker that gets the size wrong leaves a transparent picture of the promised size.
  auto wrong = Texture::FromPixelsLater(2, 2, [] { return std::vector<std::uint8_t>(3, 7); });
  wrong->SetName("wrong");
  EXPECT_EQ(wrong->Pixels(), std::vector<std::uint8_t>(2 * 2 * 4, 0));
  EXPECT_TRUE(std::any_of(logs.Entries().begin(), logs.Entries().end(), [](const LogEntry& e) {
    return e.level == LogLevel::Error && e.text.find("wrong was made at the wrong size") != std::string::npos;
  }));
  // Replaced before anyone looked: the maker never runs.
  auto replaced = Texture::FromPixelsLater(1, 1, [&made] {
    ++made;
    return std::vector<std::uint8_t>(4, 0);
  });
  ASSERT_TRUE(replaced->SetPixels(1, 1, {1, 2, 3, 4}));
  EXPECT_EQ(replaced->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Texture::FromPixelsLater(0, 4, [] { return std::vector<std::uint8_t>{}; }), nullptr);
}

TEST_F(TextureTest, WithoutDecodingAheadAPictureIsReadOnlyWhenLookedAt) {
  PngDecodeQueue::SetDecodeAhead(false);
  const auto path = dataDir() / "later.png";
  ASSERT_TRUE(Texture::SavePng(path, 4, 2, Gradient(4, 2)));
  auto kept = Texture::FromPngInBackground(path);
  auto gone = Texture::FromPngInBackground(path);
  ASSERT_TRUE(kept && gone);
  EXPECT_EQ(kept->Pixels(), Gradient(4, 2));
  // Had a worker read it ahead, the file's removal would not show.
  std::filesystem::remove(path);
  EXPECT_EQ(gone->Pixels(), std::vector<std::uint8_t>(4 * 2 * 4, 0));
  PngDecodeQueue::SetDecodeAhead(true);
}

// After its upload a picture keeps no CPU copy when it can make its pixels again; one that could
// not (bytes handed in, or changed since) must keep them, or a later look would find them lost.
TEST_F(TextureTest, OnlyPicturesThatCanBeMadeAgainLetGoOfTheirPixels) {
  const auto path = dataDir() / "again.png";
  ASSERT_TRUE(Texture::SavePng(path, 4, 3, Gradient(4, 3)));
  const std::string bytes = Texture::EncodePng(4, 3, Gradient(4, 3)).value();
  int made = 0;
  struct Case {
    const char* what;
    std::function<std::shared_ptr<Texture>()> make;
    bool letsGo;
  };
  const Case cases[] = {
      {"read from a file", [&] { return Texture::FromPng(path); }, true},
      {"decoded beside the frame", [&] { return Texture::FromPngInBackground(path); }, true},
      {"made by a function",
       [&] {
         return Texture::FromPixelsLater(4, 3, [&made] {
           ++made;
           return Gradient(4, 3);
         });
       },
       true},
      {"handed in as pixels", [] { return Texture::FromPixels(4, 3, Gradient(4, 3)); }, false},
      {"decoded from bytes", [&] { return Texture::FromPngBytes(bytes); }, false},
      {"asked to keep them",
       [&] {
         auto t = Texture::FromPng(path);
         t->SetKeepPixels(true);
         return t;
       },
       false},
      {"replaced",
       [&] {
         auto t = Texture::FromPng(path);
         t->SetPixels(4, 3, Gradient(4, 3));
         return t;
       },
       false},
  };
  for (const Case& c : cases) {
    auto t = c.make();
    ASSERT_TRUE(t) << c.what;
    t->Pixels();
    EXPECT_EQ(t->DropPixels(), c.letsGo) << c.what;
    EXPECT_EQ(t->HoldsPixels(), !c.letsGo) << c.what;
    EXPECT_EQ(t->Pixels(), Gradient(4, 3)) << c.what << ": the same pixels at the next look";
    EXPECT_TRUE(t->HoldsPixels()) << c.what;
  }
  EXPECT_EQ(made, 2) << "the maker ran again after its pixels were let go";

  // A block written in cannot be made again: those pixels stay, block included.
  auto written = Texture::FromPng(path);
  const std::uint8_t red[] = {255, 0, 0, 255};
  ASSERT_TRUE(written->WriteBlock(1, 1, 1, 1, red, 4));
  EXPECT_FALSE(written->DropPixels());
  EXPECT_EQ(written->PixelAt(1, 1), 0xff0000ffu);

  // Not yet decoded: nothing to let go.
  EXPECT_FALSE(Texture::FromPngInBackground(path)->DropPixels());

  // The file went away after the upload: a later look logs and reads transparent, at full size.
  auto orphan = Texture::FromPng(path);
  ASSERT_TRUE(orphan->DropPixels());
  std::filesystem::remove(path);
  EXPECT_EQ(orphan->Pixels(), std::vector<std::uint8_t>(4 * 3 * 4, 0));
  EXPECT_TRUE(std::any_of(logs.Entries().begin(), logs.Entries().end(), [&](const LogEntry& e) {
    return e.level == LogLevel::Error &&
           e.text.starts_with("Texture: cannot read PNG " + path.string() + " again");
  }));
}

// Decoding ahead for pictures nobody has drawn is held to a budget; past it a picture decodes at
// its first look, and a picture taken or dropped gives its share back.
TEST_F(TextureTest, DecodingAheadHoldsNoMoreThanItsBudget) {
  ASSERT_EQ(PngDecodeQueue::AheadBytes(), 0u) << "every earlier picture gave its share back";
  constexpr std::size_t kOne = 8 * 8 * 4;
  PngDecodeQueue::SetAheadBudget(2 * kOne);
  std::vector<std::shared_ptr<Texture>> shown;
  for (int i = 0; i < 4; ++i) {
    const auto path = dataDir() / ("ahead" + std::to_string(i) + ".png");
    ASSERT_TRUE(Texture::SavePng(path, 8, 8, Gradient(8, 8)));
    shown.push_back(Texture::FromPngInBackground(path));
  }
  EXPECT_EQ(PngDecodeQueue::AheadBytes(), 2 * kOne) << "two fit; the others wait for their first look";
  EXPECT_EQ(shown[3]->Pixels(), Gradient(8, 8)) << "past the budget, decoded at the first look";
  EXPECT_EQ(PngDecodeQueue::AheadBytes(), 2 * kOne);
  EXPECT_EQ(shown[0]->Pixels(), Gradient(8, 8));
  EXPECT_EQ(PngDecodeQueue::AheadBytes(), kOne) << "taken pixels give their share back";
  shown[1].reset();
  EXPECT_EQ(PngDecodeQueue::AheadBytes(), 0u) << "so does a picture dropped unread";
  shown.push_back(Texture::FromPngInBackground(dataDir() / "ahead0.png"));
  EXPECT_EQ(PngDecodeQueue::AheadBytes(), kOne) << "room again";
  shown.clear();
  EXPECT_EQ(PngDecodeQueue::AheadBytes(), 0u);
  PngDecodeQueue::SetAheadBudget(PngDecodeQueue::kDefaultAheadBudget);
}

// The mip levels are made on the CPU: each pixel the rounded average of its 2x2 block, a side of
// one kept at one, an odd last row or column left out as the GPU's own levels do.
TEST_F(TextureTest, EachMipLevelAveragesTheBlocksOfTheOneAbove) {
  struct Case {
    const char* what;
    int w, h;
    std::vector<std::uint8_t> rgba, half;
  };
  const Case cases[] = {
      {"2x2 to 1x1, rounded",
       2,
       2,
       {0, 10, 255, 1, 1, 10, 255, 1, 2, 11, 0, 2, 2, 11, 0, 3},
       {1, 11, 128, 2}},
      {"4x2 to 2x1",
       4,
       2,
       {0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0},
       {2, 2, 2, 2, 4, 4, 4, 4}},
      {"3x1: the odd column is left out",
       3,
       1,
       {10, 10, 10, 10, 20, 20, 20, 20, 90, 90, 90, 90},
       {15, 15, 15, 15}},
      {"1x2: the side of one stays", 1, 2, {0, 100, 200, 255, 100, 100, 0, 255}, {50, 100, 100, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texture::HalveRgba(c.rgba.data(), c.w, c.h), c.half) << c.what;
  EXPECT_TRUE(Texture::HalveRgba(nullptr, 2, 2).empty());
  const auto big = Gradient(7, 5);
  EXPECT_EQ(Texture::HalveRgba(big.data(), 7, 5).size(), std::size_t{3 * 2 * 4});
}

TEST_F(TextureTest, WithoutAContextTheGpuSideStaysEmpty) {
  auto t = Texture::FromPixels(2, 2, Gradient(2, 2));
  EXPECT_EQ(t->GlId(), 0u);
  EXPECT_FALSE(t->IsUploaded());
}

TEST_F(TextureTest, MaterialPropertiesUseTheAssetNames) {
  auto tex = Texture::FromPixels(1, 1, {9, 9, 9, 9});
  Material m(ShaderKind::UnlitTextured);
  EXPECT_EQ(m.Color(), glm::vec4(1.0f)) << "an unset colour reads white";
  m.SetTexture("_MainTex", tex);
  m.SetColor("_Color", {0.5f, 0.25f, 1, 1});
  EXPECT_EQ(m.MainTexture(), tex);
  EXPECT_EQ(m.Color(), glm::vec4(0.5f, 0.25f, 1, 1));
  auto copy = m.Clone();
  copy->SetColor({0, 0, 0, 1});
  EXPECT_EQ(m.Color(), glm::vec4(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(copy->MainTexture(), tex) << "a clone shares the texture";
  m.SetMainTexture(nullptr);
  EXPECT_FALSE(m.HasTexture(Material::kMainTex));
}

}  // namespace
