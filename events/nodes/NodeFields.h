#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace hw::events::node_fields {

// Reads an authored field into out under the stored-record rules (enums as numbers); an absent or null
// field keeps out's default. False, with the reason, for a value of the wrong type.
template <class T>
bool Read(const nlohmann::json& fields, const char* key, T& out, std::string& error) {
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return true;
    std::vector<std::string> warnings;
    platform::JsonReadContext context(&warnings);
    if (!platform::json_detail::ReadValue(*it, out, context) || !warnings.empty()) {
        error = std::string("field \"") + key + "\" has the wrong type";
        return false;
    }
    return true;
}

// The element count of a list field whose elements only name ports; an absent field counts 0.
inline bool ReadListLength(const nlohmann::json& fields, const char* key, int& count, std::string& error) {
    count = 0;
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = std::string("field \"") + key + "\" must be a list";
        return false;
    }
    count = static_cast<int>(it->size());
    return true;
}

}  // namespace hw::events::node_fields
