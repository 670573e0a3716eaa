/*
 * Creates the anchors that the tutorial's highlights, hands and tooltips are placed by, and stores
 * pointers to them in the settings for the steps to read. Rects in screen space go under one node
 * in the overlay, while the truck's points are its children and move with it. The settings do not
 * own what they point to.
 */
#include "farm/orders/tutorial/FarmTutorialSceneBuilder.h"

#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/UiBuilders.h"

namespace hw::farm {

using platform::RectTransform;
using ui::UiBuilders::Node;

namespace {

// A highlight laid over a scene object, and the rect the focus window cuts out (its first child).
RectTransform& Highlight(const char* name, RectTransform& parent, platform::Vector2 size) {
    RectTransform& rect = Node(name, parent, {0, 0}, size);
    // Made together with its parent so that it stays the first child: nodes added to a highlight
    // later, such as the hand point, come after it.
    Node("Focus", rect, {0, 0}, size);
    return rect;
}

platform::GameObject& ScenePoint(const char* name, platform::Transform& parent, platform::Vector3 at) {
    platform::GameObject& point = platform::GameObject::Create(name, &parent);
    point.transform().SetLocalPosition(at);
    return point;
}

}  // namespace

void BuildFarmTutorialScenePoints(FarmTutorialSettings& settings, RectTransform& overlay,
                                  platform::Transform& truck) {
    RectTransform& root = platform::UiFactory::CreateNode("FarmTutorial", &overlay);
    // UpdateRectPosition scales viewport coordinates by the parent's width and height, so the
    // highlights line up with the scene only while this node covers the whole screen.
    platform::UiFactory::Stretch(root);
    settings.cropBedHighlightRect = &Highlight("CropBedHighlight", root, {300, 220});
    settings.cropBedPlantHighlightRect = &Highlight("CropBedPlantHighlight", root, {300, 220});
    // The hand and the tooltip ride with the harvest highlight.
    settings.cropBedHandPoint = &Node("HandPoint", *settings.cropBedHighlightRect, {40, -60}, {10, 10});
    settings.cropBedTooltipPoint = &Node("TooltipPoint", *settings.cropBedHighlightRect, {0, 150}, {10, 10});
    settings.truckHighlightRect = &Highlight("TruckHighlight", root, {320, 240});
    // The camera aims at the truck itself, so no extra point is made.
    settings.truckCameraPoint = &truck.gameObject();
    // The offsets are local to the truck: the tooltip sits 3.5 units above its origin, the hand 1
    // unit.
    settings.truckTooltipPoint = &ScenePoint("TutorialTooltipPoint", truck, {0, 3.5f, 0});
    settings.truckHandTooltipPoint = &ScenePoint("TutorialHandPoint", truck, {0, 1, 0});
}

}  // namespace hw::farm
