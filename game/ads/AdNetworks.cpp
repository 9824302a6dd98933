/*
 * Hands out both ad clients from a set factory, or one offline network object that fills both
 * ports.
 */
#include "game/ads/AdNetworks.h"

#include <utility>

#include "game/ads/offline/OfflineAdNetwork.h"

namespace hc::ads {

void AdNetworks::SetFactory(Factory factory) {
  _factory = std::move(factory);
}

AdNetworkPorts AdNetworks::Create() {
  if (_factory) return _factory();
  auto network = offline::OfflineAdNetwork::Create();
  return {network, network};
}

}  // namespace hc::ads
