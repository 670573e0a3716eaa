#pragma once

#include <string>

namespace hw::core {

// The short text of large counters: 999, 1K, 1.5K, 12.3K, 2M, 2.1B.
class NumberFormatter {
  public:
    static std::string Format(int number);
};

}  // namespace hw::core
