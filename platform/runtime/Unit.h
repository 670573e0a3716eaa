#pragma once

namespace hw::platform {

// The value of a stream whose events carry no data.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace hw::platform
