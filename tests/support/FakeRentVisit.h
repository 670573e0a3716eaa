#pragma once

#include "core/house/IRentVisit.h"

namespace hw::test {

// A rent visit shown (or not) for as long as it lives, for the stores that keep nothing during one.
class FakeRentVisit final : public core::IRentVisit {
  public:
    explicit FakeRentVisit(bool active = true) : active_(active) { Publish(this); }
    ~FakeRentVisit() override { Withdraw(this); }
    FakeRentVisit(const FakeRentVisit&) = delete;
    FakeRentVisit& operator=(const FakeRentVisit&) = delete;

    bool IsRentActive() const override { return active_; }

  private:
    bool active_;
};

}  // namespace hw::test
