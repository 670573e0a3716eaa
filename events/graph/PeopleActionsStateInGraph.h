#pragma once

#include <functional>
#include <vector>

namespace hw::events {

// The house people a run has paused, each with how to resume it; the run resumes them all at its end.
class PeopleActionsStateInGraph {
  public:
    void AddPaused(std::function<void()> resume) { resumes_.push_back(std::move(resume)); }
    bool HasPaused() const { return !resumes_.empty(); }
    // Resumes in pause order; a resume that pauses someone again is kept for the next call.
    void UnpauseAll() {
        std::vector<std::function<void()>> resumes;
        resumes.swap(resumes_);
        for (auto& resume : resumes)
            if (resume) resume();
    }

  private:
    std::vector<std::function<void()>> resumes_;
};

}  // namespace hw::events
