#include "progression/TrophyRoadPayloadStamp.h"

#include <type_traits>

#include "platform/runtime/TextFormat.h"
#include "progression/TrophyRoadRewardItem.h"

namespace hw::progression {

namespace {

template <class E>
long long Number(E value) {
    return static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
}

std::string Of(const char* type, long long value) {
    return platform::Format("{0}:{1}", type, value);
}

}  // namespace

std::string TrophyRoadPayloadStamp::Compute(const TrophyRoadRewardItem* item, bool isPremium) {
    const ITrophyRoadRewardPayload* payload = item ? item->Payload(isPremium) : nullptr;
    if (!payload) return {};
    std::string stamp;
    const bool known = payload_detail::VisitKnown(*payload, [&](const auto& p) {
        using T = std::decay_t<decltype(p)>;
        const char* type = p.TypeName();
        if constexpr (std::is_same_v<T, MoneyRewardPayload> || std::is_same_v<T, HardCurrencyRewardPayload> ||
                      std::is_same_v<T, TicketsRewardPayload>) {
            stamp = Of(type, p.amount);
        } else if constexpr (std::is_same_v<T, FeatureUnlockRewardPayload>) {
            stamp = Of(type, Number(p.featureType));
        } else if constexpr (std::is_same_v<T, WorkTypeRewardPayload>) {
            stamp = Of(type, Number(p.workType));
        } else if constexpr (std::is_same_v<T, ClothesRewardPayload>) {
            stamp = Of(type, static_cast<long long>(p.clothNames.size()));
        } else if constexpr (std::is_same_v<T, FurnitureSkinRewardPayload>) {
            stamp = Of(type, static_cast<long long>(p.skinIds.size()));
        } else if constexpr (std::is_same_v<T, FarmPlotRewardPayload>) {
            stamp = platform::Format("{0}:{1}:{2}", type, Number(p.plotFieldType), 1);
        } else if constexpr (std::is_same_v<T, FarmCropRewardPayload>) {
            stamp = Of(type, Number(p.growObjectType));
        }
    });
    return known ? stamp : std::string(payload->TypeName());
}

}  // namespace hw::progression
