#pragma once
// A list of labels of one screen, each with its key, filled from the global table when the scene
// starts. Saves a ZLocalizeMe per label on screens with many static texts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Text;
}

namespace hc::localization {

class GUILocalizationTool : public engine::Component {
 public:
  struct Localized {
    std::string key;
    virtual ~Localized() = default;
    virtual void Localize() = 0;
  };
  // A plain label.
  struct LocalizedText : Localized {
    engine::Handle<engine::Text> text;
    void Localize() override;
  };
  // A label that shows markup: its rich-text switch is turned on.
  struct LocalizedTextMP : Localized {
    engine::Handle<engine::Text> text;
    void Localize() override;
  };

  void Start() override;
  void Localize();

  std::vector<LocalizedText> localizedTexts;
  std::vector<LocalizedTextMP> localizedTextMPs;
};

}  // namespace hc::localization
