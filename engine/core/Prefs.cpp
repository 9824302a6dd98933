/*
 * Keeps preferences in one in-memory JSON object, read from disk on first access and written back
 * only when something changed. Getters and setters reach it through Values(), which does that
 * single load, and setters then mark the store dirty. Save() writes at once; SaveInBackground()
 * queues the write, and its callback marks the store dirty again on failure. Damage found while
 * loading also counts as a change.
 */
#include "engine/core/Prefs.h"

#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"

namespace hc::engine {
namespace {
using json = nlohmann::json;

struct Store {
  // Set on the first access even if the file is missing or damaged, so the load is not repeated
  // until Reload().
  bool loaded = false;
  // Memory holds something that no finished or queued write covers.
  bool dirty = false;
  int queued = 0;  // background writes not yet reported
  json values = json::object();
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path PrefsPath() {
  return FileSystem::DataDir() / "prefs.json";
}

// Keeps the file as it was before the next save replaces it with what could be read.
void KeepCopy(const std::filesystem::path& path, const std::string& text, const std::string& why) {
  const auto copy = FileSystem::FreeSideName(path, "damaged");
  if (FileSystem::WriteFileAtomic(copy, text))
    Log::Error("Preferences file " + path.string() + " " + why + "; the original is kept as " +
               copy.string());
  else
    Log::Error("Preferences file " + path.string() + " " + why + "; keeping a copy failed");
}

// What could not be read at all is moved aside whole: copying it would mean reading it.
void MoveAside(const std::filesystem::path& path) {
  Log::Error("Preferences file is unreadable; starting with empty preferences");
  const auto aside = FileSystem::FreeSideName(path, "damaged");
  if (FileSystem::Rename(path, aside))
    Log::Error("Preferences file " + path.string() + " is kept as " + aside.string());
  else
    Log::Error("Preferences file " + path.string() + " could not be moved aside");
}

// A missing file is an ordinary first run and leaves `damaged` alone; the other early returns set
// it.
json Load(bool& damaged) {
  const auto path = PrefsPath();
  if (!FileSystem::Exists(path)) return json::object();
  const auto text = FileSystem::ReadFile(path, Prefs::kMaxFileBytes);
  if (!text) {
    damaged = true;
    MoveAside(path);
    return json::object();
  }
  std::vector<std::string> dropped;
  // The root object is level 1, so with a limit of 32 a member may nest 31 containers; a 32nd
  // opens at level 33 and drops the whole member.
  json values = JsonLimits::ParseObjectWithin(*text, Prefs::kMaxDepth, dropped);
  if (values.is_discarded()) {
    damaged = true;
    Log::Error("Preferences file is unreadable; starting with empty preferences");
    KeepCopy(path, *text, "is not a JSON object");
    return json::object();
  }
  if (!dropped.empty()) {
    damaged = true;
    for (const auto& key : dropped)
      Log::Error("Preferences: '" + key + "' is nested more than " + std::to_string(Prefs::kMaxDepth) +
                 " levels deep; dropped");
    KeepCopy(path, *text, "had values nested too deeply");
  }
  return values;
}

json& Values() {
  Store& s = TheStore();
  if (!s.loaded) {
    s.loaded = true;
    bool damaged = false;
    s.values = Load(damaged);
    // The next save writes back what was readable, so the damage is dealt with once.
    s.dirty = damaged;
  }
  return s.values;
}

void Set(const std::string& key, json value) {
  Values()[key] = std::move(value);
  // Must follow Values(): its first call assigns dirty itself and would wipe a mark made earlier.
  TheStore().dirty = true;
}
}  // namespace

void Prefs::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
  // Stored as a floating-point number, so 2.0f is written as 2.0 and GetFloat still accepts it
  // after a reload.
  Set(key, static_cast<double>(value));
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

int Prefs::GetInt(const std::string& key, int fallback) {
  auto& v = Values();
  auto it = v.find(key);
  // is_number_integer() is true for signed and unsigned values alike. The parser stores
  // non-negative integers as unsigned, so 3000000000 takes the branch below, exceeds the int
  // maximum and gives the fallback.
  if (it == v.end() || !it->is_number_integer()) return fallback;
  // An edited file may hold any integer; one an int cannot hold is not what SetInt wrote.
  if (it->is_number_unsigned())
    return it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
               ? static_cast<int>(it->get<std::uint64_t>())
               : fallback;
  // Reached by negative numbers from the file and by values SetInt stored in this run.
  const std::int64_t n = it->get<std::int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? static_cast<int>(n)
                                                                                      : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  auto& v = Values();
  auto it = v.find(key);
  // A whole number written by hand, such as 3, is an integer to the parser and gives the fallback.
  if (it == v.end() || !it->is_number_float()) return fallback;
  const double d = it->get<double>();
  // The range is tested before narrowing: 1e39 fits a double but not a float, so it gives the
  // fallback.
  return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d)
                                                                               : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  auto& v = Values();
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Prefs::HasKey(const std::string& key) {
  return Values().contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
  // Deleting an absent key changes nothing and must not cause a write.
  if (Values().erase(key) > 0) TheStore().dirty = true;
}

void Prefs::DeleteAll() {
  // Values() loads first, so a damaged file is still put aside before its contents are replaced.
  Values() = json::object();
  TheStore().dirty = true;
}

namespace {
// Broken UTF-8 in a text is replaced rather than thrown over, so a save always has something to
// write.
std::string FileText(const Store& s) {
  return s.values.dump(-1, ' ', false, json::error_handler_t::replace);
}
}  // namespace

bool Prefs::Save() {
  Store& s = TheStore();
  // Its report may mark the changes unsaved again.
  if (s.queued > 0) FileSystem::WaitForWrites();
  if (!s.loaded || !s.dirty) return true;
  // On failure dirty stays set, so a later Save() tries again.
  if (!FileSystem::WriteFileAtomic(PrefsPath(), FileText(s))) return false;
  s.dirty = false;
  return true;
}

void Prefs::SaveInBackground() {
  Store& s = TheStore();
  if (!s.loaded || !s.dirty) return;
  // Cleared when the write is queued, not when it lands, so a change made meanwhile marks the
  // store dirty anew and is not lost.
  s.dirty = false;
  ++s.queued;
  FileSystem::WriteFileAtomicInBackground(PrefsPath(), FileText(s), [](bool landed) {
    Store& now = TheStore();
    // Reload() may have reset the count while this write was under way; the test keeps it from
    // going negative.
    if (now.queued > 0) --now.queued;
    if (landed) return;
    now.dirty = true;
    Log::Error("Preferences could not be saved to " + PrefsPath().string() + "; the next save tries again");
  });
}

void Prefs::Reload() {
  // Unsaved changes are dropped along with the values.
  TheStore() = Store{};
}

}  // namespace hc::engine
