#pragma once
#include <string>
#include <vector>

#include "game/carving/pool/PoolType.h"

namespace hc::carving {

// Templates of one pool type and how many instances of each are made in advance.
struct PoolTypeObjects {
  PoolType poolType = PoolType::Part;
  int countPregenerateByPrefab = 0;
  std::vector<std::string> prefabsForPool;
};

}  // namespace hc::carving
