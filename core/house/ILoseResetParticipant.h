#pragma once

#include <functional>
#include <utility>

namespace hw::core {

// A part of the game's state that a lose sets back for a new family. The lose reset calls its
// participants in registration order; the composition root lists them.
class ILoseResetParticipant {
  public:
    virtual ~ILoseResetParticipant() = default;
    virtual void SetupLose() = 0;
};

// A participant made of a function.
class LoseResetParticipant final : public ILoseResetParticipant {
  public:
    explicit LoseResetParticipant(std::function<void()> reset) : reset_(std::move(reset)) {}
    void SetupLose() override {
        if (reset_) reset_();
    }

  private:
    std::function<void()> reset_;
};

}  // namespace hw::core
