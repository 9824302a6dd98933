// texttable: builds the game's text table content/Localization.xml from the authored texts
// (content/text/texts.json and every other content/text/*.json but nicknames.json, one per area of
// the game: key -> text per language; a key in two files is refused) and the opponent names
// generated from content/text/nicknames.json (nick_0 ... nick_506).
//   texttable [--content DIR]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace {
using json = nlohmann::ordered_json;
// Names are numbered from 0, so the last one is nick_506.
constexpr int kNicknames = 507;
// These codes are the keys looked up in the JSON and the attribute names in the XML. Adding one
// makes it required in every text and in nicknames.json.
const char* const kLanguages[] = {"EN", "RU", "CN", "JP", "DE", "PT"};

// A missing file and malformed JSON both throw, and main turns either into a message and exit code
// 1.
json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("can't read " + path.string());
  return json::parse(in);
}

// The adjective changes with every index and the noun after each full round of adjectives. With 20
// adjectives and 30 nouns, index 48 takes adjective 8 and noun 2. Neither list may be empty, as
// their sizes are divisors. The same index always gives the same name.
std::string Nickname(const json& lang, int index) {
  const auto& adjectives = lang.at("adjectives");
  const auto& nouns = lang.at("nouns");
  const int a = index % static_cast<int>(adjectives.size());
  const int n = (index / static_cast<int>(adjectives.size())) % static_cast<int>(nouns.size());
  const std::string adjective = adjectives[static_cast<size_t>(a)].get<std::string>();
  const std::string noun = nouns[static_cast<size_t>(n)].get<std::string>();
  // Any order other than "noun-adjective" puts the adjective first. The parts are joined without a
  // space, so capitals or spacing must come from the lists.
  std::string name = lang.at("order") == "noun-adjective" ? noun + adjective : adjective + noun;
  // Every third name gets a number from 10 to 99: index 48 gives 10 + 1776 % 90 = 76.
  if (index % 3 == 0) name += std::to_string(10 + (index * 37) % 90);
  return name;
}
}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path content = "content";
  // Options are read in pairs, so a trailing --content without a value is ignored and the default
  // stays.
  for (int i = 1; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--content") content = argv[i + 1];
  try {
    // texts.json first, then the area files by name, so the table's order is stable.
    std::vector<std::filesystem::path> files = {content / "text" / "texts.json"};
    std::vector<std::filesystem::path> areas;
    for (const auto& entry : std::filesystem::directory_iterator(content / "text")) {
      const auto name = entry.path().filename().string();
      if (entry.path().extension() == ".json" && name != "texts.json" && name != "nicknames.json")
        areas.push_back(entry.path());
    }
    // Directory iteration has no set order, so the paths are sorted.
    std::sort(areas.begin(), areas.end());
    files.insert(files.end(), areas.begin(), areas.end());
    json texts = json::object();
    std::map<std::string, std::string> origin;
    for (const auto& file : files) {
      // Kept in a variable because items() only refers to the object and would outlive a
      // temporary.
      const json area = ReadJson(file);
      for (const auto& [key, byLanguage] : area.items()) {
        // emplace leaves an existing entry alone, so on a clash `at` still names the file that had
        // the key first.
        if (auto [at, fresh] = origin.emplace(key, file.filename().string()); !fresh)
          throw std::runtime_error("text '" + key + "' is in both " + at->second + " and " +
                                   file.filename().string());
        texts[key] = byLanguage;
      }
    }
    const json nicknames = ReadJson(content / "text" / "nicknames.json");
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("texts");
    for (const auto& [key, byLanguage] : texts.items()) {
      // The key becomes the element's name, so it has to be a valid XML name.
      pugi::xml_node node = root.append_child(key.c_str());
      for (const char* code : kLanguages) {
        if (!byLanguage.contains(code)) throw std::runtime_error("text '" + key + "' has no " + code);
        node.append_attribute(code) = byLanguage.at(code).get<std::string>().c_str();
      }
    }
    for (int i = 0; i < kNicknames; ++i) {
      pugi::xml_node node = root.append_child(("nick_" + std::to_string(i)).c_str());
      for (const char* code : kLanguages)
        node.append_attribute(code) = Nickname(nicknames.at(code), i).c_str();
    }
    // Nothing is written until every text and nickname has been built, so an error above leaves
    // the old table as it was.
    const auto out = content / "Localization.xml";
    if (!doc.save_file(out.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
      throw std::runtime_error("can't write " + out.string());
    std::printf("%s: %zu texts, %d nicknames\n", out.c_str(), texts.size(), kNicknames);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "texttable: %s\n", e.what());
    return 1;
  }
  return 0;
}
