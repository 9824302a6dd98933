#pragma once
// Progress of a cookie toward its win threshold: 0 at the start, 1 when it is reached (may pass 1).
// It sits here, below every layer, because the level reports it and the interface's counters show
// it, and neither may know the other.
namespace hc::base {

class IProgressListener {
 public:
  virtual ~IProgressListener() = default;
  virtual void OnProgressChange(float newProgress) = 0;
};

}  // namespace hc::base
