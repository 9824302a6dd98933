#pragma once
// Pictures that live under content/ by path ("achievements/icons/upgrade_1") rather than in the
// interface atlas: each is read once per owner and kept while the owner lives, so a screen that
// shows ten icons reads ten files once, not at every refresh.
#include <map>
#include <memory>
#include <string>

namespace hc::engine {
class Sprite;
}

namespace hc::app::screens {

class ContentPictures {
 public:
  // The picture of content/<path>.png; nullptr, logged once, when it can't be read.
  std::shared_ptr<engine::Sprite> Get(const std::string& path);

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> _loaded;
};

}  // namespace hc::app::screens
