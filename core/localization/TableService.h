#pragma once

#include <string>

namespace hw::core {

// Where the interface texts that code looks up by key are stored.
class TableService {
  public:
    static TableService& Instance() {
        static TableService instance;
        return instance;
    }

    const std::string& UITable() const { return uiTable_; }

  private:
    TableService() = default;
    std::string uiTable_ = "UITable";
};

}  // namespace hw::core
