#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace hw::platform {

namespace detail {
struct CancellationState;
}

// Thrown into a coroutine whose wait was cancelled; ends a fire-and-forget task silently.
class OperationCanceledException : public std::exception {
  public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

// A callback registered on a token. Disposing (or destroying) it unregisters the callback, so keep it
// for as long as the callback should stay armed.
class CancellationRegistration {
  public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose() noexcept;

  private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

// Cheap to copy. A default-constructed token is never cancelled.
class CancellationToken {
  public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const;  // throws OperationCanceledException
    // Callbacks run on Cancel(), in registration order; at once when already cancelled.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// Copies share one cancellation state. Not cancelled by its destructor.
class CancellationTokenSource {
  public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    // Idempotent. Runs the registered callbacks on the calling thread, in registration order; if any
    // throw, the first exception is rethrown after all have run.
    void Cancel();
    bool IsCancellationRequested() const;

    // A source that is cancelled when either token is (or by its own Cancel()).
    static CancellationTokenSource CreateLinked(CancellationToken a, CancellationToken b);

  private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace hw::platform
