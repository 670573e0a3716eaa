#pragma once

#include <memory>
#include <vector>

#include "core/house/ILeftHouseRent.h"
#include "work/rent/RentIncomeController.h"

namespace hw::work {

// One rent timer per house below the reached one; asking for any other house answers none.
class IRentIncomeContainer {
  public:
    virtual ~IRentIncomeContainer() = default;
    virtual RentIncomeController* GetRentIncomeController(int houseIndex) = 0;
    virtual void EnsureInitialized() = 0;
};

class RentIncomeContainer final : public IRentIncomeContainer {
  public:
    RentIncomeController* GetRentIncomeController(int houseIndex) override;
    void EnsureInitialized() override;

  private:
    std::vector<std::unique_ptr<RentIncomeController>> controllers_;
};

// The house being left starts its rent full (a record written at once, its timer let go).
class LeftHouseRent final : public core::ILeftHouseRent {
  public:
    LeftHouseRent() { Publish(this); }
    ~LeftHouseRent() override { Withdraw(this); }
    LeftHouseRent(const LeftHouseRent&) = delete;
    LeftHouseRent& operator=(const LeftHouseRent&) = delete;

    void StartRent(int houseIndex) override { RentIncomeController(houseIndex).TryInitRentTime(true); }
};

}  // namespace hw::work
