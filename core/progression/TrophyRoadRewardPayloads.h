/*
 * Defines the reward records and the holder that reads and writes them as tagged JSON. On reading,
 * the holder takes the type name, has Create build the matching record, and lets VisitKnown
 * recover its concrete type so its own fields can be visited. Writing runs the same path from an
 * existing payload, with TypeName() supplying the tag. The type name, Create and VisitKnown
 * therefore have to agree on every kind.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/GrowObjectType.h"
#include "core/model/PlotFieldType.h"
#include "core/model/WorkType.h"
#include "core/progression/ITrophyRoadRewardPayload.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// The payload kinds of a trophy-road tier; each has one field.

struct MoneyRewardPayload final : ITrophyRoadRewardPayload {
    std::int32_t amount = 0;
    // Written out as the "type" value, so changing it makes settings stored under the old name
    // unreadable.
    const char* TypeName() const override { return "MoneyRewardPayload"; }
};
// The field name is also the stored key, as in "amount":100, so renaming the field changes the
// settings format.
HW_JSON_RECORD(MoneyRewardPayload, amount)

struct HardCurrencyRewardPayload final : ITrophyRoadRewardPayload {
    std::int32_t amount = 0;
    const char* TypeName() const override { return "HardCurrencyRewardPayload"; }
};
HW_JSON_RECORD(HardCurrencyRewardPayload, amount)

struct TicketsRewardPayload final : ITrophyRoadRewardPayload {
    std::int32_t amount = 0;
    const char* TypeName() const override { return "TicketsRewardPayload"; }
};
HW_JSON_RECORD(TicketsRewardPayload, amount)

struct FeatureUnlockRewardPayload final : ITrophyRoadRewardPayload {
    // None doubles as the answer GetFeatureType gives for a tier without a feature unlock, so a
    // payload left at None looks the same to its callers.
    TrophyRoadUnlockFeatureType featureType = TrophyRoadUnlockFeatureType::None;
    const char* TypeName() const override { return "FeatureUnlockRewardPayload"; }
};
HW_JSON_RECORD(FeatureUnlockRewardPayload, featureType)

struct WorkTypeRewardPayload final : ITrophyRoadRewardPayload {
    core::WorkType workType = core::WorkType::None;
    const char* TypeName() const override { return "WorkTypeRewardPayload"; }
};
HW_JSON_RECORD(WorkTypeRewardPayload, workType)

struct ClothesRewardPayload final : ITrophyRoadRewardPayload {
    std::vector<std::string> clothNames;
    const char* TypeName() const override { return "ClothesRewardPayload"; }
};
HW_JSON_RECORD(ClothesRewardPayload, clothNames)

// Skins by their catalogue id (FurnitureSkinData::SkinGuid).
struct FurnitureSkinRewardPayload final : ITrophyRoadRewardPayload {
    std::vector<std::string> skinIds;
    const char* TypeName() const override { return "FurnitureSkinRewardPayload"; }
};
HW_JSON_RECORD(FurnitureSkinRewardPayload, skinIds)

struct FarmPlotRewardPayload final : ITrophyRoadRewardPayload {
    core::PlotFieldType plotFieldType = core::PlotFieldType::None;
    const char* TypeName() const override { return "FarmPlotRewardPayload"; }
};
HW_JSON_RECORD(FarmPlotRewardPayload, plotFieldType)

struct FarmCropRewardPayload final : ITrophyRoadRewardPayload {
    core::GrowObjectType growObjectType = core::GrowObjectType::None;
    const char* TypeName() const override { return "FarmCropRewardPayload"; }
};
HW_JSON_RECORD(FarmCropRewardPayload, growObjectType)

namespace payload_detail {

// Calls fn(concrete) for a payload of one of the kinds above (const or not, as given); false for any
// other type.
template <class P, class Fn>
bool VisitKnown(P& payload, Fn&& fn) {
    // The tag is a null pointer that is never dereferenced; it only carries the type to try. T
    // takes on the constness of P, so a const payload reaches fn as const.
    auto attempt = [&](auto* tag) {
        using T = std::conditional_t<std::is_const_v<P>, const std::remove_pointer_t<decltype(tag)>,
                                     std::remove_pointer_t<decltype(tag)>>;
        if (auto* p = dynamic_cast<T*>(&payload)) {
            fn(*p);
            return true;
        }
        return false;
    };
    // The || chain stops at the first match, so fn runs at most once. For a TicketsRewardPayload
    // the first two casts fail, the third calls fn, and the other six are not tried. A kind left
    // out of this chain would have its type written but none of its fields.
    return attempt(static_cast<MoneyRewardPayload*>(nullptr)) ||
           attempt(static_cast<HardCurrencyRewardPayload*>(nullptr)) ||
           attempt(static_cast<TicketsRewardPayload*>(nullptr)) ||
           attempt(static_cast<FeatureUnlockRewardPayload*>(nullptr)) ||
           attempt(static_cast<WorkTypeRewardPayload*>(nullptr)) ||
           attempt(static_cast<ClothesRewardPayload*>(nullptr)) ||
           attempt(static_cast<FurnitureSkinRewardPayload*>(nullptr)) ||
           attempt(static_cast<FarmPlotRewardPayload*>(nullptr)) ||
           attempt(static_cast<FarmCropRewardPayload*>(nullptr));
}

// A fresh payload of the named kind; nullptr for a name that is none of them.
std::shared_ptr<ITrophyRoadRewardPayload> Create(const std::string& typeName);
void LogUnknownType(const std::string& typeName);

}  // namespace payload_detail

// A tier's payload as the settings store it: {"type":"MoneyRewardPayload","amount":100}; {} for none.
// Copies share the payload, so a catalogue copy grants the same thing.
class TrophyRoadRewardPayloadRef {
  public:
    TrophyRoadRewardPayloadRef() = default;
    // Takes shared ownership; a null pointer gives the same empty state as the default
    // constructor.
    TrophyRoadRewardPayloadRef(std::shared_ptr<const ITrophyRoadRewardPayload> payload)  // NOLINT: implicit
        : payload_(std::move(payload)) {}

    // The raw pointer does not keep the payload alive: it is valid only while some ref or
    // shared_ptr still holds it.
    const ITrophyRoadRewardPayload* Get() const { return payload_.get(); }
    explicit operator bool() const { return payload_ != nullptr; }

    template <class V>
    friend void HwJsonVisit(TrophyRoadRewardPayloadRef& ref, V&& visit) {
        // Reading: the kind comes first, then the fields of that kind.
        visit("type", ref.readType_);
        // Without a type name there is nothing to build, and payload_ keeps its value, which is
        // null in a fresh ref.
        if (ref.readType_.empty()) return;
        std::shared_ptr<ITrophyRoadRewardPayload> created = payload_detail::Create(ref.readType_);
        if (!created) {
            payload_detail::LogUnknownType(ref.readType_);
            return;
        }
        // The same visitor goes on to the record's fields, so they sit beside "type" in one object
        // rather than in a nested one.
        payload_detail::VisitKnown(*created, [&](auto& known) { HwJsonVisit(known, visit); });
        // Assigned last, because payload_ points to const: the fields have to be filled while the
        // record is still reachable as non-const.
        ref.payload_ = std::move(created);
    }
    template <class V>
    friend void HwJsonVisit(const TrophyRoadRewardPayloadRef& ref, V&& visit) {
        // Visiting nothing is what leaves {} for an empty tier.
        if (!ref.payload_) return;
        const std::string type = ref.payload_->TypeName();
        visit("type", type);
        payload_detail::VisitKnown(*ref.payload_, [&](const auto& known) { HwJsonVisit(known, visit); });
    }

  private:
    // Const because copies share one record; a change through one ref would show in all of them.
    std::shared_ptr<const ITrophyRoadRewardPayload> payload_;
    // Scratch space for reading only. It stays empty in a ref built from a payload, so ask the
    // payload's TypeName() for the kind.
    std::string readType_;
};

}  // namespace hw::core
