/*
 * Converts between key names and Key values. Both directions try a table of named keys first, then
 * work out letters, digits and function keys as offsets from A, Num0 and F1, so each of those runs
 * must stay consecutive and in order in the Key enumeration.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace hc::engine {
namespace {

struct Named {
  const char* name;
  Key key;
};

// Order matters where a key has two names: KeyName takes the first match, so Key::Return gives
// "Return", while KeyFromName accepts "Enter" as well.
constexpr std::array<Named, 13> kNamed = {{{"Escape", Key::Escape},
                                           {"Return", Key::Return},
                                           {"Enter", Key::Return},
                                           {"Backspace", Key::Backspace},
                                           {"Delete", Key::Delete},
                                           {"Tab", Key::Tab},
                                           {"Space", Key::Space},
                                           {"Left", Key::Left},
                                           {"Right", Key::Right},
                                           {"Up", Key::Up},
                                           {"Down", Key::Down},
                                           {"Home", Key::Home},
                                           {"End", Key::End}}};

// The casts are needed because tolower is undefined for negative values, which a plain char can
// hold.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

Key KeyFromName(std::string_view name) {
  for (const Named& n : kNamed)
    if (SameLetters(name, n.name)) return n.key;
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
  }
  // A lone "F" was already taken as the letter above. "F12" builds n as 1, then 12, and lands 11
  // places after F1; "F0" and "F13" fall through to Unknown.
  if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return Key::Unknown;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
  }
  return Key::Unknown;
}

std::string KeyName(Key key) {
  for (const Named& n : kNamed)
    if (n.key == key) return n.name;
  const int k = static_cast<int>(key);
  if (key >= Key::A && key <= Key::Z)
    return std::string(1, static_cast<char>('A' + k - static_cast<int>(Key::A)));
  if (key >= Key::Num0 && key <= Key::Num9)
    return std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::Num0)));
  if (key >= Key::F1 && key <= Key::F12) return "F" + std::to_string(k - static_cast<int>(Key::F1) + 1);
  return "Unknown";
}

}  // namespace hc::engine
