#pragma once

#include <string>
#include <string_view>

namespace hw::people {

// How a name the player types is kept: exactly as typed (no escapes: a name is shown, never parsed), cut
// to at most kMaxNameLength characters (code points, never inside one) and with control characters,
// which no name field lets through, left out.
struct PersonNameRules {
    // Room for a first name and a surname on the HUD and over a person's head.
    static constexpr int kMaxNameLength = 24;

    static std::string Limit(std::string_view name);
};

}  // namespace hw::people
