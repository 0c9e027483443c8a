/*
 * Looks the RectTransform up anew each frame; an object without one is left alone.
 */
#include "minigames/race/FieldSprite.h"

#include "platform/ui/RectTransform.h"

void FieldSprite::Update() {
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->anchoredPosition = glm::vec2(transform().localPosition) * pixelsPerUnit;
}
