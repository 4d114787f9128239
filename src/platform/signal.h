// A list of handlers called in the order they were added (button clicks and the like).
#pragma once

#include <functional>
#include <vector>

namespace platform {

template <class... Args>
class Signal {
 public:
  void add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  // Handlers added while it runs are called from the next emit on.
  void emit(Args... args) const {
    auto copy = handlers_;
    for (auto& h : copy) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace platform
