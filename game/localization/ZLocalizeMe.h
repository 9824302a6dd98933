#pragma once
// Fills the label it sits on with a text of the table when the scene starts: the text of `code`,
// or, with substitutes, `code` as a template whose placeholders are replaced by looked-up texts or
// by registered specials (a value the game computes, such as a price).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Text;
}

namespace hc::localization {

class ZTextSource;

class ZLocalizeMe : public engine::Component {
 public:
  struct Substitute {
    std::string code;    // the placeholder to replace
    std::string result;  // a key of the table, or the name of a registered special

    using SpecialFunc = std::function<std::string()>;
    // Adds the special, replaces an existing one, and removes it when `function` is empty.
    static void RegisterSpecial(const std::string& match, SpecialFunc function);
    static const std::map<std::string, SpecialFunc>& SpecialResults();
  };

  void Start() override;
  void Init();

  // The text Init writes: looked up, or the template with every substitute applied in order.
  std::string ResolveText();

  engine::Handle<ZTextSource> textSource;  // the global manager when empty
  std::string code;
  std::vector<Substitute> substitutes;

 private:
  ZTextSource& Source();
  engine::Handle<engine::Text> _text;
};

}  // namespace hc::localization
