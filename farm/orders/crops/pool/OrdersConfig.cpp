/*
 * Turns the remote JSON text of the pool settings into a typed record, judges it and copies it
 * into the live configuration. TryParse settles only the form of the text, Refusal then tells
 * whether the values are usable, and ApplyRemote copies without asking either, so callers have to
 * run them in that order. In the other direction From describes a live configuration as a record,
 * and ToJsonText writes a record in the form TryParse reads.
 */
#include "farm/orders/crops/pool/OrdersConfig.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hw::farm {

namespace {

// A name's position is its enumerator's number, since ReadEnum casts the index and EnumText looks
// up by it; reordering either table changes what a name reads as.
constexpr std::array<const char*, 6> kUnitNames{"Seconds", "Minutes",      "Hours",
                                                "Days",    "Milliseconds", "Ticks"};
constexpr std::array<const char*, 5> kDifficultyNames{"None", "Easy", "Mid", "Hard", "Special"};

// An enumeration member read by its name or its number.
template <class E, std::size_t N>
bool ReadEnum(const platform::Json& json, const std::array<const char*, N>& names, E& out) {
    // Names match exactly, case included: "Mid" and 2 both give the third enumerator, "mid" is
    // refused.
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        for (std::size_t i = 0; i < N; ++i)
            if (text == names[i]) return out = static_cast<E>(i), true;
        return false;
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        // With five difficulty names 4 is the last number accepted; 5 or -1 would cast to a value
        // without a name.
        if (number < 0 || number >= static_cast<std::int64_t>(N)) return false;
        out = static_cast<E>(number);
        return true;
    }
    return false;
}

template <class E, std::size_t N>
const char* EnumText(E value, const std::array<const char*, N>& names) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : names[0];
}

bool ReadCount(const platform::Json& record, const char* name, std::int32_t& out) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return true;  // a missing count reads as 0
    if (!it->is_number_integer()) return false;
    // Clamped in 64 bits before narrowing: 3000000000 becomes 2147483647 rather than wrapping
    // negative.
    out = static_cast<std::int32_t>(std::clamp<std::int64_t>(it->get<std::int64_t>(), INT32_MIN, INT32_MAX));
    return true;
}

// Absent or null succeeds and leaves the span empty, which Refusal reports later; an empty object
// instead gives 0 seconds.
bool ReadSpan(const platform::Json& record, const char* name,
              std::optional<OrdersRemoteConfig::TimeSpanData>& out) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_object()) return false;
    OrdersRemoteConfig::TimeSpanData span;
    if (auto value = it->find("value"); value != it->end()) {
        if (!value->is_number()) return false;
        span.value = value->get<double>();
    }
    if (auto unit = it->find("unit"); unit != it->end() && !ReadEnum(*unit, kUnitNames, span.unit))
        return false;
    out = span;
    return true;
}

bool ReadWeights(const platform::Json& record,
                 std::optional<std::vector<OrdersRemoteConfig::DifficultyWeight>>& out) {
    auto it = record.find("difficulties");
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    std::vector<OrdersRemoteConfig::DifficultyWeight> weights;
    for (const platform::Json& entry : *it) {
        if (entry.is_null()) continue;  // a missing entry is skipped when applied
        if (!entry.is_object()) return false;
        OrdersRemoteConfig::DifficultyWeight weight;
        // Without the member the difficulty stays None, which Refusal does not count as a standard
        // one.
        if (auto difficulty = entry.find("difficulty");
            difficulty != entry.end() && !ReadEnum(*difficulty, kDifficultyNames, weight.difficulty))
            return false;
        if (!ReadCount(entry, "weight", weight.weight)) return false;
        weights.push_back(weight);
    }
    out = std::move(weights);
    return true;
}

platform::Json SpanJson(const std::optional<OrdersRemoteConfig::TimeSpanData>& span) {
    // Null is what ReadSpan takes for an absent span, so the gap survives a round trip.
    if (!span) return nullptr;
    platform::Json json = platform::Json::object();
    json["value"] = span->value;
    json["unit"] = EnumText(span->unit, kUnitNames);
    return json;
}

bool IsPositive(const std::optional<OrdersRemoteConfig::TimeSpanData>& span) {
    // NaN and infinity are turned away before the conversion; the sign is then judged on the
    // converted span, the value ApplyRemote would store.
    if (!span || !std::isfinite(span->value)) return false;
    return span->ToBetterTimeSpan().TimeSpan() > platform::TimeSpan::Zero();
}

}  // namespace

// Copies without validating; Refusal has to have passed first, or a missing duration becomes 0.
// Negative counts are raised to 0, and a null record changes nothing.
void OrdersConfig::ApplyRemote(const OrdersRemoteConfig* remote) {
    if (!remote) return;
    OrdersPoolCount = std::max(remote->ordersPoolCount, 0);
    MaxAvailableOrdersCount = std::max(remote->maxAvailableOrdersCount, 0);
    SpecialOrdersPoolCount = std::max(remote->specialOrdersPoolCount, 0);
    MaxAvailableSpecialOrdersCount = std::max(remote->maxAvailableSpecialOrdersCount, 0);
    const OrdersRemoteConfig::TimeSpanData none;
    OrdersPoolDelayTimeSpan = remote->ordersPoolDelay.value_or(none).ToBetterTimeSpan();
    SpecialOrdersPoolDelayTimeSpan = remote->specialOrdersPoolDelay.value_or(none).ToBetterTimeSpan();
    GlobalOrdersResetTimeSpan = remote->globalOrdersReset.value_or(none).ToBetterTimeSpan();
    // Emptied before the check below, so a record without a list leaves no weights instead of the
    // previous ones.
    OrderDifficultyDatas.clear();
    if (!remote->difficulties) return;
    for (const OrdersRemoteConfig::DifficultyWeight& entry : *remote->difficulties) {
        // This list serves the standard pool alone, and a weight below 0 has no meaning in a roll.
        // Easy 60, Special 5, Hard -1 leaves just Easy 60, while a weight of 0 stays.
        if (entry.difficulty == OrderDifficulty::Special || entry.weight < 0) continue;
        OrderDifficultyDatas.push_back({entry.difficulty, entry.weight});
    }
}

// Normalises to seconds, so 4 hours come back as 14400 with the unit Seconds: the same length, but
// not the unit it was set in.
OrdersRemoteConfig::TimeSpanData OrdersRemoteConfig::TimeSpanData::From(const core::BetterTimeSpan& span) {
    return {span.TimeSpan().TotalSeconds(), core::TimeUnit::Seconds};
}

OrdersRemoteConfig OrdersRemoteConfig::From(const OrdersConfig& config) {
    OrdersRemoteConfig remote;
    remote.ordersPoolCount = config.OrdersPoolCount;
    remote.maxAvailableOrdersCount = config.MaxAvailableOrdersCount;
    remote.ordersPoolDelay = TimeSpanData::From(config.OrdersPoolDelayTimeSpan);
    remote.specialOrdersPoolCount = config.SpecialOrdersPoolCount;
    remote.maxAvailableSpecialOrdersCount = config.MaxAvailableSpecialOrdersCount;
    remote.specialOrdersPoolDelay = TimeSpanData::From(config.SpecialOrdersPoolDelayTimeSpan);
    remote.globalOrdersReset = TimeSpanData::From(config.GlobalOrdersResetTimeSpan);
    remote.difficulties.emplace();
    for (const OrdersConfig::OrderDifficultyData& entry : config.OrderDifficultyDatas)
        remote.difficulties->push_back({entry.orderDifficulty, entry.weight});
    return remote;
}

// Counts and delays equal the member defaults of OrdersConfig, whose weight list starts empty. The
// weights add up to 100, so Easy is the primary roll 60 times in 100 on average.
OrdersRemoteConfig OrdersRemoteConfig::CreateDefault() {
    OrdersRemoteConfig remote;
    remote.ordersPoolCount = 6;
    remote.maxAvailableOrdersCount = 3;
    remote.ordersPoolDelay = TimeSpanData{4, core::TimeUnit::Hours};
    remote.specialOrdersPoolCount = 5;
    remote.maxAvailableSpecialOrdersCount = 2;
    remote.specialOrdersPoolDelay = TimeSpanData{6, core::TimeUnit::Hours};
    remote.globalOrdersReset = TimeSpanData{24, core::TimeUnit::Hours};
    remote.difficulties = std::vector<DifficultyWeight>{
        {OrderDifficulty::Easy, 60}, {OrderDifficulty::Mid, 30}, {OrderDifficulty::Hard, 10}};
    return remote;
}

// Fills a local record and stops at the first member that does not read, so after a false return
// the caller's object is unchanged. Unknown members are ignored, and missing counts become 0
// without failing.
bool OrdersRemoteConfig::TryParse(const std::string& text, OrdersRemoteConfig& out) {
    std::optional<platform::Json> json = platform::ParseJson(text, std::string("remote key ") + kKey);
    if (!json || !json->is_object()) return false;
    OrdersRemoteConfig record;
    if (!ReadCount(*json, "ordersPoolCount", record.ordersPoolCount) ||
        !ReadCount(*json, "maxAvailableOrdersCount", record.maxAvailableOrdersCount) ||
        !ReadSpan(*json, "ordersPoolDelay", record.ordersPoolDelay) ||
        !ReadCount(*json, "specialOrdersPoolCount", record.specialOrdersPoolCount) ||
        !ReadCount(*json, "maxAvailableSpecialOrdersCount", record.maxAvailableSpecialOrdersCount) ||
        !ReadSpan(*json, "specialOrdersPoolDelay", record.specialOrdersPoolDelay) ||
        !ReadSpan(*json, "globalOrdersReset", record.globalOrdersReset) ||
        !ReadWeights(*json, record.difficulties))
        return false;
    out = std::move(record);
    return true;
}

std::string OrdersRemoteConfig::ToJsonText() const {
    platform::Json json = platform::Json::object();
    json["ordersPoolCount"] = ordersPoolCount;
    json["maxAvailableOrdersCount"] = maxAvailableOrdersCount;
    json["ordersPoolDelay"] = SpanJson(ordersPoolDelay);
    json["specialOrdersPoolCount"] = specialOrdersPoolCount;
    json["maxAvailableSpecialOrdersCount"] = maxAvailableSpecialOrdersCount;
    json["specialOrdersPoolDelay"] = SpanJson(specialOrdersPoolDelay);
    json["globalOrdersReset"] = SpanJson(globalOrdersReset);
    if (difficulties) {
        platform::Json list = platform::Json::array();
        for (const DifficultyWeight& entry : *difficulties)
            list.push_back(
                {{"difficulty", EnumText(entry.difficulty, kDifficultyNames)}, {"weight", entry.weight}});
        json["difficulties"] = std::move(list);
    } else {
        json["difficulties"] = nullptr;
    }
    return json.dump();
}

// Returns the first problem found, in a fixed order, and an empty text as approval. Counts are not
// looked at; ApplyRemote raises negative ones to 0.
std::string OrdersRemoteConfig::Refusal() const {
    if (!IsPositive(ordersPoolDelay)) return "\"ordersPoolDelay\" is missing or not above 0";
    if (!IsPositive(specialOrdersPoolDelay)) return "\"specialOrdersPoolDelay\" is missing or not above 0";
    if (!IsPositive(globalOrdersReset)) return "\"globalOrdersReset\" is missing or not above 0";
    // A weight of 0 still serves as a fallback; only a list without any standard difficulty draws nothing.
    const bool anyStandard =
        difficulties &&
        std::any_of(difficulties->begin(), difficulties->end(), [](const DifficultyWeight& entry) {
            // At least as strict as the filter in ApplyRemote, so a list that passes keeps a
            // standard entry there: Easy 0 alone passes, Special 10 with Easy -1 does not.
            return entry.difficulty != OrderDifficulty::Special &&
                   entry.difficulty != OrderDifficulty::None && entry.weight >= 0;
        });
    if (!anyStandard) return "\"difficulties\" has no standard difficulty";
    return "";
}

}  // namespace hw::farm
