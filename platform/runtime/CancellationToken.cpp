/*
 * Implements cancellation as one shared state behind sources, tokens and registrations. Sources
 * and tokens own the state, while a registration only refers to it weakly and removes its callback
 * by id. The state's mutex guards the callback list and the moment of cancelling, and callbacks
 * are always called with it released.
 */
#include "platform/runtime/CancellationToken.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace hw::platform {
namespace detail {

struct CancellationState {
    std::mutex mutex;
    std::atomic<bool> canceled{false};
    // Starts at 1 because 0 marks an empty registration.
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // Held only to keep the parents' callbacks armed; when this state goes, they are unregistered.
    std::vector<CancellationRegistration> links;  // of a linked source, on its parents

    void Cancel() {
        std::vector<std::pair<std::uint64_t, std::function<void()>>> run;
        {
            std::lock_guard lock(mutex);
            // Set under the lock, so a concurrent Register either gets its callback into the list
            // before the swap or sees the flag and runs it itself. Later calls stop here.
            if (canceled.exchange(true)) return;
            run.swap(callbacks);
        }
        // Callbacks run outside the lock: they may register, dispose or cancel other sources.
        std::exception_ptr first;
        for (auto& entry : run) {
            try {
                entry.second();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        if (first) std::rethrow_exception(first);
    }
};

}  // namespace detail

// The zeroed id makes the moved-from object's Dispose do nothing, so the callback stays armed.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() noexcept {
    if (id_ == 0) return;
    auto state = state_.lock();
    std::uint64_t id = std::exchange(id_, 0);
    state_.reset();
    if (!state) return;
    // Destroying a callback can run destructors of what it captured, and those may come back to
    // this mutex, which is not recursive.
    std::function<void()> dropped;  // destroyed outside the lock
    {
        std::lock_guard lock(state->mutex);
        auto& cbs = state->callbacks;
        for (auto it = cbs.begin(); it != cbs.end(); ++it) {
            // No match means Cancel has already taken the callback; it is then not held back.
            if (it->first == id) {
                dropped = std::move(it->second);
                cbs.erase(it);
                break;
            }
        }
    }
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->canceled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->canceled.load()) {
            std::uint64_t id = state_->nextId++;
            state_->callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(state_, id);
        }
    }
    // Reached only when already cancelled. An exception from the callback goes to the caller of
    // Register.
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    if (state_) {
        auto keep = state_;  // a callback may drop the last handle to this source
        keep->Cancel();
    }
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->canceled.load(std::memory_order_acquire);
}

CancellationTokenSource CancellationTokenSource::CreateLinked(CancellationToken a, CancellationToken b) {
    CancellationTokenSource linked;
    // Weak, so a long-lived parent token does not keep the linked state alive through its
    // callback.
    std::weak_ptr<detail::CancellationState> weak = linked.state_;
    auto cancel = [weak] {
        if (auto s = weak.lock()) s->Cancel();
    };
    // Registering on an already cancelled token cancels the linked source at once.
    auto ra = a.Register(cancel);
    auto rb = b.Register(cancel);
    std::lock_guard lock(linked.state_->mutex);
    // A token that cannot be cancelled gives an empty registration, which is fine to keep here.
    linked.state_->links.push_back(std::move(ra));
    linked.state_->links.push_back(std::move(rb));
    return linked;
}

}  // namespace hw::platform
