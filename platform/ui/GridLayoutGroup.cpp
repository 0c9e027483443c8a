#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ExecutionOrder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
const bool kOrderSet = (ExecutionOrder::Set<GridLayoutGroup>(GridLayoutGroup::kExecutionOrder), true);
}  // namespace

int GridLayoutGroup::CellsAlongFirstAxis() const {
    if (constraintCount > 0) return constraintCount;
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return 1;
    const glm::vec2 room = rect->CanvasRect().size() - padding;
    const glm::vec2 pitch = cellSize + spacing;
    const float along = fill == Fill::ColumnsFirst ? (room.y + spacing.y) / pitch.y : (room.x + spacing.x) / pitch.x;
    return std::max(1, static_cast<int>(std::floor(along)));
}

void GridLayoutGroup::Arrange() {
    const int perLine = CellsAlongFirstAxis();
    int index = 0;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect || !object.activeSelf() || object.destroyRequested()) continue;
        const int along = index % perLine, across = index / perLine;
        const int column = fill == Fill::ColumnsFirst ? across : along;
        const int row = fill == Fill::ColumnsFirst ? along : across;
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
        rect->sizeDelta = cellSize;
        rect->anchoredPosition = {padding.x + column * (cellSize.x + spacing.x),
                                  -(padding.y + row * (cellSize.y + spacing.y))};
        ++index;
    }
}

}  // namespace engine
