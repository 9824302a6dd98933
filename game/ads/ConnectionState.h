#pragma once
// The connection monitor's verdict on the internet.
#include <string_view>

namespace hc::ads {

enum class ConnectionState : int {
  Disconnected = 0,
  Connected = 1,
};

constexpr std::string_view ToString(ConnectionState state) {
  return state == ConnectionState::Connected ? "Connected" : "Disconnected";
}

}  // namespace hc::ads
