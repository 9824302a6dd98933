#include "engine/core/SizeClassPool.h"

#include <new>

namespace hc::engine {

SizeClassPool::~SizeClassPool() {
  for (void* chunk : _chunks) ::operator delete(chunk, std::align_val_t(kGranule));
}

bool SizeClassPool::Pooled(std::size_t bytes, std::size_t alignment) {
  return bytes <= kLargestClass && alignment <= kGranule;
}

// Zero-byte requests still get a block of their own, so every live allocation has a distinct
// address.
std::size_t SizeClassPool::ClassOf(std::size_t bytes) {
  return bytes == 0 ? 0 : (bytes - 1) / kGranule;
}

void* SizeClassPool::allocate(std::size_t bytes, std::size_t alignment) {
  if (!Pooled(bytes, alignment)) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
      return ::operator new(bytes, std::align_val_t(alignment));
    return ::operator new(bytes);
  }
  const std::size_t sizeClass = ClassOf(bytes);
  if (!_free[sizeClass]) Refill(sizeClass);
  FreeBlock* block = _free[sizeClass];
  _free[sizeClass] = block->next;
  return block;
}

void SizeClassPool::deallocate(void* pointer, std::size_t bytes, std::size_t alignment) {
  if (!pointer) return;
  if (!Pooled(bytes, alignment)) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
      ::operator delete(pointer, std::align_val_t(alignment));
    else
      ::operator delete(pointer);
    return;
  }
  const std::size_t sizeClass = ClassOf(bytes);
  auto* block = static_cast<FreeBlock*>(pointer);
  block->next = _free[sizeClass];
  _free[sizeClass] = block;
}

// The whole chunk goes to one class: components come in a handful of sizes, so mixing classes in
// a chunk would save little and cost a header per block.
void SizeClassPool::Refill(std::size_t sizeClass) {
  const std::size_t blockBytes = (sizeClass + 1) * kGranule;
  auto* chunk = static_cast<std::byte*>(::operator new(kChunkBytes, std::align_val_t(kGranule)));
  _chunks.push_back(chunk);
  const std::size_t count = kChunkBytes / blockBytes;
  FreeBlock* head = _free[sizeClass];
  for (std::size_t i = count; i-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockBytes);
    block->next = head;
    head = block;
  }
  _free[sizeClass] = head;
}

}  // namespace hc::engine
