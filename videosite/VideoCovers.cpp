/*
 * Changes the sprite only when the index lies within the table, so -1 or covers.size() touches
 * nothing.
 */
#include "videosite/VideoCovers.h"

#include "platform/ui/Image.h"

bool VideoCovers::ShowOn(engine::Image& image, int index) const {
    if (index < 0 || index >= static_cast<int>(covers.size())) return false;
    image.sprite = covers[index];
    return true;
}
