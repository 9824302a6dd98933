#pragma once

namespace hc::carving {

enum class PoolType { Part = 0, Coin = 1 };

}  // namespace hc::carving
