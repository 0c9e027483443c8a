/*
 * Derives the list's height from its child count in Update.
 */
#include "shops/ProductContentHeightControl.h"

#include "platform/ui/RectTransform.h"

float ProductContentHeightControl::HeightFor(int cards) {
    // Rounds up: 4 cards give (4 + 2) / 3 = 2 rows, so 304 units.
    const int rows = (cards + kCardsPerRow - 1) / kCardsPerRow;
    return static_cast<float>(rows) * kRowHeight + kMargin;
}

void ProductContentHeightControl::Update() {
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->sizeDelta = {0.0f, HeightFor(transform().childCount())};
}
