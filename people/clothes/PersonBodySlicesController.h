#pragma once

#include <array>
#include <vector>

#include "people/clothes/ClothEnums.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class SkinnedMeshRenderer;
}

namespace hw::people {

class BasePersonCloth;

// The bare body in slices: a slice is hidden while at least one shown piece covers it.
class PersonBodySlicesController : public platform::Component {
  public:
    struct BodySliceData {
        ClothBodySliceType clothBodySliceType = ClothBodySliceType::None;
        platform::SkinnedMeshRenderer* smr = nullptr;
    };

    // Authored.
    std::vector<BodySliceData> bodySlicesData;

    void Initialize();
    void SetLayerMask(int layer);
    void AddIgnoreTypes(const BasePersonCloth* owner, const std::vector<ClothBodySliceType>& types);
    void RemoveIgnoreTypes(const BasePersonCloth* owner, const std::vector<ClothBodySliceType>& types);
    // Makes every slice update also off screen (the customisation preview).
    void AlwaysUpdateSkinnedMesh();
    const std::vector<BodySliceData>& BodySlicesData() const { return bodySlicesData; }

  private:
    struct Slice {
        std::vector<const BasePersonCloth*> owners;
        platform::SkinnedMeshRenderer* renderer = nullptr;
    };
    static int IndexOf(ClothBodySliceType type);

    std::array<Slice, kClothBodySliceCount> slices_{};
};

}  // namespace hw::people
