#pragma once

namespace hw::core {

// Starts the rent of a house the player is leaving for the next one: it is let at once and full, so the
// first visit or the locations popup can collect. Published by the rent subsystem.
class ILeftHouseRent {
  public:
    virtual ~ILeftHouseRent() = default;
    virtual void StartRent(int houseIndex) = 0;

    static ILeftHouseRent* Current() { return current_; }

  protected:
    static void Publish(ILeftHouseRent* rent) { current_ = rent; }
    static void Withdraw(ILeftHouseRent* rent) {
        if (current_ == rent) current_ = nullptr;
    }

  private:
    static inline ILeftHouseRent* current_ = nullptr;
};

}  // namespace hw::core
