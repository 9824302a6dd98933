/*
 * Exercises the pool's allocate and deallocate with mixed sizes and alignments, and watches the
 * chunk count to see where the memory came from. A randomised test looks for overlapping blocks by
 * filling each with a pattern and checking it later. The smaller tests pin down reuse within a
 * size class, zero-byte requests, requests that bypass the chunks and how densely one chunk is
 * filled. Each block is given back with the same alignment it was requested with.
 */
#include "engine/core/SizeClassPool.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace hc::engine {
namespace {

// Keeps the size and alignment next to the pointer because deallocate needs them again, along with
// the byte the block was filled with.
struct Block {
  unsigned char* p;
  std::size_t bytes;
  std::size_t alignment;
  unsigned char fill;
};

bool Aligned(const void* p, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

// Every live block keeps the bytes written into it, whatever else is allocated and freed around it:
// an overlap or a block handed out twice would overwrite a neighbour's pattern.
TEST(SizeClassPoolTest, LiveBlocksNeverOverlapAcrossSizesAlignmentsAndReuse) {
  SizeClassPool pool;
  // A fixed seed makes the sequence of requests the same on every run, so a failure can be
  // repeated.
  std::mt19937 rng(1234);
  const std::size_t sizes[] = {0, 1, 8, 15, 16, 17, 48, 100, 250, 512, 1000, 1024, 1025, 4096};
  const std::size_t alignments[] = {1, 8, 16, 64};
  std::vector<Block> live;
  for (int round = 0; round < 4000; ++round) {
    // About one round in three frees a block and the others allocate, so the live set keeps
    // growing: 4000 rounds leave roughly 2667 - 1333 = 1334 blocks.
    if (!live.empty() && rng() % 3 == 0) {
      const std::size_t i = rng() % live.size();
      Block b = live[i];
      // Checked before the block goes back, since its contents are no longer the test's to rely on
      // afterwards.
      for (std::size_t k = 0; k < b.bytes; ++k)
        ASSERT_EQ(b.p[k], b.fill) << "block of " << b.bytes << " bytes";
      pool.deallocate(b.p, b.bytes, b.alignment);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const std::size_t bytes = sizes[rng() % std::size(sizes)];
    const std::size_t alignment = alignments[rng() % std::size(alignments)];
    auto* p = static_cast<unsigned char*>(pool.allocate(bytes, alignment));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Aligned(p, alignment)) << bytes << " bytes aligned to " << alignment;
    // Only the low byte of the round is kept, so patterns repeat: round 300 fills with 44, just as
    // round 44 does.
    const auto fill = static_cast<unsigned char>(round);
    std::memset(p, fill, bytes);
    live.push_back({p, bytes, alignment, fill});
  }
  std::set<const void*> addresses;
  for (const Block& b : live) {
    for (std::size_t k = 0; k < b.bytes; ++k) ASSERT_EQ(b.p[k], b.fill);
    // Zero-byte blocks carry no pattern, so only their addresses can show that one was handed out
    // twice.
    EXPECT_TRUE(addresses.insert(b.p).second) << "two live blocks share an address";
    pool.deallocate(b.p, b.bytes, b.alignment);
  }
}

TEST(SizeClassPoolTest, AFreedBlockServesTheNextRequestOfItsClassWithoutANewChunk) {
  SizeClassPool pool;
  void* first = pool.allocate(40);
  const std::size_t chunks = pool.ChunkCount();
  pool.deallocate(first, 40);
  void* again = pool.allocate(33);  // 33..48 bytes share the 48-byte class
  EXPECT_EQ(again, first);
  EXPECT_EQ(pool.ChunkCount(), chunks);
  pool.deallocate(again, 33);
}

TEST(SizeClassPoolTest, ZeroByteRequestsGetDistinctBlocks) {
  SizeClassPool pool;
  void* a = pool.allocate(0);
  void* b = pool.allocate(0);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(a, b);
  pool.deallocate(a, 0);
  pool.deallocate(b, 0);
}

// Blocks past the largest class and over-aligned requests bypass the chunks entirely.
TEST(SizeClassPoolTest, LargeAndOverAlignedRequestsTakeNoChunk) {
  SizeClassPool pool;
  struct Case {
    std::size_t bytes, alignment;
  };
  // The last case is small enough for a class by size, so its alignment of 128 alone must send it
  // past the chunks.
  for (const Case c : {Case{SizeClassPool::kLargestClass + 1, 16}, Case{100000, 16}, Case{64, 128}}) {
    void* p = pool.allocate(c.bytes, c.alignment);
    EXPECT_TRUE(Aligned(p, c.alignment));
    std::memset(p, 0xAB, c.bytes);
    pool.deallocate(p, c.bytes, c.alignment);
  }
  EXPECT_EQ(pool.ChunkCount(), 0u);
}

TEST(SizeClassPoolTest, OneChunkHoldsManyBlocksOfAClass) {
  SizeClassPool pool;
  std::vector<void*> blocks;
  // 100 × 64 is 6400 bytes, about a tenth of a chunk.
  for (int i = 0; i < 100; ++i) blocks.push_back(pool.allocate(64));
  EXPECT_EQ(pool.ChunkCount(), 1u) << "100 blocks of 64 bytes fit one 64 KiB chunk";
  for (void* p : blocks) pool.deallocate(p, 64);
}

}  // namespace
}  // namespace hc::engine
