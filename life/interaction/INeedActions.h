#pragma once

namespace hw::people {
class BaseLiveAction;
class Person;
}  // namespace hw::people

namespace hw::life {

// The people's pending needs as the action menu sees them (the house events keep them): an ordered action
// that answers a need of its person runs for a need's time and shows the need's bubble.
class INeedActions {
  public:
    virtual ~INeedActions() = default;
    virtual bool IsNeedAction(const people::BaseLiveAction* action, const people::Person* person) const = 0;

    // The published one; absent until the needs event exists.
    static INeedActions* Current() { return current_; }

  protected:
    static void Publish(INeedActions* needs) { current_ = needs; }
    static void Withdraw(INeedActions* needs) {
        if (current_ == needs) current_ = nullptr;
    }

  private:
    static inline INeedActions* current_ = nullptr;
};

}  // namespace hw::life
