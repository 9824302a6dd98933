#pragma once
// Where the adapters' network clients come from. The game runs both adapters over the offline ad
// network of this machine unless a factory is set (a phone build's real clients, the tests'
// fakes). Each service asks once, when it is created.
#include <functional>
#include <memory>

namespace hc::ads {

namespace admob {
class IAdmobSdk;
}
namespace yandex {
class IYandexSdk;
}

struct AdNetworkPorts {
  std::shared_ptr<admob::IAdmobSdk> admob;
  std::shared_ptr<yandex::IYandexSdk> yandex;
};

class AdNetworks {
 public:
  using Factory = std::function<AdNetworkPorts()>;
  // Null goes back to the offline network.
  static void SetFactory(Factory factory);
  static AdNetworkPorts Create();

 private:
  static inline Factory _factory;
};

}  // namespace hc::ads
