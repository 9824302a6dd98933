#include "game/profile/ProfileSerializer.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/FloatFormat.h"
#include "game/util/Base64.h"

namespace hc::profile {
namespace {

using OJ = nlohmann::ordered_json;
using J = nlohmann::json;

// Floats go out in their shortest float spelling (0.1, not 0.10000000149011612), which reads back
// to the same float.
double FloatOut(float f) {
  return engine::ShortestFloatAsDouble(f);
}

template <class E>
int EnumOut(E e) {
  return static_cast<int>(e);
}

template <class E>
OJ EnumList(const std::vector<E>& list) {
  OJ a = OJ::array();
  for (E e : list) a.push_back(EnumOut(e));
  return a;
}

OJ Out(const SkinData& d) {
  OJ j = OJ::object();
  j["CurrentTypeSkin"] = EnumOut(d.CurrentTypeSkin);
  j["UnlockSkins"] = EnumList(d.UnlockSkins);
  return j;
}

OJ Out(const CookieSkinData& d) {
  OJ j = OJ::object();
  j["CurrentTypeCookieSkin"] = EnumOut(d.CurrentTypeCookieSkin);
  j["UnlockCookieSkins"] = EnumList(d.UnlockCookieSkins);
  j["IdUnlock"] = d.IdUnlock;
  j["PercentUnlock"] = FloatOut(d.PercentUnlock);
  return j;
}

template <class M>
OJ OutMode(const M& d) {
  OJ j = OJ::object();
  j["IdLastLevel"] = d.IdLastLevel;
  j["IsCompleteFirstMode"] = d.IsCompleteFirstMode;
  return j;
}

OJ Out(const SaveLocationData& d) {
  OJ j = OJ::object();
  j["CurrentTypeVisual"] = EnumOut(d.CurrentTypeVisual);
  j["UnlockTypeVisual"] = EnumList(d.UnlockTypeVisual);
  j["CountToUnlock"] = d.CountToUnlock;
  return j;
}

OJ Out(const SaveModeGameData& d) {
  OJ j = OJ::object();
  j["CurrentModeGame"] = EnumOut(d.CurrentModeGame);
  return j;
}

OJ Out(const SaveBattleModeData& d) {
  OJ j = OJ::object();
  j["NickName"] = d.NickName;
  j["Tickets"] = d.Tickets;
  j["CountCompleteBattle"] = d.CountCompleteBattle;
  j["IdBot"] = d.IdBot;
  j["RatingPlayer"] = d.RatingPlayer;
  return j;
}

OJ Out(const SaveStickerModeData& d) {
  OJ j = OJ::object();
  j["TimeNextStickerUnlock"] = d.TimeNextStickerUnlock;
  j["IdUnlockStickerList"] = d.IdUnlockStickerList;
  j["CurrentUnlockingSticker"] = d.CurrentUnlockingSticker;
  j["IsCompleteUnlocking"] = d.IsCompleteUnlocking;
  return j;
}

OJ Out(const SaveDailyRewardData& d) {
  OJ j = OJ::object();
  j["IdDay"] = d.IdDay;
  j["Item"] = d.Item;
  j["IsBlock"] = d.IsBlock;
  j["IsGet"] = d.IsGet;
  return j;
}

OJ Out(const UpgradeData& d) {
  OJ j = OJ::object();
  j["TypeUpgrade"] = EnumOut(d.TypeUpgrade);
  j["Level"] = d.Level;
  return j;
}

OJ Out(const CreateCookieData& d) {
  OJ j = OJ::object();
  j["_typeBaseCookie"] = EnumOut(d._typeBaseCookie);
  j["_typeMainBackCookie"] = EnumOut(d._typeMainBackCookie);
  j["_typeCenterBackCookie"] = EnumOut(d._typeCenterBackCookie);
  j["_cookieIconString"] = d._cookieIconString;
  return j;
}

OJ Out(const SaveCookieCreateData& d) {
  OJ j = OJ::object();
  OJ made = OJ::array();
  for (const auto& c : d.CreateCookieDataset) made.push_back(Out(c));
  j["CreateCookieDataset"] = std::move(made);
  j["UnlockBaseCookieList"] = EnumList(d.UnlockBaseCookieList);
  j["UnlockMainBackCookieList"] = EnumList(d.UnlockMainBackCookieList);
  j["UnlockCenterBackCookieList"] = EnumList(d.UnlockCenterBackCookieList);
  if (d.LastPlayCreateCookieData) j["LastPlayCreateCookieData"] = Out(*d.LastPlayCreateCookieData);
  j["IsFirstCookieCreated"] = d.IsFirstCookieCreated;
  j["IsCompleteFirstMode"] = d.IsCompleteFirstMode;
  return j;
}

OJ Out(const CreateData& d) {
  OJ j = OJ::object();
  j["CookieCreateData"] = Out(d.CookieCreateData);
  return j;
}

OJ Out(const PlayerData& d) {
  OJ j = OJ::object();
  j["adsDisabled"] = d.adsDisabled;
  j["Money"] = d.Money;
  j["IdLastLevel"] = d.IdLastLevel;
  j["IdLastMiniGameLevel"] = d.IdLastMiniGameLevel;
  j["CountToMiniGame"] = d.CountToMiniGame;
  j["CurrentMiniGameEnum"] = EnumOut(d.CurrentMiniGameEnum);
  j["CurrentTypeTool"] = EnumOut(d.CurrentTypeTool);
  j["UnlockTools"] = EnumList(d.UnlockTools);
  j["UnlockToolAds"] = d.UnlockToolAds;
  OJ upgrades = OJ::array();
  for (const auto& u : d.UpgradeDatas) upgrades.push_back(Out(u));
  j["UpgradeDatas"] = std::move(upgrades);
  j["GetAchievement"] = EnumList(d.GetAchievement);
  j["SkinData"] = Out(d.SkinData);
  j["CookieSkinData"] = Out(d.CookieSkinData);
  j["CounterToCardBonus"] = d.CounterToCardBonus;
  j["HalloweenModeData"] = OutMode(d.HalloweenModeData);
  j["ChristmasModeData"] = OutMode(d.ChristmasModeData);
  j["LocationData"] = Out(d.LocationData);
  j["ModeGameData"] = Out(d.ModeGameData);
  j["BattleModeData"] = Out(d.BattleModeData);
  j["StickerModeData"] = Out(d.StickerModeData);
  j["DailyRewardData"] = Out(d.DailyRewardData);
  return j;
}

OJ Out(const GameData& d) {
  OJ j = OJ::object();
  j["Version"] = d.Version;
  j["SoundValue"] = FloatOut(d.SoundValue);
  j["MusicValue"] = FloatOut(d.MusicValue);
  j["Vibration"] = d.Vibration;
  j["TimeShowRateUse"] = d.TimeShowRateUse;
  j["PlayerData"] = Out(d.PlayerData);
  j["CreateData"] = Out(d.CreateData);
  j["TypeLanguage"] = EnumOut(d.TypeLanguage);
  return j;
}

// ---- reading -------------------------------------------------------------------------------

// Walks the parsed tree; every refusal names the field's path so the log says what was dropped.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : _problems(problems) {}

  template <class T>
  void Field(const J& obj, const char* key, T& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return;  // missing: the default stays
    Scope scope(*this, key);
    Value(*it, out);
  }

 private:
  struct Scope {
    Scope(Reader& r, const std::string& key) : r(r), size(r._path.size()) {
      if (!r._path.empty()) r._path += '.';
      r._path += key;
    }
    ~Scope() { r._path.resize(size); }
    Reader& r;
    size_t size;
  };

  void Problem(const char* what) { _problems.push_back(_path + ": " + what + "; default kept"); }

  void Value(const J& j, bool& out) {
    if (!j.is_boolean()) return Problem("not a boolean");
    out = j.get<bool>();
  }
  void Value(const J& j, int& out) {
    std::int64_t v = 0;
    if (!Integer(j, v)) return;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return Problem("integer out of range");
    out = static_cast<int>(v);
  }
  void Value(const J& j, std::int64_t& out) {
    std::int64_t v = 0;
    if (Integer(j, v)) out = v;
  }
  void Value(const J& j, float& out) {
    if (!j.is_number()) return Problem("not a number");
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      return Problem("number out of range");
    out = static_cast<float>(d);
  }
  void Value(const J& j, std::string& out) {
    if (!j.is_string()) return Problem("not a text");
    const auto& s = j.get_ref<const std::string&>();
    if (s.size() > ProfileSerializer::kMaxTextBytes) return Problem("text too long");
    out = s;
  }
  template <class E>
  requires std::is_enum_v<E>
  void Value(const J& j, E& out) {
    int v = 0;
    const size_t before = _problems.size();
    Value(j, v);
    if (_problems.size() == before) out = static_cast<E>(v);
  }
  template <class T>
  void Value(const J& j, std::vector<T>& out) {
    if (!j.is_array()) return Problem("not a list");
    if (j.size() > ProfileSerializer::kMaxListItems) return Problem("list too long");
    std::vector<T> items;
    items.reserve(j.size());
    const size_t before = _problems.size();
    for (const J& e : j) {
      T item{};
      Value(e, item);
      items.push_back(std::move(item));
    }
    // One bad entry spoils the list: half a list of unlocks would be a worse lie than the default.
    if (_problems.size() == before) out = std::move(items);
  }
  template <class T>
  void Value(const J& j, std::optional<T>& out) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    T item{};
    const size_t before = _problems.size();
    Value(j, item);
    if (_problems.size() == before) out = std::move(item);
  }

  bool Object(const J& j) {
    if (j.is_object()) return true;
    Problem("not a record");
    return false;
  }
  void Value(const J& j, SkinData& d) {
    if (!Object(j)) return;
    Field(j, "CurrentTypeSkin", d.CurrentTypeSkin);
    Field(j, "UnlockSkins", d.UnlockSkins);
  }
  void Value(const J& j, CookieSkinData& d) {
    if (!Object(j)) return;
    Field(j, "CurrentTypeCookieSkin", d.CurrentTypeCookieSkin);
    Field(j, "UnlockCookieSkins", d.UnlockCookieSkins);
    Field(j, "IdUnlock", d.IdUnlock);
    Field(j, "PercentUnlock", d.PercentUnlock);
  }
  void Value(const J& j, SaveHalloweenModeData& d) { Mode(j, d); }
  void Value(const J& j, SaveChristmasModeData& d) { Mode(j, d); }
  template <class M>
  void Mode(const J& j, M& d) {
    if (!Object(j)) return;
    Field(j, "IdLastLevel", d.IdLastLevel);
    Field(j, "IsCompleteFirstMode", d.IsCompleteFirstMode);
  }
  void Value(const J& j, SaveLocationData& d) {
    if (!Object(j)) return;
    Field(j, "CurrentTypeVisual", d.CurrentTypeVisual);
    Field(j, "UnlockTypeVisual", d.UnlockTypeVisual);
    Field(j, "CountToUnlock", d.CountToUnlock);
  }
  void Value(const J& j, SaveModeGameData& d) {
    if (!Object(j)) return;
    Field(j, "CurrentModeGame", d.CurrentModeGame);
  }
  void Value(const J& j, SaveBattleModeData& d) {
    if (!Object(j)) return;
    Field(j, "NickName", d.NickName);
    Field(j, "Tickets", d.Tickets);
    Field(j, "CountCompleteBattle", d.CountCompleteBattle);
    Field(j, "IdBot", d.IdBot);
    Field(j, "RatingPlayer", d.RatingPlayer);
  }
  void Value(const J& j, SaveStickerModeData& d) {
    if (!Object(j)) return;
    Field(j, "TimeNextStickerUnlock", d.TimeNextStickerUnlock);
    Field(j, "IdUnlockStickerList", d.IdUnlockStickerList);
    Field(j, "CurrentUnlockingSticker", d.CurrentUnlockingSticker);
    Field(j, "IsCompleteUnlocking", d.IsCompleteUnlocking);
  }
  void Value(const J& j, SaveDailyRewardData& d) {
    if (!Object(j)) return;
    Field(j, "IdDay", d.IdDay);
    Field(j, "Item", d.Item);
    Field(j, "IsBlock", d.IsBlock);
    Field(j, "IsGet", d.IsGet);
  }
  void Value(const J& j, UpgradeData& d) {
    if (!Object(j)) return;
    Field(j, "TypeUpgrade", d.TypeUpgrade);
    Field(j, "Level", d.Level);
  }
  void Value(const J& j, CreateCookieData& d) {
    if (!Object(j)) return;
    Field(j, "_typeBaseCookie", d._typeBaseCookie);
    Field(j, "_typeMainBackCookie", d._typeMainBackCookie);
    Field(j, "_typeCenterBackCookie", d._typeCenterBackCookie);
    Field(j, "_cookieIconString", d._cookieIconString);
  }
  void Value(const J& j, SaveCookieCreateData& d) {
    if (!Object(j)) return;
    Field(j, "CreateCookieDataset", d.CreateCookieDataset);
    Field(j, "UnlockBaseCookieList", d.UnlockBaseCookieList);
    Field(j, "UnlockMainBackCookieList", d.UnlockMainBackCookieList);
    Field(j, "UnlockCenterBackCookieList", d.UnlockCenterBackCookieList);
    Field(j, "LastPlayCreateCookieData", d.LastPlayCreateCookieData);
    Field(j, "IsFirstCookieCreated", d.IsFirstCookieCreated);
    Field(j, "IsCompleteFirstMode", d.IsCompleteFirstMode);
  }
  void Value(const J& j, CreateData& d) {
    if (!Object(j)) return;
    Field(j, "CookieCreateData", d.CookieCreateData);
  }

 public:
  void Value(const J& j, PlayerData& d) {
    if (!Object(j)) return;
    Field(j, "adsDisabled", d.adsDisabled);
    Field(j, "Money", d.Money);
    Field(j, "IdLastLevel", d.IdLastLevel);
    Field(j, "IdLastMiniGameLevel", d.IdLastMiniGameLevel);
    Field(j, "CountToMiniGame", d.CountToMiniGame);
    Field(j, "CurrentMiniGameEnum", d.CurrentMiniGameEnum);
    Field(j, "CurrentTypeTool", d.CurrentTypeTool);
    Field(j, "UnlockTools", d.UnlockTools);
    Field(j, "UnlockToolAds", d.UnlockToolAds);
    Field(j, "UpgradeDatas", d.UpgradeDatas);
    Field(j, "GetAchievement", d.GetAchievement);
    Field(j, "SkinData", d.SkinData);
    Field(j, "CookieSkinData", d.CookieSkinData);
    Field(j, "CounterToCardBonus", d.CounterToCardBonus);
    Field(j, "HalloweenModeData", d.HalloweenModeData);
    Field(j, "ChristmasModeData", d.ChristmasModeData);
    Field(j, "LocationData", d.LocationData);
    Field(j, "ModeGameData", d.ModeGameData);
    Field(j, "BattleModeData", d.BattleModeData);
    Field(j, "StickerModeData", d.StickerModeData);
    Field(j, "DailyRewardData", d.DailyRewardData);
  }
  void Root(const J& j, GameData& d) {
    Field(j, "Version", d.Version);
    Field(j, "SoundValue", d.SoundValue);
    Field(j, "MusicValue", d.MusicValue);
    Field(j, "Vibration", d.Vibration);
    Field(j, "TimeShowRateUse", d.TimeShowRateUse);
    Field(j, "PlayerData", d.PlayerData);
    Field(j, "CreateData", d.CreateData);
    Field(j, "TypeLanguage", d.TypeLanguage);
  }

 private:
  bool Integer(const J& j, std::int64_t& out) {
    if (j.is_number_unsigned()) {
      if (j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
        Problem("integer out of range");
        return false;
      }
      out = static_cast<std::int64_t>(j.get<std::uint64_t>());
      return true;
    }
    if (j.is_number_integer()) {
      out = j.get<std::int64_t>();
      return true;
    }
    Problem("not an integer");
    return false;
  }

  std::vector<std::string>& _problems;
  std::string _path;
};

// The parser keeps its own stack, but a tree nested thousands deep is no profile; refuse it
// before building it.
bool NestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']')
      --depth;
  }
  return true;
}

}  // namespace

std::string ProfileSerializer::ToJson(const GameData& data) {
  // Replace rather than throw on broken UTF-8 in a text (a nickname typed on some keyboard), so a
  // save always succeeds.
  return Out(data).dump(-1, ' ', false, OJ::error_handler_t::replace);
}

ProfileSerializer::ParseResult ProfileSerializer::FromJson(std::string_view text) {
  ParseResult result;
  if (!NestingWithin(text, kMaxDepth)) {
    result.error = "nested too deeply";
    return result;
  }
  J root = J::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    result.error = "not valid JSON";
    return result;
  }
  if (!root.is_object()) {
    result.error = "not a JSON object";
    return result;
  }
  GameData data;
  Reader(result.problems).Root(root, data);
  result.data = std::move(data);
  return result;
}

void ProfileSerializer::ReadInto(const nlohmann::json& object, GameData& data,
                                 std::vector<std::string>& problems) {
  if (!object.is_object()) {
    problems.push_back("profile: not a record; default kept");
    return;
  }
  Reader(problems).Root(object, data);
}

std::string ProfileSerializer::ToFileText(const GameData& data) {
  return util::Base64::Encode(ToJson(data));
}

ProfileSerializer::ParseResult ProfileSerializer::FromFileText(std::string_view fileText) {
  // Tolerate the trailing newline an editor adds when someone hand-fixes a save.
  while (!fileText.empty() && (fileText.back() == '\n' || fileText.back() == '\r')) fileText.remove_suffix(1);
  auto json = util::Base64::Decode(fileText);
  if (!json) {
    ParseResult result;
    result.error = "not Base64";
    return result;
  }
  return FromJson(*json);
}

}  // namespace hc::profile
