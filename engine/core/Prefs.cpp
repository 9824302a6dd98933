#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

namespace hc::engine {
namespace {
using json = nlohmann::json;
constexpr int kMaxDepth = 64;

struct Store {
  bool loaded = false;
  bool dirty = false;
  json values = json::object();
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path PrefsPath() {
  return FileSystem::DataDir() / "prefs.json";
}

json& Values() {
  Store& s = TheStore();
  if (!s.loaded) {
    s.loaded = true;
    s.values = json::object();
    if (auto text = FileSystem::ReadFile(PrefsPath())) {
      // Save writes the tree out recursively, so a file nested thousands deep would overflow the
      // stack on the next save, and again on every start after. Preferences are flat.
      bool tooDeep = false;
      const auto depthGuard = [&tooDeep](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return true;
      };
      json parsed = json::parse(*text, depthGuard, false);
      if (parsed.is_object() && !tooDeep) {
        s.values = std::move(parsed);
      } else {
        Log::Error("Preferences file is unreadable; starting with empty preferences");
      }
    }
  }
  return s.values;
}

void Set(const std::string& key, json value) {
  Values()[key] = std::move(value);
  TheStore().dirty = true;
}
}  // namespace

void Prefs::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
  Set(key, static_cast<double>(value));
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

int Prefs::GetInt(const std::string& key, int fallback) {
  auto& v = Values();
  auto it = v.find(key);
  return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  auto& v = Values();
  auto it = v.find(key);
  return it != v.end() && it->is_number_float() ? it->get<float>() : fallback;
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
  if (Values().erase(key) > 0) TheStore().dirty = true;
}

void Prefs::DeleteAll() {
  Values() = json::object();
  TheStore().dirty = true;
}

bool Prefs::Save() {
  Store& s = TheStore();
  if (!s.loaded || !s.dirty) return true;
  if (!FileSystem::WriteFileAtomic(PrefsPath(), s.values.dump())) return false;
  s.dirty = false;
  return true;
}

void Prefs::Reload() {
  TheStore() = Store{};
}

}  // namespace hc::engine
