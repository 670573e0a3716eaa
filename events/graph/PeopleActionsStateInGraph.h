#pragma once

#include <functional>
#include <vector>

namespace hw::events {

// The house people a run has paused, each with how to resume it; the run resumes them all at its end.
class PeopleActionsStateInGraph {
  public:
    void AddPaused(int personId, std::function<void()> resume) {
        paused_.push_back({personId, std::move(resume)});
    }
    bool HasPaused() const { return !paused_.empty(); }
    bool IsPaused(int personId) const {
        for (const Paused& entry : paused_)
            if (entry.personId == personId) return true;
        return false;
    }
    // Resumes one listed person and unlists it; nothing for a person not listed.
    void UnpauseHouseAction(int personId) {
        for (auto it = paused_.begin(); it != paused_.end(); ++it) {
            if (it->personId != personId) continue;
            std::function<void()> resume = std::move(it->resume);
            paused_.erase(it);
            if (resume) resume();
            return;
        }
    }
    // Resumes in pause order; a resume that pauses someone again is kept for the next call.
    void UnpauseAll() {
        std::vector<Paused> paused;
        paused.swap(paused_);
        for (auto& entry : paused)
            if (entry.resume) entry.resume();
    }

  private:
    struct Paused {
        int personId = 0;
        std::function<void()> resume;
    };
    std::vector<Paused> paused_;
};

}  // namespace hw::events
