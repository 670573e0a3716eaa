#include "hud/customization/PersonCustomizePreviewView.h"

#include <functional>

#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/ClothSettings.h"
#include "people/clothes/PersonClothController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonSkinController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace hw::hud {

void PersonCustomizePreviewView::Activate(const std::string& personModelPrefab, people::GenderType genderType,
                                          int personId) {
    gender_ = genderType;
    personId_ = personId;
    Stop();
    platform::Transform* point = personModelPoint ? personModelPoint : &transform();
    modelObject_ = platform::TemplateRegistry::Global().Instantiate(personModelPrefab, point);
    model_ = modelObject_ ? modelObject_->GetComponentInChildren<people::PersonModel>(true) : nullptr;
    if (!model_) return;
    if (people::PersonClothController* clothes = model_->ClothController()) {
        clothes->Initialize();
        clothes->AlwaysUpdateSkinnedMesh();
        clothes->SetLayer(point->gameObject().layer());
    }
    model_->CreateAnimationPlayer();
}

void PersonCustomizePreviewView::Stop() {
    if (modelObject_) platform::GameObject::Destroy(modelObject_);
    modelObject_ = nullptr;
    model_ = nullptr;
    RefreshFigure();
}

namespace {

void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

platform::Color SkinColor(const people::PersonModel& model) {
    const people::PersonSkinController* skin = model.SkinController();
    const platform::Material* material = skin ? skin->SkinMaterial() : nullptr;
    return material ? material->GetColor(people::PersonSkinController::kColorProperty)
                    : platform::Color::White();
}

// The figure part a piece shows on; an outfit covers the top and the bottom.
platform::Image* PartFor(const PersonCustomizePreviewView& view, people::ClothSlotType slot) {
    switch (slot) {
        case people::ClothSlotType::Hair:
            return view.figureHair;
        case people::ClothSlotType::Hat:
            return view.figureHat;
        case people::ClothSlotType::Tops:
        case people::ClothSlotType::Outfit:
            return view.figureTop;
        case people::ClothSlotType::Pants:
            return view.figureBottom;
        case people::ClothSlotType::Shoes:
            return view.figureShoes;
        default:
            return nullptr;
    }
}

}  // namespace

void PersonCustomizePreviewView::LateUpdate() {
    if (FigureSignature() != figureSignature_) RefreshFigure();
}

std::size_t PersonCustomizePreviewView::FigureSignature() const {
    // Cheap to tell apart: the worn pieces, their colours and the skin.
    std::size_t signature = model_ ? 1 : 2;
    if (model_) {
        if (const people::PersonClothController* clothes = model_->ClothController())
            for (const people::BasePersonCloth* cloth : clothes->ActiveClothes()) {
                Combine(signature, std::hash<const void*>()(cloth));
                Combine(signature, static_cast<std::size_t>(cloth->ColorizeIndex + 1));
            }
        const platform::Color skin = SkinColor(*model_);
        for (float channel : {skin.r, skin.g, skin.b}) Combine(signature, std::hash<float>()(channel));
    }
    return signature;
}

void PersonCustomizePreviewView::RefreshFigure() {
    figureSignature_ = FigureSignature();
    for (platform::Image* part : {figureHair, figureHat, figureTop, figureBottom, figureShoes})
        if (part) part->gameObject().SetActive(false);
    if (figureHead) figureHead->gameObject().SetActive(model_ != nullptr);
    if (!model_) return;
    if (figureHead) {
        figureHead->SetSprite("");
        figureHead->SetColor(SkinColor(*model_));
    }
    const people::PersonClothController* clothes = model_->ClothController();
    if (!clothes) return;
    const people::ClothSettings& settings = people::ClothSettings::Instance();
    for (const people::BasePersonCloth* cloth : clothes->ActiveClothes()) {
        platform::Image* part = PartFor(*this, cloth->ClothSlotType);
        if (!part) continue;
        const people::SlotData* slot = settings.FindSlotData(cloth->gameObject().name(), gender_);
        const int index = cloth->ColorizeIndex;
        if (slot && index >= 0 && index < static_cast<int>(slot->colorizationOptions.size())) {
            part->SetSprite("");
            part->SetColor(slot->colorizationOptions[index].iconColor);
        } else {
            part->SetSprite(slot ? slot->sprite : "cloth_" + cloth->gameObject().name());
            part->SetColor(platform::Color::White());
        }
        part->gameObject().SetActive(true);
    }
}

}  // namespace hw::hud
