#pragma once
// Told by the data manager after the value changed; registered listeners remove themselves when
// destroyed.

namespace hc::profile {

class ITicketsListener {
 public:
  virtual ~ITicketsListener() = default;
  virtual void OnTicketsChange(int newTicket) = 0;
};

}  // namespace hc::profile
