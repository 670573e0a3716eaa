#pragma once

namespace hw::core {

// Whether the house shown is a rent visit: a look at a house the player has left, in which nothing the
// player does is kept. Published by the house scene's rent controller; outside a house scene there is no
// rent visit.
class IRentVisit {
  public:
    virtual ~IRentVisit() = default;
    virtual bool IsRentActive() const = 0;

    static bool IsActive() { return current_ != nullptr && current_->IsRentActive(); }

  protected:
    static void Publish(const IRentVisit* visit) { current_ = visit; }
    static void Withdraw(const IRentVisit* visit) {
        if (current_ == visit) current_ = nullptr;
    }

  private:
    static inline const IRentVisit* current_ = nullptr;
};

}  // namespace hw::core
