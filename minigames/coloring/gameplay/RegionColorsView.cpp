/*
 * Keeps one label per region over the painting, showing its colour, its number or both.
 * RegionColorsView listens to the ColoringBookView: OnDataSet reuses or makes labels and maps each
 * region view to its label, ViewScaleUpdated resizes them, and the colouring events hide them as
 * onRegionColoredAction selects. RegionColorWidget passes values on to its parts and plays its
 * tween to show or hide. The mapping relies on the region views having their new data before
 * OnDataSet is raised.
 */
#include "minigames/coloring/gameplay/RegionColorsView.h"

#include <algorithm>

#include "minigames/coloring/data/IColoringBookData.h"
#include "minigames/coloring/data/IRegionData.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/tools/ColoringBookTools.h"
#include "minigames/coloring/tween/TweenBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::minigames::coloring {

// --- one label ------------------------------------------------------------------------------------------

void RegionColorWidget::Awake() {
    tween_ = GetComponent<TweenBase>();
    rect_ = dynamic_cast<platform::RectTransform*>(&transform());
}

platform::Color RegionColorWidget::Color() const {
    return colorTarget ? colorTarget->color() : platform::Color::White();
}

void RegionColorWidget::SetColor(platform::Color color) {
    if (colorTarget) colorTarget->SetColor(color);
}

void RegionColorWidget::SetPosition(platform::Vector2Int position) {
    if (rect_) rect_->SetAnchoredPosition({static_cast<float>(position.x), static_cast<float>(position.y)});
}

void RegionColorWidget::SetText(const std::string& text) {
    if (label) label->SetText(text);
}

void RegionColorWidget::Show(float time) {
    if (!tween_) return;
    // The duration is set before playing, so each run uses the time of its own call.
    tween_->playbackTime = time;
    tween_->PlayForward(false);
}

void RegionColorWidget::Hide(float time) {
    if (!tween_) return;
    tween_->playbackTime = time;
    tween_->PlayBackward(false);
}

// --- the labels -----------------------------------------------------------------------------------------

void RegionColorsView::Awake() {
    if (!coloringBookView) coloringBookView = GetComponent<ColoringBookView>();
    if (!coloringBookView) {
        platform::Log::Warning("ColoringBookView required for this component.");
        // Returning before any subscription means the handlers below run only with a view set and
        // need no null check.
        gameObject().SetActive(false);
        return;
    }
    coloringBookView->OnDataSet.Add([this] { OnDataSet(); });
    coloringBookView->ViewScaleUpdated.Add([this](float s) { ViewScaleUpdated(s); });
    coloringBookView->OnColorFilled.Add([this](platform::Color c) { OnColorFilled(c); });
    // Every region's OnColored, as the view passes it on (region views come and go with the books).
    coloringBookView->RegionColored.Add([this](RegionDataView& r) { OnRegionColored(r); });
}

RegionColorWidget* RegionColorsView::LabelOf(const RegionDataView* region) const {
    auto it = regionColorViewDictionary_.find(region);
    return it == regionColorViewDictionary_.end() ? nullptr : it->second;
}

void RegionColorsView::OnDataSet() {
    IColoringBookData* book = coloringBookView->ColoringBookData();
    if (!book) return;
    const auto& picture = book->Texture();
    float side = picture ? static_cast<float>(std::min(picture->width(), picture->height())) : 0.0f;
    // Labels grow with the picture's shorter side: 2048 x 1536 against a referenceSize of 1024
    // gives 1.5. A referenceSize of 0 or less gives 1.
    colorViewsReferenceScale_ = referenceSize > 0 ? side / static_cast<float>(referenceSize) : 1.0f;
    // Region views may have been destroyed or given other regions since the last book, so old keys
    // must not survive. With type None the map stays empty and LabelOf returns null.
    regionColorViewDictionary_.clear();
    if (regionColorViewType == RegionColorViewType::None) {
        for (RegionColorWidget* label : colorWidgets_) label->gameObject().SetActive(false);
        return;
    }
    std::vector<const IRegionData*> regions = book->Regions();
    // Labels beyond the region count are destroyed from the front, and the others are reused by
    // position.
    while (colorWidgets_.size() > regions.size()) {
        platform::GameObject::DestroyImmediate(&colorWidgets_.front()->gameObject());
        colorWidgets_.erase(colorWidgets_.begin());
    }
    platform::Transform& parent = coloringBookView->transform();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (i >= colorWidgets_.size()) {
            platform::GameObject* made = labelTemplate.Instantiate(&parent);
            auto* label = made ? made->GetComponent<RegionColorWidget>() : nullptr;
            if (!label) {
                if (made) platform::GameObject::DestroyImmediate(made);
                return;
            }
            colorWidgets_.push_back(label);
        }
        RegionColorWidget& label = *colorWidgets_[i];
        label.transform().SetAsLastSibling();  // over the regions
        label.gameObject().SetActive(true);
        const IRegionData& region = *regions[i];
        // Shown numbers start at 1, so colour index 0 reads "1".
        std::string number = platform::Format("{0}", book->ColorIndex(region.MainColor()) + 1);
        switch (regionColorViewType) {
            case RegionColorViewType::Color:
                label.SetColor(region.MainColor());
                label.SetText("");
                break;
            case RegionColorViewType::IndexValue:
                label.SetColor(platform::Color::White());
                label.SetText(number);
                break;
            case RegionColorViewType::ColorAndIndexValue:
                label.SetColor(region.MainColor());
                label.SetText(number);
                break;
            case RegionColorViewType::None:
                break;
        }
        label.SetPosition(region.ColorIndexLocation());
        label.Show(0);
        // Views are matched by the address of their region data, so the book has to return the
        // same region objects here as it did when the view loaded it.
        for (RegionDataView* view : coloringBookView->Regions())
            if (view->RegionData() == &region) regionColorViewDictionary_[view] = &label;
    }
}

void RegionColorsView::ViewScaleUpdated(float scale) {
    float effect = std::clamp(regionColorViewScaleEffect, 0.0f, 1.0f);
    // The effect blends between labels that scale with the painting (0, f is 1) and labels that
    // keep their size on screen (1, f is 1 / scale). At scale 2 with effect 0.5, f is 1 + (0.5 -
    // 1) * 0.5 = 0.75. Scale 0 skips the division and gives 1.
    float f = 1 + (scale != 0 ? 1 / scale - 1 : 0) * effect;
    // New labels get their reference scale here too, because the view sends scale 1.0 right after
    // OnDataSet.
    for (RegionColorWidget* label : colorWidgets_)
        label->transform().SetLocalScale({f * colorViewsReferenceScale_, f * colorViewsReferenceScale_, 1});
}

void RegionColorsView::OnRegionColored(RegionDataView& region) {
    if (onRegionColoredAction != RegionColorViewOnColoredAction::HideColorView) return;
    // A region without a label is passed over.
    if (RegionColorWidget* label = LabelOf(&region)) label->Hide(0.2f);
}

void RegionColorsView::OnColorFilled(platform::Color color) {
    // The two hiding modes exclude each other: OnRegionColored hides one label at once, while this
    // waits until the view reports the whole colour as done.
    if (onRegionColoredAction != RegionColorViewOnColoredAction::HideWhenAllRegionsColored) return;
    // Labels are picked by the colour they show, within 0.01, not through the region map.
    for (RegionColorWidget* label : colorWidgets_)
        if (ColoringBookTools::Compare(label->Color(), color, 0.01f)) label->Hide(0.2f);
}

}  // namespace hw::minigames::coloring
