#pragma once
// Sizes the goods shop's list content to its cards, every frame: three to a row, 140 units a row, 24
// units of margin, so that the scroll view scrolls exactly as far as the cards reach.
#include "platform/scene/Component.h"

class ProductContentHeightControl : public engine::ComponentOf<ProductContentHeightControl> {
public:
    static constexpr int kCardsPerRow = 3;
    static constexpr float kRowHeight = 140.0f;
    static constexpr float kMargin = 24.0f;

    static float HeightFor(int cards);
    void Update() override;
};
