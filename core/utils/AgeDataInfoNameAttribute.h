#pragma once

namespace hw::core {

// Marks a text field as the name of an age-data entry, for editing tools; it changes nothing at run
// time.
struct AgeDataInfoNameAttribute {};

}  // namespace hw::core
