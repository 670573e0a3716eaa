#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Task.h"

namespace hw::platform {

enum class OperationStatus { None, Succeeded, Failed };

// A handle to a localization request that may finish later (a string table still loading). Copies share
// the request. Callers poll IsDone()/Status(), add a completion callback, or await ToTask().
template <class T>
class LocalizationOperation {
  public:
    LocalizationOperation() : state_(std::make_shared<State>()) {}

    static LocalizationOperation Completed(T result, OperationStatus status = OperationStatus::Succeeded,
                                           std::string error = {}) {
        LocalizationOperation op;
        op.Complete(std::move(result), status, std::move(error));
        return op;
    }

    bool IsDone() const { return state_->status != OperationStatus::None; }
    OperationStatus Status() const { return state_->status; }
    // The result once done; a failed request still has one (the fallback text, for strings).
    const T& Result() const { return state_->result; }
    // Why the request failed; empty otherwise.
    const std::string& Error() const { return state_->error; }
    bool SameAs(const LocalizationOperation& other) const { return state_ == other.state_; }

    // Runs the callback when the request finishes, at once when it already has.
    void OnCompleted(std::function<void(const LocalizationOperation&)> callback) const {
        if (!callback) return;
        if (IsDone()) {
            callback(*this);
            return;
        }
        state_->callbacks.push_back(std::move(callback));
    }

    // Completes with Result() when the request finishes, failed or not (check Status() after the await).
    Task<T> ToTask() const { return state_->source.GetTask(); }

    // Finishes the request; later calls are ignored. Owned by the localization system.
    void Complete(T result, OperationStatus status, std::string error = {}) const {
        auto state = state_;  // a callback may drop the last other handle
        if (state->status != OperationStatus::None) return;
        state->result = std::move(result);
        state->error = std::move(error);
        state->status = status == OperationStatus::None ? OperationStatus::Succeeded : status;
        auto callbacks = std::move(state->callbacks);
        state->callbacks.clear();
        for (auto& callback : callbacks) callback(*this);
        state->source.TrySetResult(state->result);
    }

  private:
    struct State {
        OperationStatus status = OperationStatus::None;
        T result{};
        std::string error;
        std::vector<std::function<void(const LocalizationOperation&)>> callbacks;
        CompletionSource<T> source;
    };
    std::shared_ptr<State> state_;
};

}  // namespace hw::platform
