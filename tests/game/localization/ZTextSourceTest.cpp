/*
 * Checks how an XML text table becomes localized texts found by key or by index. The tests write a
 * table, set the device language or a configured one, and take a text source whose first lookup or
 * Init call loads the table. That load settles the language, the list of language codes, the extra
 * key columns and the entries, so a change made afterwards to the file or the device shows up
 * after a forced Init. Lookups that find nothing return an empty text, and for a key they also log
 * an error, which the tests read back from the captured log.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/localization/ZTextSource.h"
#include "tests/game/localization/LocalizationTest.h"

namespace hc::testing {
namespace {

using localization::ZTextSource;
using Key = ZTextSource::Key;

// Three entries with the gaps the tests rely on: "bye" has an empty German text, "pair" is filled
// in for English and Russian alone, and its texts hold XML escapes. The column order matters too,
// because LanguageCodes is expected to return the codes in this order.
const char* const kSixLanguages = R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <hello EN="Hello" RU="Привет" CN="你好" JP="こんにちは" DE="Hallo" PT="Olá"/>
  <bye EN="Bye" RU="Пока" CN="再见" JP="さようなら" DE="" PT="Tchau"/>
  <pair EN="Salt &amp; pepper &lt;3&gt;" RU="Соль &amp; перец" CN="" JP="" DE="" PT=""/>
</Texts>)";

using TextSourceTest = LocalizationTest;

TEST(TextSourceKey, EqualityHashAndTextForm) {
  EXPECT_EQ(Key("a"), Key(std::vector<std::string>{"a"}));
  // An empty part still counts as a part, so one part and two parts differ even though the extra
  // one holds no text.
  EXPECT_FALSE(Key("a") == Key(std::vector<std::string>{"a", ""}));  // part count differs
  EXPECT_FALSE(Key(std::vector<std::string>{"a", "b"}) == Key(std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(Key("A") == Key("a"));  // ordinal comparison
  // The hash of a one-part key is pinned to its exact formula: a start value of 19 times 31, which
  // is 589, plus the standard hash of the part.
  EXPECT_EQ(Key("a").Hash(), 19u * 31u + std::hash<std::string>{}("a"));
  EXPECT_EQ(Key(std::vector<std::string>{"x", "y"}).Hash(), Key(std::vector<std::string>{"x", "y"}).Hash());

  // The first part stands in brackets and later ones follow after a comma and a space. A key
  // without parts gives an empty text, not "[]". The error messages checked further down contain
  // this form.
  const struct {
    std::vector<std::string> parts;
    std::string text;
  } forms[] = {{{}, ""}, {{"a"}, "[a]"}, {{"a", "b", "c"}, "[a], b, c"}};
  for (const auto& form : forms) EXPECT_EQ(Key(form.parts).ToString(), form.text);
}

TEST_F(TextSourceTest, DeviceLanguagePicksTheTableCode) {
  // A region after "-" or "_" is dropped and letter case is ignored, so "pt-BR" gives PT and "RU"
  // gives RU. Two codes differ from the device's own: "zh" maps to CN and "ja" to JP. An
  // unsupported or empty language ends at EN.
  const struct {
    const char* device;
    const char* code;
  } cases[] = {{"en", "EN"},
               {"ru", "RU"},
               {"zh", "CN"},
               {"ja", "JP"},
               {"de", "DE"},
               {"pt", "PT"},
               {"pt-BR", "PT"},
               {"de_AT", "DE"},
               {"RU", "RU"},
               {"fr", "EN"},
               {"", "EN"},
               // a three-letter code is another language, not the one of its first two letters
               {"jav", "EN"},
               {"rue", "EN"}};
  WriteTable("Table", kSixLanguages);
  auto& source = Source();
  for (const auto& c : cases) {
    SetDevice(c.device);
    // The same source is used for all the cases, so the load has to be forced; otherwise the
    // language of the first case would stay.
    source.Init(true);
    EXPECT_EQ(source.Language(), c.code) << c.device;
  }
}

TEST_F(TextSourceTest, LoadsTheDeviceLanguageAndFallsBackToEnglish) {
  WriteTable("Table", kSixLanguages);
  SetDevice("de");
  auto& source = Source();
  EXPECT_FALSE(source.Inited());
  EXPECT_EQ(source.KeysTotal(), 0);
  // Nothing has called Init yet: this lookup loads the table itself, which is why Inited and
  // KeysTotal change between the checks before and after it.
  EXPECT_EQ(source.GetLocalText("hello"), "Hallo");
  EXPECT_TRUE(source.Inited());
  EXPECT_EQ(source.KeysTotal(), 3);
  EXPECT_EQ(source.GetLocalText("bye"), "Bye");  // empty German text shows the English one
  EXPECT_EQ(source.LanguageCodes(), (std::vector<std::string>{"EN", "RU", "CN", "JP", "DE", "PT"}));
  EXPECT_TRUE(source.ExtraKeys().empty());
}

TEST_F(TextSourceTest, GermanDeviceReadsEnglishWhenTheFirstEntryHasNoGerman) {
  // The codes come from the first entry's columns, here EN and RU. DE turns up in the second entry
  // and is not picked up as a language, so even "second", which has a German text, is read in
  // English.
  WriteTable("Table", R"(<T>
    <first EN="One" RU="Один"/>
    <second EN="Two" RU="Два" DE="Zwei"/>
  </T>)");
  SetDevice("de");
  auto& source = Source();
  EXPECT_EQ(source.GetLocalText("second"), "Two");
  EXPECT_EQ(source.Language(), "EN");
  EXPECT_EQ(source.LanguageCodes(), (std::vector<std::string>{"EN", "RU"}));
}

TEST_F(TextSourceTest, EntriesWithoutTheLanguageAreLeftOut) {
  // A missing column is treated differently from an empty one. "b" has no RU attribute at all and
  // gets no entry, while an empty text, as in "bye" above, keeps its entry and shows English.
  WriteTable("Table", R"(<T>
    <a EN="A" RU="А"/>
    <b EN="B"/>
    <c EN="C" RU="Ц"/>
  </T>)");
  SetDevice("ru");
  auto& source = Source();
  source.Init();
  EXPECT_EQ(source.KeysTotal(), 2);
  // Indexes count the entries that were kept: "a" is 0 and, with "b" left out, "c" moves up to 1.
  EXPECT_EQ(source.GetLocalText(1), "Ц");
  logs.Clear();
  EXPECT_EQ(source.GetLocalText("b"), "");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Не найден ключ локализации: [b]"));
}

// The player must read the characters, not the markup the file needs to hold them.
TEST_F(TextSourceTest, EscapedCharactersAreShownAsThemselves) {
  WriteTable("Table", kSixLanguages);
  auto& source = Source();
  EXPECT_EQ(source.GetLocalText("pair"), "Salt & pepper <3>");
  SetDevice("ru");
  // The first lookup has already loaded the English texts, so the new device language needs a
  // forced load.
  source.Init(true);
  EXPECT_EQ(source.GetLocalText("pair"), "Соль & перец");
}

TEST_F(TextSourceTest, MissingKeysAndExtraPartsGiveAnEmptyTextAndAnError) {
  WriteTable("Table", kSixLanguages);
  auto& source = Source();
  // The whole list of parts has to match. Two empty extra parts make a three-part key, logged as
  // "[hello], , ", and "HELLO" is not "hello".
  const struct {
    std::string key;
    std::vector<std::string> more;
    std::string logged;
  } cases[] = {
      {"nope", {}, "Не найден ключ локализации: [nope]"},
      {"hello", {"menu"}, "Не найден ключ локализации: [hello], menu"},
      {"hello", {"", ""}, "Не найден ключ локализации: [hello], , "},
      {"HELLO", {}, "Не найден ключ локализации: [HELLO]"},
  };
  for (const auto& c : cases) {
    logs.Clear();
    EXPECT_EQ(source.GetLocalText(c.key, c.more), "") << c.logged;
    // Exactly one entry is expected. In the first round the lookup also loads the table, so this
    // shows as well that loading a good table adds no entry of its own.
    ASSERT_EQ(logs.Entries().size(), 1u) << c.logged;
    EXPECT_EQ(logs.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(logs.Entries()[0].text, c.logged);
  }
  // Without extra parts the same key is found.
  EXPECT_EQ(source.GetLocalText("hello", {}), "Hello");
}

TEST_F(TextSourceTest, ExtraColumnsBecomeKeyParts) {
  // "screen" is not a language code, so its value becomes the second part of the key. The two
  // "title" entries are therefore the keys [title], win and [title], lose, not duplicates.
  WriteTable("Table", R"(<T>
    <title screen="win" EN="You win" RU="Победа"/>
    <title screen="lose" EN="You lose" RU="Поражение"/>
  </T>)");
  auto& source = Source();
  EXPECT_EQ(source.GetLocalText("title", {"lose"}), "You lose");
  EXPECT_EQ(source.GetLocalText("title", {"win"}), "You win");
  EXPECT_EQ(source.ExtraKeys(), std::vector<std::string>{"screen"});
  logs.Clear();
  // The name alone is a one-part key and matches neither of the two-part ones.
  EXPECT_EQ(source.GetLocalText("title"), "");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Не найден ключ локализации: [title]"));
}

TEST_F(TextSourceTest, DuplicatesKeepTheFirstAndAreLogged) {
  WriteTable("Table", R"(<T>
    <a EN="first"/>
    <b EN="bee"/>
    <a EN="second"/>
    <a EN="third"/>
  </T>)");
  auto& source = Source();
  source.Init();
  // "a" stands in the table three times, so two entries are skipped and the message comes once for
  // each of them.
  EXPECT_EQ(logs.Count("В словаре локализации есть дубликаты! ([a]) Они будут пропущены."), 2);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info,
                            "В словаре локализации есть дубликаты! ([a]) Они будут пропущены."));
  EXPECT_EQ(source.KeysTotal(), 2);
  EXPECT_EQ(source.GetLocalText("a"), "first");
  // Skipped duplicates take up no index: "a" is 0 and "bee" is 1, the last of the two.
  EXPECT_EQ(source.GetLocalText(1), "bee");
}

TEST_F(TextSourceTest, IndexLookupsStayInsideTheTable) {
  WriteTable("Table", kSixLanguages);
  auto& source = Source();
  // With three entries the valid indexes are 0 to 2. The cases step just outside on both sides and
  // then far beyond the end.
  const struct {
    int index;
    std::string text;
  } cases[] = {{-1, ""}, {0, "Hello"}, {2, "Salt & pepper <3>"}, {3, ""}, {1 << 30, ""}};
  for (const auto& c : cases) EXPECT_EQ(source.GetLocalText(c.index), c.text) << c.index;
  EXPECT_EQ(source.GetLocalText(source.KeysTotal()), "");
}

TEST_F(TextSourceTest, LoadsOnceUnlessForced) {
  WriteTable("Table", kSixLanguages);
  auto& source = Source();
  EXPECT_EQ(source.GetLocalText("hello"), "Hello");
  WriteTable("Table", R"(<T><hello EN="Howdy"/></T>)");
  // The file on disk has changed by now, but an unforced Init on a loaded source leaves the old
  // texts in place.
  source.Init(false);
  EXPECT_EQ(source.GetLocalText("hello"), "Hello");
  source.Init(true);
  EXPECT_EQ(source.GetLocalText("hello"), "Howdy");
  // A forced load replaces the table instead of merging into it: the count drops from three to
  // one.
  EXPECT_EQ(source.KeysTotal(), 1);
}

TEST_F(TextSourceTest, ConfiguredLanguageIsKeptWithoutDeviceDefinition) {
  WriteTable("Table", kSixLanguages);
  SetDevice("ja");
  // The device says Japanese, yet JP is not expected in any case. A configured code must match a
  // column exactly, so "pt" falls back to EN here although a device reporting "pt" gets PT.
  const struct {
    const char* configured;
    const char* used;
  } cases[] = {{"PT", "PT"}, {"RU", "RU"}, {"", "EN"}, {"XX", "EN"}, {"pt", "EN"}};
  for (const auto& c : cases) {
    auto& source = Source();
    source.runtimeLanguageDefinition = false;
    source.language = c.configured;
    source.Init();
    EXPECT_EQ(source.Language(), c.used) << c.configured;
  }
}

TEST_F(TextSourceTest, ChangeLanguageToAnUnknownCodeUsesEnglish) {
  WriteTable("Table", kSixLanguages);
  SetDevice("ru");
  auto& source = Source();
  // This lookup loads the table first, so the known codes are already there when "FR" is checked
  // against them.
  EXPECT_EQ(source.GetLocalText("hello"), "Привет");
  logs.Clear();
  source.ChangeLanguage("FR");
  EXPECT_TRUE(logs.Contains("Язык сменён на неизвестый, будет использован язык по умолчанию."));
  EXPECT_EQ(source.Language(), "EN");
  EXPECT_EQ(source.GetLocalText("hello"), "Hello");
}

// A language picked in the game must not be undone by the reload going back to the device's.
TEST_F(TextSourceTest, ChangeLanguageWinsOverTheDeviceLanguage) {
  WriteTable("Table", kSixLanguages);
  SetDevice("de");
  auto& source = Source();
  logs.Clear();
  source.ChangeLanguage("RU");  // before the first load: RU is known once the table is read
  EXPECT_FALSE(logs.Contains("Язык сменён на неизвестый, будет использован язык по умолчанию."));
  EXPECT_EQ(source.GetLocalText("hello"), "Привет");
  // The forced load would settle on German again if it went by the device; the picked RU has to
  // outlast it.
  source.Init(true);
  EXPECT_EQ(source.Language(), "RU");
  source.ChangeLanguage("EN");
  EXPECT_EQ(source.GetLocalText("hello"), "Hello");
}

TEST_F(TextSourceTest, UnreadableTablesLeaveAnEmptyEnglishSource) {
  const struct {
    const char* name;
    const char* xml;  // nullptr: no file at all
  } cases[] = {{"Missing", nullptr}, {"Broken", "<T><a EN=\"x\"></T>"}, {"Empty", "<T/>"}};
  for (const auto& c : cases) {
    if (c.xml) WriteTable(c.name, c.xml);
    auto& source = Source(c.name);
    // The configured language is set to RU so that the EN found afterwards shows a real fallback
    // and not a value left untouched.
    source.language = "RU";
    source.runtimeLanguageDefinition = false;
    EXPECT_EQ(source.GetLocalText(0), "") << c.name;
    EXPECT_EQ(source.KeysTotal(), 0) << c.name;
    EXPECT_EQ(source.Language(), "EN") << c.name;
    // A load that failed still counts as done.
    EXPECT_TRUE(source.Inited()) << c.name;
  }
}

// The start-up content check shows the player this line when the table is unusable, so it has to
// say which file and what is wrong with it.
TEST_F(TextSourceTest, AnUnusableTableIsReportedByFileAndReason) {
  // Byte positions count from 0. In "Broken" the name in the closing tag </T> is at byte 15, where
  // <a> should have been closed; in "Cut" the unfinished attribute value begins at byte 10, just
  // after its quote.
  const struct {
    const char* name;
    const char* xml;  // nullptr: no file at all
    const char* logged;
  } cases[] = {
      {"Missing", nullptr, "Missing.xml: the text table couldn't be read: not there"},
      {"Broken", "<T><a EN=\"x\"></T>",
       "Broken.xml: the text table couldn't be read: Start-end tags mismatch at byte 15"},
      {"Cut", "<T><a EN=\"x",
       "Cut.xml: the text table couldn't be read: Error parsing element attribute at byte 10"},
      {"Empty", "<T/>", "Empty.xml: the text table holds no texts in EN"},
      {"NoEnglish", "<T><a DE=\"x\"/></T>", "NoEnglish.xml: the text table holds no texts in EN"},
  };
  for (const auto& c : cases) {
    if (c.xml) WriteTable(c.name, c.xml);
    logs.Clear();
    Source(c.name).Init();
    ASSERT_FALSE(logs.Entries().empty()) << c.name;
    EXPECT_EQ(logs.Entries().back().level, engine::LogLevel::Error) << c.name;
    // The last entry alone is compared, so a load may log other lines before the reason.
    EXPECT_EQ(logs.Entries().back().text, c.logged);
  }
}

}  // namespace
}  // namespace hc::testing
