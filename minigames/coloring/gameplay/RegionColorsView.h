#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"

namespace hw::platform {
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class ColoringBookView;
class RegionDataView;
class TweenBase;

// One region's label: its colour's number, a swatch, or both; shown and hidden by its tween.
class RegionColorWidget final : public platform::Component {
  public:
    // Authored.
    platform::Image* colorTarget = nullptr;
    platform::Text* label = nullptr;

    platform::Color Color() const;
    void SetColor(platform::Color color);
    void SetPosition(platform::Vector2Int position);
    void SetText(const std::string& text);
    void Show(float time);
    void Hide(float time);
    TweenBase* Tween() const { return tween_; }

  protected:
    void Awake() override;

  private:
    TweenBase* tween_ = nullptr;
    platform::RectTransform* rect_ = nullptr;
};

// The labels on the painting's regions, at each region's label point, keeping a readable size while the
// player zooms, gone when their region (or every region of their colour) is filled.
class RegionColorsView final : public platform::Component {
  public:
    enum class RegionColorViewType { None = 0, Color = 1, IndexValue = 2, ColorAndIndexValue = 3 };
    enum class RegionColorViewOnColoredAction { None = 0, HideColorView = 1, HideWhenAllRegionsColored = 2 };

    // Authored.
    ColoringBookView* coloringBookView = nullptr;
    platform::Template labelTemplate;  // a RegionColorWidget
    RegionColorViewType regionColorViewType = RegionColorViewType::IndexValue;
    float regionColorViewScaleEffect = 0.7f;  // how much of the zoom the labels undo, 0..1
    int referenceSize = 1024;                 // the book side at which labels have scale 1
    RegionColorViewOnColoredAction onRegionColoredAction = RegionColorViewOnColoredAction::HideColorView;

    void OnDataSet();
    void ViewScaleUpdated(float scale);
    void OnColorFilled(platform::Color color);
    void OnRegionColored(RegionDataView& region);

    const std::vector<RegionColorWidget*>& ColorWidgets() const { return colorWidgets_; }
    RegionColorWidget* LabelOf(const RegionDataView* region) const;
    float ColorViewsReferenceScale() const { return colorViewsReferenceScale_; }

  protected:
    void Awake() override;

  private:
    std::vector<RegionColorWidget*> colorWidgets_;
    std::map<const RegionDataView*, RegionColorWidget*> regionColorViewDictionary_;
    float colorViewsReferenceScale_ = 1;
};

}  // namespace hw::minigames::coloring
