#pragma once
// A poolable effect: the pool activates it on every take and deactivates it on return.
#include <string>

namespace hc::carving {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual bool IsPooledObject() const = 0;
  virtual void SetPooledObject(bool pooled) = 0;
  virtual void Deactivate() = 0;
  virtual void Activate(const std::string& templateName) = 0;
};

}  // namespace hc::carving
