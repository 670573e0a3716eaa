#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hw::platform {

// A plain list of callbacks (scene and application events). Listeners run in the order they were
// added; adding or removing during Invoke is safe (a listener added then first runs on the next Invoke).
template <class... Args>
class EngineEvent {
  public:
    using Id = std::uint64_t;

    Id Add(std::function<void(Args...)> listener) {
        Id id = nextId_++;
        listeners_.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(listener))});
        return id;
    }
    void Remove(Id id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn.reset();
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& l : listeners_) l.fn.reset();
        if (depth_ == 0) Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& l : listeners_) n += l.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto fn = listeners_[i].fn;  // survives its own removal
            if (fn) (*fn)(args...);
        }
        if (--depth_ == 0) Compact();
    }

  private:
    struct Listener {
        Id id;
        std::shared_ptr<std::function<void(Args...)>> fn;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
    }
    std::vector<Listener> listeners_;
    Id nextId_ = 1;
    int depth_ = 0;
};

}  // namespace hw::platform
