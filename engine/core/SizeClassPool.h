#pragma once
// A single-threaded pool for many small objects of a few sizes (components): blocks are carved
// from large chunks into free lists, one list per 16-byte size class, and a freed block goes back
// to its list for the next object of that class. Chunks are returned only when the pool dies.
// Blocks larger than the biggest class, or asking for more than the chunk alignment, come from
// the global operator new.
//
// It stands in for std::pmr::unsynchronized_pool_resource where the standard library has none
// (see PoolResource.h), with the same allocate/deallocate shape.
#include <array>
#include <cstddef>
#include <vector>

namespace hc::engine {

class SizeClassPool {
 public:
  static constexpr std::size_t kGranule = alignof(std::max_align_t);
  static constexpr std::size_t kLargestClass = 1024;
  static constexpr std::size_t kChunkBytes = 64 * 1024;

  SizeClassPool() = default;
  ~SizeClassPool();
  SizeClassPool(const SizeClassPool&) = delete;
  SizeClassPool& operator=(const SizeClassPool&) = delete;

  void* allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));
  // `bytes` and `alignment` must be those the block was allocated with.
  void deallocate(void* pointer, std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));

  // Chunks taken from the system so far (for tests and statistics).
  std::size_t ChunkCount() const { return _chunks.size(); }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t kClassCount = kLargestClass / kGranule;

  static bool Pooled(std::size_t bytes, std::size_t alignment);
  static std::size_t ClassOf(std::size_t bytes);
  void Refill(std::size_t sizeClass);

  std::array<FreeBlock*, kClassCount> _free{};
  std::vector<void*> _chunks;
};

}  // namespace hc::engine
