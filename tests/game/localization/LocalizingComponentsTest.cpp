/*
 * Checks the two components that put translated text into labels: one sits on the label's own
 * object, the other fills a list of labels from a screen. The fixture writes two small tables, and
 * each test sets keys and sources before running a frame, since that frame is what writes the
 * labels. Tests of templates skip the frame and call ResolveText directly, which returns the text
 * at once. Functions registered as specials are shared by the whole process, so the fixture
 * removes them afterwards.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/localization/GUILocalizationTool.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/localization/ZLocalizeMe.h"
#include "tests/game/localization/LocalizationTest.h"

namespace hc::testing {
namespace {

using localization::GUILocalizationTool;
using localization::ZLocalizeMe;
using Substitute = ZLocalizeMe::Substitute;

class LocalizingComponentsTest : public LocalizationTest {
 protected:
  // Both tables answer title_win with different words, so the text that appears tells which table
  // was read.
  LocalizingComponentsTest() {
    WriteTable("Localization", R"(<T>
      <title_win EN="You win!" RU="Победа!" JP="勝利！"/>
      <title_lvl EN="Level" RU="Уровень" JP="レベル"/>
      <coins EN="coins" RU="монет" JP="コイン"/>
    </T>)");
    WriteTable("Other", R"(<T><title_win EN="Other table" RU="Другая"/></T>)");
  }
  // Specials outlive the engine of a single test; without this a PRICE or NAME left here would
  // still resolve in the next one. Passing nullptr removes a name and is also fine for tests that
  // registered none.
  ~LocalizingComponentsTest() override {
    Substitute::RegisterSpecial("PRICE", nullptr);
    Substitute::RegisterSpecial("NAME", nullptr);
  }

  // A label whose text shows whether anything wrote to it.
  engine::Text& Label(const char* name = "Label") {
    auto& text = engine::GameObject::Create(name).AddComponent<engine::Text>();
    text.SetText("untouched");
    return text;
  }
  ZLocalizeMe& LocalizeMe(engine::Text& label, std::string code) {
    auto& me = label.GetGameObject().AddComponent<ZLocalizeMe>();
    me.code = std::move(code);
    return me;
  }
};

TEST_F(LocalizingComponentsTest, LabelGetsTheTextOfItsKeyWhenTheSceneStarts) {
  // The device reports "ja" while the table's column is "JP", so this also covers the mapping
  // between the two codes.
  SetDevice("ja");
  auto& label = Label();
  LocalizeMe(label, "title_win");
  // Adding the component writes nothing yet, which leaves room to set its code and source before
  // the first frame.
  EXPECT_EQ(label.GetText(), "untouched");
  Frames(1);
  EXPECT_EQ(label.GetText(), "勝利！");
  // CJK texts need the face that has their glyphs.
  EXPECT_EQ(label.Script(), engine::FontLibrary::ScriptForLanguage("JP"));
}

TEST_F(LocalizingComponentsTest, OwnTextSourceIsPreferredToTheGlobalManager) {
  auto& other = engine::GameObject::Create("OtherTexts").AddComponent<localization::ZTextSource>();
  other.resource = "Other";
  auto& label = Label();
  // The global manager would give "You win!" for the same key, so a source that was ignored would
  // show up.
  LocalizeMe(label, "title_win").textSource.Reset(&other);
  Frames(1);
  EXPECT_EQ(label.GetText(), "Other table");
}

TEST_F(LocalizingComponentsTest, SubstitutesFillTheTemplateInOrder) {
  Substitute::RegisterSpecial("PRICE", [] { return std::string("250"); });
  Substitute::RegisterSpecial("NAME", [] { return std::string("{n}"); });
  // With substitutes the code is itself the template and not a key. Each substitute's value is
  // tried as a special first, then as a table key. In the third case {a} becomes NAME's result
  // "{n}", which the next substitute turns into "250"; in the reverse order "{n}" would remain.
  const struct {
    std::string code;
    std::vector<Substitute> substitutes;
    std::string shown;
  } cases[] = {
      {"{t}: {n} {c}", {{"{t}", "title_lvl"}, {"{n}", "PRICE"}, {"{c}", "coins"}}, "Level: 250 coins"},
      {"{n}+{n}", {{"{n}", "PRICE"}}, "250+250"},                // every occurrence
      {"{a}", {{"{a}", "NAME"}, {"{n}", "PRICE"}}, "250"},       // later substitutes see earlier results
      {"x {n} y", {{"", "PRICE"}, {"  ", "PRICE"}}, "x {n} y"},  // blank placeholders change nothing
      {"{k}{k}", {{"{k}", "{k}{k}"}}, ""},                       // a key result is looked up
      {"no placeholder", {{"{n}", "PRICE"}}, "no placeholder"},
  };
  for (const auto& c : cases) {
    auto& label = Label();
    auto& me = LocalizeMe(label, c.code);
    me.substitutes = c.substitutes;
    EXPECT_EQ(me.ResolveText(), c.shown) << c.code;
  }
  // The missing key of the fifth case was reported.
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Не найден ключ локализации: [{k}{k}]"));
}

TEST_F(LocalizingComponentsTest, SpecialsCanBeReplacedAndRemoved) {
  auto& label = Label();
  auto& me = LocalizeMe(label, "[NAME]");
  me.substitutes = {{"[NAME]", "NAME"}};
  // The function is looked up at every ResolveText, so replacing it changes the result without
  // touching the component.
  Substitute::RegisterSpecial("NAME", [] { return std::string("Ann"); });
  EXPECT_EQ(me.ResolveText(), "Ann");
  Substitute::RegisterSpecial("NAME", [] { return std::string("Bob"); });
  EXPECT_EQ(me.ResolveText(), "Bob");
  EXPECT_EQ(Substitute::SpecialResults().count("NAME"), 1u);
  Substitute::RegisterSpecial("NAME", nullptr);
  EXPECT_EQ(Substitute::SpecialResults().count("NAME"), 0u);
  EXPECT_EQ(me.ResolveText(), "");  // now "NAME" is looked up as a key, which the table lacks
}

TEST_F(LocalizingComponentsTest, ObjectWithoutALabelIsLeftAlone) {
  auto& me = engine::GameObject::Create("Bare").AddComponent<ZLocalizeMe>();
  // The key exists in the table, so the missing label is the sole reason for nothing to be
  // written.
  me.code = "title_win";
  Frames(1);
  EXPECT_EQ(me.GetGameObject().Components().size(), 2u);  // transform and the localizer only
}

TEST_F(LocalizingComponentsTest, ToolFillsEveryListedLabel) {
  SetDevice("ru");
  auto& plain = Label("Plain");
  plain.SetRichText(false);
  auto& rich = Label("Rich");
  // Rich text starts off on both labels, so the checks below show that the tool turns it on for
  // the localizedTextMPs list and leaves localizedTexts as it was.
  rich.SetRichText(false);
  auto& gone = Label("Gone");
  auto& tool = engine::GameObject::Create("Screen").AddComponent<GUILocalizationTool>();
  tool.localizedTexts.resize(2);
  tool.localizedTexts[0].key = "title_win";
  tool.localizedTexts[0].text.Reset(&plain);
  tool.localizedTexts[1].key = "coins";
  tool.localizedTexts[1].text.Reset(&gone);
  tool.localizedTextMPs.resize(1);
  tool.localizedTextMPs[0].key = "title_lvl";
  tool.localizedTextMPs[0].text.Reset(&rich);
  Frames(1);
  EXPECT_EQ(plain.GetText(), "Победа!");
  EXPECT_FALSE(plain.RichText());
  EXPECT_EQ(gone.GetText(), "монет");
  EXPECT_EQ(rich.GetText(), "Уровень");
  EXPECT_TRUE(rich.RichText());

  // A label taken away with its screen is skipped; the others follow the new language.
  engine::GameObject::Destroy(&gone.GetGameObject());
  // The tool keeps its entry for the destroyed label, so Localize has to pass over an empty handle
  // in the middle of its work.
  Frames(1);
  localization::ZLocalizationManager::Instance().ChangeLanguage("EN");
  tool.Localize();
  EXPECT_EQ(plain.GetText(), "You win!");
  EXPECT_EQ(rich.GetText(), "Level");
}

}  // namespace
}  // namespace hc::testing
