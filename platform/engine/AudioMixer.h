#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hw::platform {

// A mixer's exposed parameters as data (volumes in decibels); nothing is heard.
class AudioMixer {
  public:
    explicit AudioMixer(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool SetFloat(std::string_view parameter, float value) {
        values_[std::string(parameter)] = value;
        return true;
    }
    // False, with value untouched, for a parameter never set.
    bool GetFloat(std::string_view parameter, float& value) const {
        auto it = values_.find(std::string(parameter));
        if (it == values_.end()) return false;
        value = it->second;
        return true;
    }

  private:
    std::string name_;
    std::map<std::string, float> values_;
};

}  // namespace hw::platform
