#pragma once

#include <functional>

namespace hw::platform {

// The receiving end of a stream: a value callback and an optional completion callback.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void OnNext(const T& value) const {
        if (onNext) onNext(value);
    }
    void OnCompleted() const {
        if (onCompleted) onCompleted();
    }
};

}  // namespace hw::platform
