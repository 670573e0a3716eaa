/*
 * Walks the container's children once, giving each active card the next cell, then derives the
 * container's and the section's heights from the number of cards placed. Every write is behind a
 * comparison, so a frame in which nothing moved writes nothing. Cards keep their own size;
 * cellSize sets just the step and the heights.
 */
#include "shop/popup/ShopCardGrid.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace hw::shop {

void ShopCardGrid::Arrange() {
    auto* container = dynamic_cast<platform::RectTransform*>(&transform());
    if (container == nullptr || columns < 1) return;
    // With the defaults a row is 3 * 280 + 2 * 40 = 920 wide.
    const float rowWidth =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    int placed = 0;
    for (int i = 0; i < container->childCount(); ++i) {
        auto* card = dynamic_cast<platform::RectTransform*>(container->GetChild(i));
        if (card == nullptr || !card->gameObject().activeSelf()) continue;
        const int column = placed % columns;
        const int row = placed / columns;
        // Set only on a change: a moved rect makes every rect below it work out its size again.
        const platform::Vector2 top{0.5f, 1};
        if (card->anchorMin() != top || card->anchorMax() != top) card->SetAnchors(top, top);
        if (card->pivot() != top) card->SetPivot(top);
        // Measured from the container's top centre: the default columns sit at x -320, 0 and 320,
        // and the second row at y -364.
        const platform::Vector2 at{
            -rowWidth / 2 + cellSize.x / 2 + static_cast<float>(column) * (cellSize.x + spacing.x),
            -static_cast<float>(row) * (cellSize.y + spacing.y)};
        if (card->anchoredPosition() != at) card->SetAnchoredPosition(at);
        ++placed;
    }
    // Rounds up: 4 cards in 3 columns give 2 rows, 704 tall, and a section of 90 + 704 + 30 = 824.
    const int rows = (placed + columns - 1) / columns;
    const float height =
        rows == 0 ? 0 : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    if (container->sizeDelta().y != height) container->SetSizeDelta({container->sizeDelta().x, height});
    if (section) {
        const float sectionHeight = headerHeight + height + bottomPadding;
        if (section->sizeDelta().y != sectionHeight)
            section->SetSizeDelta({section->sizeDelta().x, sectionHeight});
    }
}

}  // namespace hw::shop
