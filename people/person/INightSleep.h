#pragma once

namespace hw::people {

class Person;

// The night's beds as a person's own life sees them: a sleeper whose action ended goes back to bed
// instead of picking something new. Kept by the daily life, which publishes it while a house lives.
class INightSleep {
  public:
    virtual ~INightSleep() = default;
    // True when the person was sent back to its bed.
    virtual bool TryMoveBackToSleep(Person& person) = 0;

    static INightSleep* Current() { return current_; }

  protected:
    static void Publish(INightSleep* instance) { current_ = instance; }
    static void Withdraw(INightSleep* instance) {
        if (current_ == instance) current_ = nullptr;
    }

  private:
    static inline INightSleep* current_ = nullptr;
};

}  // namespace hw::people
