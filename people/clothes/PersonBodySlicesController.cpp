/*
 * Shows and hides the bare-body renderers according to which clothes cover them. Initialize copies
 * the authored list into slices_, indexed by slice type, and has to run first because the other
 * methods work on that array. AddIgnoreTypes and RemoveIgnoreTypes keep a list of owners for each
 * slice, and a renderer is switched only when its list stops being empty or becomes empty again.
 */
#include "people/clothes/PersonBodySlicesController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/Log.h"

namespace hw::people {

int PersonBodySlicesController::IndexOf(ClothBodySliceType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kClothBodySliceCount ? index : -1;
}

void PersonBodySlicesController::Initialize() {
    slices_ = {};
    for (const BodySliceData& data : bodySlicesData) {
        const int index = IndexOf(data.clothBodySliceType);
        // If two entries name the same type, the later renderer wins; types out of range are
        // dropped.
        if (index >= 0 && data.smr) slices_[static_cast<std::size_t>(index)].renderer = data.smr;
    }
}

void PersonBodySlicesController::SetLayerMask(int layer) {
    for (Slice& slice : slices_) {
        if (slice.renderer) slice.renderer->gameObject().SetLayer(layer);
    }
}

void PersonBodySlicesController::AlwaysUpdateSkinnedMesh() {
    for (Slice& slice : slices_) {
        if (slice.renderer) slice.renderer->SetUpdateWhenOffscreen(true);
    }
}

void PersonBodySlicesController::AddIgnoreTypes(const BasePersonCloth* owner,
                                                const std::vector<ClothBodySliceType>& types) {
    if (!owner) {
        platform::Log::Error("AddIgnoreTypes called with a null owner.");
        return;
    }
    for (ClothBodySliceType type : types) {
        const int index = IndexOf(type);
        if (index < 0) continue;
        Slice& slice = slices_[static_cast<std::size_t>(index)];
        // With two pieces over one slice, the first hides it and the second just joins the list;
        // the slice returns when both have been removed.
        if (slice.owners.empty() && slice.renderer) slice.renderer->gameObject().SetActive(false);
        // An owner is listed once, so the repeated call that ShowActiveClothing makes for a piece
        // that was never hidden still needs a single removal.
        if (std::find(slice.owners.begin(), slice.owners.end(), owner) == slice.owners.end())
            slice.owners.push_back(owner);
    }
}

void PersonBodySlicesController::RemoveIgnoreTypes(const BasePersonCloth* owner,
                                                   const std::vector<ClothBodySliceType>& types) {
    if (!owner) {
        platform::Log::Error("RemoveIgnoreTypes called with a null owner.");
        return;
    }
    for (ClothBodySliceType type : types) {
        const int index = IndexOf(type);
        if (index < 0) continue;
        Slice& slice = slices_[static_cast<std::size_t>(index)];
        auto found = std::find(slice.owners.begin(), slice.owners.end(), owner);
        // A hidden piece has already given up its slices, so taking it off later arrives here a
        // second time and must change nothing.
        if (found == slice.owners.end()) continue;
        slice.owners.erase(found);
        if (slice.owners.empty() && slice.renderer) slice.renderer->gameObject().SetActive(true);
    }
}

}  // namespace hw::people
