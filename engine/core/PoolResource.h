#pragma once
// The pool behind the engine's small objects: the standard library's unsynchronised pool where it
// has one, our SizeClassPool where it has not (libc++ 13, the browser build's, lacks
// <memory_resource>).
#if __has_include(<memory_resource>)
#include <memory_resource>
namespace hc::engine {
using PoolResource = std::pmr::unsynchronized_pool_resource;
}  // namespace hc::engine
#else
#include "engine/core/SizeClassPool.h"
namespace hc::engine {
using PoolResource = SizeClassPool;
}  // namespace hc::engine
#endif
