#pragma once
// Keeps what was made for the last few names asked for, newest first, and lets the oldest go past
// its capacity. For data read and baked per piece of content (a cookie's figure, its shades): what
// is in play is found again at once, and a long session holds a handful of entries, not one for
// every piece of content it has met.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Assert.h"

namespace hc::engine {

template <class T>
class RecentCache {
 public:
  explicit RecentCache(std::size_t capacity) : _capacity(capacity) {
    HC_ASSERT(capacity > 0, "a cache that keeps nothing would make every entry twice");
  }

  // The entry kept under `key`, which becomes the newest; otherwise `make()`'s result, kept as the
  // newest unless it is empty (a failure is tried again next time).
  template <class Make>
  std::shared_ptr<T> GetOrMake(const std::string& key, Make&& make) {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&key](const Entry& entry) { return entry.first == key; });
    if (found != _entries.end()) {
      std::rotate(_entries.begin(), found, std::next(found));
      return _entries.front().second;
    }
    std::shared_ptr<T> made = std::forward<Make>(make)();
    if (!made) return made;
    _entries.emplace_front(key, made);
    if (_entries.size() > _capacity) _entries.pop_back();
    return made;
  }

  std::size_t Size() const { return _entries.size(); }

 private:
  using Entry = std::pair<std::string, std::shared_ptr<T>>;
  std::size_t _capacity;
  std::deque<Entry> _entries;  // newest first
};

}  // namespace hc::engine
