#include "game/profile/ProfileSerializer.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FloatFormat.h"
#include "engine/core/JsonLimits.h"
#include "game/profile/BrokenUtf8.h"
#include "game/profile/EntryKey.h"
#include "game/profile/ValueRange.h"
#include "game/util/Base64.h"

namespace hc::profile {
namespace {

using OJ = nlohmann::ordered_json;
using J = nlohmann::json;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

struct AnyVisitor {
  template <class... A>
  void operator()(A&&...) {}
};
// A record is a type that lists its stored fields.
template <class T>
concept Record = requires(T& t, AnyVisitor& v) {
  T::Visit(t, v);
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

// The field carries no range or key.
struct Plain {};

std::string NumberText(float f) {
  return engine::ShortestFloatText(f);
}
template <std::integral T>
std::string NumberText(T v) {
  return std::to_string(v);
}

// Floats go out in their shortest float spelling (0.1, not 0.10000000149011612), which reads back
// to the same float.
double FloatOut(float f) {
  return engine::ShortestFloatAsDouble(f);
}

// ---- writing -------------------------------------------------------------------------------

class Writer {
 public:
  template <Record R>
  static OJ Object(const R& record) {
    Writer w;
    R::Visit(record, w);
    return std::move(w._out);
  }

  template <class T, class... Extra>
  void operator()(const char* key, const T& field, const Extra&...) {
    if constexpr (IsOptional<T>::value) {
      if (field) _out[key] = Value(*field);  // an absent record is left out
    } else {
      _out[key] = Value(field);
    }
  }

 private:
  template <class T>
  static OJ Value(const T& v) {
    if constexpr (Record<T>) {
      return Object(v);
    } else if constexpr (IsVector<T>::value) {
      OJ list = OJ::array();
      for (const auto& e : v) list.push_back(Value(e));
      return list;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(v);
    } else if constexpr (std::is_same_v<T, float>) {
      return FloatOut(v);
    } else {
      return v;
    }
  }

  OJ _out = OJ::object();
};

// ---- reading -------------------------------------------------------------------------------

// What became of one value read from the text.
struct Outcome {
  enum Kind {
    Taken,     // stored as found
    Adjusted,  // a number outside its range, stored as the nearest value inside
    Unknown,   // an enumeration value no member has; nothing stored
    Refused,   // wrong type or beyond a limit; nothing stored
  };
  Kind kind = Taken;
  std::string why;
};

// Walks the parsed tree along each record's field list; every repair names the field's path so
// the log says what was changed.
class Reader {
 public:
  Reader(std::vector<std::string>& problems, const std::string* brokenTextMark)
      : _problems(problems), _brokenTextMark(brokenTextMark) {}

  void Root(const J& object, GameData& data) { (void)ReadRecord(object, data); }

  // Called by each record's field list.
  template <class T, class Extra = Plain>
  void operator()(const char* key, T& field, const Extra& extra = {}) {
    const auto it = _object->find(key);
    if (it == _object->end()) return;  // missing: the default stays
    Scope scope(*this, std::string(_path.empty() ? "" : ".") + key);
    const Outcome o = Read(*it, field, extra);
    switch (o.kind) {
      case Outcome::Taken:
        return;
      case Outcome::Adjusted:
        if constexpr (std::is_arithmetic_v<T>) Problem(o.why + "; set to " + NumberText(field));
        return;
      case Outcome::Unknown:
        if constexpr (std::is_same_v<Extra, EntryKey>) {
          _dropEntry = true;
          Problem(o.why + "; entry dropped");
        } else {
          Problem(o.why + "; default kept");
        }
        return;
      case Outcome::Refused:
        Problem(o.why + "; default kept");
        return;
    }
  }

 private:
  struct Scope {
    Scope(Reader& r, const std::string& step) : r(r), size(r._path.size()) { r._path += step; }
    ~Scope() { r._path.resize(size); }
    Reader& r;
    size_t size;
  };

  void Problem(const std::string& what) { _problems.push_back(_path + ": " + what); }
  static Outcome Refuse(std::string why) { return {Outcome::Refused, std::move(why)}; }

  Outcome Read(const J& j, bool& out, Plain) {
    if (!j.is_boolean()) return Refuse("not a boolean");
    out = j.get<bool>();
    return {};
  }

  template <std::integral T>
  Outcome Read(const J& j, T& out, const ValueRange<T>& range) {
    std::int64_t v = 0;
    if (j.is_number_unsigned()) {
      if (j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return Refuse("integer out of range");
      v = static_cast<std::int64_t>(j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
      v = j.get<std::int64_t>();
    } else {
      return Refuse("not an integer");
    }
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
      return Refuse("integer out of range");
    const T value = static_cast<T>(v);
    out = range.Clamp(value);
    if (range.Contains(value)) return {};
    return {Outcome::Adjusted,
            NumberText(value) + " is outside " + NumberText(range.min) + ".." + NumberText(range.max)};
  }

  Outcome Read(const J& j, float& out, const ValueRange<float>& range) {
    if (!j.is_number()) return Refuse("not a number");
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      return Refuse("number out of range");
    const float value = static_cast<float>(d);
    out = range.Clamp(value);
    if (range.Contains(value)) return {};
    return {Outcome::Adjusted,
            NumberText(value) + " is outside " + NumberText(range.min) + ".." + NumberText(range.max)};
  }

  Outcome Read(const J& j, std::string& out, Plain) {
    if (!j.is_string()) return Refuse("not a text");
    const auto& s = j.get_ref<const std::string&>();
    if (_brokenTextMark && s == *_brokenTextMark) return Refuse("not UTF-8 text");
    if (s.size() > ProfileSerializer::kMaxTextBytes) return Refuse("text too long");
    out = s;
    return {};
  }

  template <Enumeration E, class Extra>
  Outcome Read(const J& j, E& out, const Extra&) {
    int v = 0;
    const Outcome o =
        Read(j, v, ValueRange<int>{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
    if (o.kind != Outcome::Taken) return o;
    if (!IsKnown(static_cast<E>(v))) return {Outcome::Unknown, std::to_string(v) + " is no known value"};
    out = static_cast<E>(v);
    return {};
  }

  // A list of numbers: an entry of the wrong type spoils the list, since half a list of unlocks
  // would be a worse lie than the default; an entry with a value the game never writes is dropped
  // alone. A list of records: an entry that is no record spoils the list; a bad field inside an
  // entry is that field's own business.
  template <class T, class Extra>
  Outcome Read(const J& j, std::vector<T>& out, const Extra& extra) {
    if (!j.is_array()) return Refuse("not a list");
    if (j.size() > ProfileSerializer::kMaxListItems) return Refuse("list too long");
    const size_t problemsBefore = _problems.size();
    std::vector<T> items;
    items.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T item{};
      const bool savedDrop = std::exchange(_dropEntry, false);
      Outcome o;
      {
        Scope scope(*this, "[" + std::to_string(i) + "]");
        o = Read(j[i], item, extra);
        if (o.kind == Outcome::Adjusted || o.kind == Outcome::Unknown) Problem(o.why + "; entry dropped");
      }
      const bool drop = std::exchange(_dropEntry, savedDrop);
      if (o.kind == Outcome::Refused) {
        _problems.resize(problemsBefore);  // nothing of this list is kept, so nothing was repaired
        return Refuse("entry " + std::to_string(i) + ": " + o.why);
      }
      if (o.kind == Outcome::Taken && !drop) items.push_back(std::move(item));
    }
    out = std::move(items);
    return {};
  }

  template <class T>
  Outcome Read(const J& j, std::optional<T>& out, Plain) {
    if (j.is_null()) {
      out.reset();
      return {};
    }
    T item{};
    const Outcome o = Read(j, item, Plain{});
    if (o.kind == Outcome::Taken) out = std::move(item);
    return o;
  }

  template <Record R>
  Outcome Read(const J& j, R& out, Plain) {
    return ReadRecord(j, out);
  }

  template <Record R>
  Outcome ReadRecord(const J& j, R& out) {
    if (!j.is_object()) return Refuse("not a record");
    const J* outer = std::exchange(_object, &j);
    R::Visit(out, *this);
    _object = outer;
    return {};
  }

  std::vector<std::string>& _problems;
  const std::string* _brokenTextMark;  // set when the text had strings that are not UTF-8
  const J* _object = nullptr;
  std::string _path;
  bool _dropEntry = false;  // the list entry being read named no known key
};

// Stands in for a text value that is not UTF-8, so the reader can name its field. Only looked for
// when such a value was found: U+FDD0 is a noncharacter, kept for uses like this one.
const std::string kBrokenTextMark = "\xEF\xB7\x90not UTF-8";

}  // namespace

std::string ProfileSerializer::ToJson(const GameData& data) {
  // Replace rather than throw on broken UTF-8 in a text (a nickname typed on some keyboard), so a
  // save always succeeds.
  return Writer::Object(data).dump(-1, ' ', false, OJ::error_handler_t::replace);
}

ProfileSerializer::ParseResult ProfileSerializer::FromJson(std::string_view text) {
  ParseResult result;
  // The parser keeps its own stack, but a tree nested thousands deep is no profile, and writing it
  // back would recurse once a level: refuse it before building it.
  if (!engine::JsonLimits::NestingWithin(text, kMaxDepth)) {
    result.error = "nested too deeply";
    return result;
  }
  const std::optional<std::string> marked = BrokenUtf8::MarkTexts(text, kBrokenTextMark);
  if (marked) text = *marked;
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
  Reader(result.problems, marked ? &kBrokenTextMark : nullptr).Root(root, data);
  result.data = std::move(data);
  return result;
}

void ProfileSerializer::ReadInto(const nlohmann::json& object, GameData& data,
                                 std::vector<std::string>& problems) {
  if (!object.is_object()) {
    problems.push_back("profile: not a record; default kept");
    return;
  }
  Reader(problems, nullptr).Root(object, data);
}

std::string ProfileSerializer::ToFileText(const GameData& data) {
  return util::Base64::Encode(ToJson(data));
}

ProfileSerializer::ParseResult ProfileSerializer::FromFileText(std::string_view fileText) {
  ParseResult result;
  if (fileText.size() > kMaxFileBytes) {
    result.error = "the file is too large";
    return result;
  }
  auto json = util::Base64::DecodeLenient(fileText);
  if (!json) {
    result.error = "not Base64";
    return result;
  }
  return FromJson(*json);
}

}  // namespace hc::profile
