#pragma once

namespace hc::carving {

// Progress of a cookie toward its win threshold: 0 at the start, 1 when it is reached (may pass 1).
class IProgressListener {
 public:
  virtual ~IProgressListener() = default;
  virtual void OnProgressChange(float newProgress) = 0;
};

}  // namespace hc::carving
