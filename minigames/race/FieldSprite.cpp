/*
 * Copies the object's Transform one way into its rectangle at each step, doing nothing when it has
 * no rectangle.
 */
#include "minigames/race/FieldSprite.h"

#include "platform/ui/RectTransform.h"

void FieldSprite::Update() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->anchoredPosition = glm::vec2(transform().localPosition) * pixelsPerUnit;
    if (size != glm::vec2(0.0f)) rect->sizeDelta = size * glm::vec2(transform().localScale) * pixelsPerUnit;
}
