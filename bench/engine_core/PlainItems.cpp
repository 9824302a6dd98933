/*
 * Supplies objects whose update does nothing but a memory barrier, so a loop over them times
 * little more than the virtual call.
 */
#include "PlainItems.h"

#include <benchmark/benchmark.h>

namespace hc::bench {
namespace {

struct PlainA : Plain {
  void Update() override { benchmark::ClobberMemory(); }
};
struct PlainB : Plain {
  void Update() override { benchmark::ClobberMemory(); }
};

}  // namespace

Plain::~Plain() = default;

std::vector<std::unique_ptr<Plain>> MakePlainItems(int count) {
  std::vector<std::unique_ptr<Plain>> items;
  // A count of zero or less gives an empty list.
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0)
      items.push_back(std::make_unique<PlainA>());
    else
      items.push_back(std::make_unique<PlainB>());
  }
  return items;
}

}  // namespace hc::bench
