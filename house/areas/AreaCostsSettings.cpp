/*
 * Looks up and rounds area prices, and turns a remote price text into a table that can replace the
 * one in use. ParseRemote works in three steps: ReadRemote checks the types of the values,
 * Validate compares areas and price counts with the reference table, and only then is the result
 * built. A refusal at any step is logged and discards the whole text, so a table is never partly
 * replaced. ParseRemote does not install its result; that takes a separate call to
 * SetHouseAreaCostData.
 */
#include "house/areas/AreaCostsSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using platform::Format;
using platform::Json;
using platform::Log;

std::shared_ptr<AreaCostsSettings> AreaCostsSettings::Load(std::string_view resourceName) {
    return platform::SettingsLoader::Load<AreaCostsSettings>(resourceName);
}

int AreaCostsSettings::GetAreaCost(core::AreaType areaType, int partStageIndex) const {
    for (const AreaCostData& entry : houseAreasCostData.areasCostData) {
        if (entry.areaType != areaType) continue;
        // Without this return the last index would be -1 and the clamp below would have crossed
        // bounds.
        if (entry.costs.empty()) return 0;
        int last = static_cast<int>(entry.costs.size()) - 1;
        // With costs 0, 100, 250, stage 1 gives 100, stage 7 gives 250 and stage -1 gives 0.
        return entry.costs[static_cast<std::size_t>(std::clamp(partStageIndex, 0, last))];
    }
    return 0;
}

// The multiplier is the part added on top, so 0 keeps the base apart from rounding. A base of 100
// with 0.25 makes 125, then 12.5 tens, which goes to the even 12 and gives 120; with 0.75 it makes
// 175, then 17.5, and gives 180. The tie rule comes from nearbyint under the default rounding
// mode.
int RoundedAreaPrice(int base, float multiplier) {
    // volatile keeps every step rounded to single precision, whatever the compiler would fuse or widen.
    volatile float baseF = static_cast<float>(base);
    volatile float product = multiplier * baseF;
    volatile float sum = product + baseF;
    volatile float tenths = sum / 10.0f;
    double price = std::nearbyint(static_cast<double>(tenths)) * 10.0;
    // A price past the integer range cannot be charged or shown; it stays at the largest one.
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    // Written as a negated comparison so that a NaN price also lands here instead of reaching the
    // integer cast.
    if (!(price < kMax)) return std::numeric_limits<int>::max();
    if (price < -kMax) return -std::numeric_limits<int>::max();
    return static_cast<int>(price);
}

namespace {

// A remote entry as read, before it is trusted: the price list may be missing.
struct RemoteEntry {
    core::AreaType areaType = core::AreaType::None;
    // Empty when costs is absent or null, which Validate refuses. A list with no prices is a
    // different case and passes if the reference has none for that area either.
    std::optional<std::vector<std::int64_t>> costs;
};

// Falls back to the number when the type has no name, so log lines about unknown areas still
// identify them.
std::string TypeText(core::AreaType type) {
    std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

// Accepts whole numbers written as floats: 120.0 reads as 120, while 120.5 and NaN are refused.
// Strings and booleans are refused too, and out is left untouched on refusal.
bool ReadInt(const Json& value, std::int64_t& out) {
    if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
        return true;
    }
    if (value.is_number_float()) {
        double v = value.get<double>();
        if (!(v == v) || v != static_cast<double>(static_cast<std::int64_t>(v))) return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    return false;
}

// Shape of the remote document; false (with the reason logged) when a value has the wrong type. An absent
// document or list is not a shape error: the validation reports it.
bool ReadRemote(std::string_view key, const Json& json, std::optional<std::vector<RemoteEntry>>& out) {
    const std::string prefix = "[" + std::string(key) + "] ";
    if (json.is_null()) return true;
    if (!json.is_object()) {
        Log::Warning(prefix + "Remote data is not an object");
        return false;
    }
    auto list = json.find("areasCostData");
    if (list == json.end() || list->is_null()) return true;
    if (!list->is_array()) {
        Log::Warning(prefix + "areasCostData is not a list");
        return false;
    }
    std::vector<RemoteEntry> entries;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        std::int64_t type = 0;
        auto typeField = item.is_object() ? item.find("areaType") : item.end();
        // The order of these tests matters: the field is looked at only once the item is known to
        // be an object, and ReadInt fills type before its range is compared. The range check keeps
        // the cast to the enum below from cutting the value short.
        if (!item.is_object() || typeField == item.end() || !ReadInt(*typeField, type) ||
            type < std::numeric_limits<std::int32_t>::min() ||
            type > std::numeric_limits<std::int32_t>::max()) {
            Log::Warning(Format("{0}Malformed entry {1}", prefix, static_cast<int>(i)));
            return false;
        }
        RemoteEntry entry{static_cast<core::AreaType>(type), std::nullopt};
        auto costs = item.find("costs");
        if (costs != item.end() && !costs->is_null()) {
            if (!costs->is_array()) {
                Log::Warning(prefix + "costs is not a list for " + TypeText(entry.areaType));
                return false;
            }
            std::vector<std::int64_t> values;
            for (const Json& cost : *costs) {
                std::int64_t v = 0;
                // Limiting prices to 32 bits here is what lets ParseRemote narrow them to int
                // later. Negative ones pass this step and are refused by Validate.
                if (!ReadInt(cost, v) || v > std::numeric_limits<std::int32_t>::max() ||
                    v < std::numeric_limits<std::int32_t>::min()) {
                    Log::Warning(prefix + "Malformed cost " + cost.dump() + " for " +
                                 TypeText(entry.areaType));
                    return false;
                }
                values.push_back(v);
            }
            entry.costs = std::move(values);
        }
        entries.push_back(std::move(entry));
    }
    // Set only after every entry has been read, so a refused document leaves out empty.
    out = std::move(entries);
    return true;
}

// Returns the first match, as GetAreaCost does. The pointer leads into the table's own list and is
// valid only while that list is unchanged.
const AreaCostData* FindEntry(const HouseAreasCostData& table, core::AreaType type) {
    for (const AreaCostData& entry : table.areasCostData)
        if (entry.areaType == type) return &entry;
    return nullptr;
}

bool Validate(std::string_view key, const std::optional<std::vector<RemoteEntry>>& remote,
              const HouseAreasCostData& reference) {
    const std::string k(key);
    if (!remote) {
        Log::Error("[" + k + "] Remote data null");
        return false;
    }
    if (remote->size() != reference.areasCostData.size()) {
        Log::Error(Format("[{0}] Wrong area count: remote {1} != reference {2}", k,
                          static_cast<int>(remote->size()),
                          static_cast<int>(reference.areasCostData.size())));
        return false;
    }
    std::vector<core::AreaType> seen;
    for (const RemoteEntry& entry : *remote) {
        const std::string type = TypeText(entry.areaType);
        // Equal counts alone would let a repeated area hide a missing one, such as A, A against a
        // reference of A, B.
        if (std::find(seen.begin(), seen.end(), entry.areaType) != seen.end()) {
            Log::Error(Format("[{0}] Duplicate areaType {1} in remote", k, type));
            return false;
        }
        seen.push_back(entry.areaType);
        const AreaCostData* match = FindEntry(reference, entry.areaType);
        if (!match) {
            Log::Error(Format("[{0}] Unknown areaType {1}", k, type));
            return false;
        }
        if (!entry.costs) {
            Log::Error(Format("[{0}] costs list null for {1}", k, type));
            return false;
        }
        // The count must match exactly because GetAreaCost clamps the stage: a shorter list would
        // silently charge its last price for the later stages.
        if (entry.costs->size() != match->costs.size()) {
            Log::Error(Format("[{0}] Wrong cost count for {1}: {2} != {3}", k, type,
                              static_cast<int>(entry.costs->size()), static_cast<int>(match->costs.size())));
            return false;
        }
        for (std::size_t stage = 0; stage < entry.costs->size(); ++stage) {
            if ((*entry.costs)[stage] >= 0) continue;
            Log::Warning(Format("[{0}] Negative cost {1} at stage {2} for {3}", k, (*entry.costs)[stage],
                                static_cast<int>(stage), type));
            return false;
        }
    }
    for (const AreaCostData& entry : reference.areasCostData) {
        if (std::find(seen.begin(), seen.end(), entry.areaType) == seen.end()) {
            Log::Error(Format("[{0}] Remote payload missing areaType {1}", k, TypeText(entry.areaType)));
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<HouseAreasCostData> AreaCostsSettings::ParseRemote(std::string_view key, std::string_view text,
                                                                 const house::HouseAreasCostData& reference) {
    const std::string k(key);
    std::optional<Json> json = platform::ParseJson(text, key);
    std::optional<std::vector<RemoteEntry>> remote;
    // An absent or null price list gets through this step with remote still empty, and Validate
    // then reports it.
    if (!json || !ReadRemote(key, *json, remote)) {
        Log::Error("Cant parse " + k + " to json");
        return std::nullopt;
    }
    if (!Validate(key, remote, reference)) {
        Log::Error("Cant validate " + k);
        return std::nullopt;
    }
    // Both remote and each entry's costs can be dereferenced from here on, since Validate has
    // refused the empty ones. The entries keep the remote order, which does not affect lookups
    // because the types are distinct.
    house::HouseAreasCostData result;
    for (const RemoteEntry& entry : *remote) {
        AreaCostData data{entry.areaType, {}};
        for (std::int64_t cost : *entry.costs) data.costs.push_back(static_cast<int>(cost));
        result.areasCostData.push_back(std::move(data));
    }
    return result;
}

}  // namespace hw::house
