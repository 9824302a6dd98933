// The cookie reader takes its pieces from the parser's events instead of a tree of the whole file.
// Whatever the file holds, it must give what the tree would: the same fields, the same pieces
// kept and dropped, the same refusals.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/carving/level/BlueprintReader.h"

namespace {
using hc::carving::BlueprintReader;
using json = nlohmann::json;

// When parsed is false the other fields keep their defaults and mean nothing.
struct Read {
  bool parsed = false;
  json fields;
  bool piecesIsArray = false;
  std::size_t count = 0;
  std::vector<std::vector<double>> usable;  // the usable entries' values, in order
  bool operator==(const Read&) const = default;
};

Read ThroughTheReader(const std::string& text) {
  BlueprintReader reader;
  Read r;
  // sax_parse returns false for broken text and also when a handler stops it by returning false.
  // The reader can therefore refuse a root that is no object through the same result as a syntax
  // error. Text after the root value fails as well, because parsing is strict by default.
  r.parsed = json::sax_parse(text, &reader);
  if (!r.parsed) return r;
  r.fields = reader.Fields();
  r.piecesIsArray = reader.PiecesIsArray();
  r.count = reader.PieceCount();
  // Entries that can't be used are skipped here, though PieceCount() still includes them.
  for (const auto& e : reader.Entries())
    if (e.Usable()) r.usable.push_back({e.values[0], e.values[1], e.values[2]});
  return r;
}

// The reference: the whole file as a tree, read the way the cookie reader used to.
Read ThroughATree(const std::string& text) {
  Read r;
  // With exceptions off, broken text gives a discarded value. That is no object either, so the
  // next line covers both bad JSON and a root of another type.
  json j = json::parse(text, nullptr, false);
  r.parsed = j.is_object();
  if (!r.parsed) return r;
  const auto it = j.find("pieces");
  if (it != j.end() && it->is_array()) {
    r.piecesIsArray = true;
    // The size counts every entry, good or bad. In the case with misshapen entries it is 11 while
    // usable stays empty; even [0,0,false] is out, since a boolean is not a number.
    r.count = it->size();
    for (const auto& p : *it)
      if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
        r.usable.push_back({p[0].get<double>(), p[1].get<double>(), p[2].get<double>()});
  }
  // Erasing comes last because it invalidates the iterator used above. What is left is every field
  // but the pieces, which is what the reader's Fields() has to match.
  j.erase("pieces");
  r.fields = j;
  return r;
}

TEST(BlueprintReader, GivesWhatATreeOfTheWholeFileGives) {
  // The cases with repeated keys matter most for an event reader: a tree simply overwrites the
  // earlier value, while the reader has to drop what it already collected. With the two lists of
  // pieces, the count must be 1 and the only usable entry [2,2,2], not three entries in a row.
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"a baked cookie",
       R"({"plateRadius":2.5,"pieceRadius":0.06,"mask":"m","pieces":[[0,0,1],[-0.5,1.25,0]]})"},
      {"numbers of every kind", R"({"pieces":[[1,-2,0],[18446744073709551615,1e300,-0.0],[1.5e-3,2,3]]})"},
      {"entries that are not [x, y, inner]",
       R"({"pieces":[[0,0],[0,0,0,0],[0,"1",0],[0,[1],0],[0,{"a":1},0],{"x":0},7,null,true,[],[0,0,false]]})"},
      {"nested fields beside the pieces",
       R"({"plateRadius":{"a":[1,{"b":[2,3]},[]],"c":{}},"list":[[1,2],{"k":null}],"pieces":[[0,0,0]]})"},
      {"a later pieces wins", R"({"pieces":[[0,0,0],[1,1,1]],"plateRadius":1,"pieces":[[2,2,2]]})"},
      {"a later field wins", R"({"mask":"a","mask":["b"],"mask":"c","pieces":[]})"},
      {"pieces that are no list", R"({"pieces":{"0":[0,0,0]}})"},
      {"pieces that are a number", R"({"pieces":3})"},
      {"no pieces", R"({"plateRadius":2.5})"},
      {"an empty object", R"({})"},
      {"not an object", R"([[0,0,0]])"},
      {"a bare number", R"(42)"},
      {"broken JSON", R"({"pieces":[[0,0,0],)"},
      {"text after the object", R"({"pieces":[]} {})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Read tree = ThroughATree(c.text);
    const Read events = ThroughTheReader(c.text);
    EXPECT_EQ(events.parsed, tree.parsed);
    // For refused text only the refusal itself is compared, as neither side fills in the rest.
    if (!tree.parsed) continue;
    EXPECT_EQ(events.fields, tree.fields);
    EXPECT_EQ(events.piecesIsArray, tree.piecesIsArray);
    EXPECT_EQ(events.count, tree.count);
    EXPECT_EQ(events.usable, tree.usable);
  }
}

TEST(BlueprintReader, CountsEntriesPastWhatItKeeps) {
  // The argument limits how many entries are stored, not how many are counted. With a limit of 2
  // and four pieces, two are kept and the count is still 4, so a caller can tell that a list is
  // too long without holding all of it.
  BlueprintReader reader(2);
  ASSERT_TRUE(json::sax_parse(R"({"pieces":[[0,0,0],[1,1,1],[2,2,2],[3,3,3]]})", &reader));
  EXPECT_EQ(reader.PieceCount(), 4u);
  EXPECT_EQ(reader.Entries().size(), 2u);
}

}  // namespace
