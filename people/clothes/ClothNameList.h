#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hw::people {

// A list of cloth names kept under one preferences key as a JSON array, in the order they were added. A
// key that is missing, null or not such an array reads as empty and is left as it is until the next add.
class ClothNameList {
  public:
    explicit ClothNameList(std::string key) : key_(std::move(key)) {}

    void Load();
    bool Contains(std::string_view name) const;
    // Appends the name and writes the key; a name already listed is kept once.
    void Add(std::string_view name);
    // Appends without writing; true when the name was new.
    bool AddUnsaved(std::string_view name);
    void Save() const;
    const std::vector<std::string>& Names() const { return names_; }

  private:
    std::string key_;
    std::vector<std::string> names_;
};

}  // namespace hw::people
