/*
 * Lays children out in cells and answers which of them can meet a given area. Arrange stores the
 * children in cell order together with what the placement was worked out from: the settings, the
 * grid's size through them, the children's version and the transform. Refresh and
 * ChildrenInCellsMeeting compare that record with the present state, the first to skip needless
 * work, the second to refuse a stale answer.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ExecutionOrder.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {
const bool kOrderSet = (ExecutionOrder::Set<GridLayoutGroup>(GridLayoutGroup::kExecutionOrder), true);

glm::vec2 OwnSize(const GridLayoutGroup& grid) {
    const RectTransform* rect = grid.GetComponent<RectTransform>();
    return rect ? rect->CanvasRect().size() : glm::vec2(0.0f);
}

// Lines [first, end) of cells `thickness` deep every `pitch` that meet [from, to] along the axis across
// them; one line of slack on each side keeps rounding from dropping a visible one.
std::pair<int, int> LinesMeeting(float from, float to, float thickness, float pitch, int lines) {
    const auto line = [&](float at) {
        const float index = std::floor(at / pitch);
        return std::isfinite(index) ? static_cast<int>(std::clamp(index, -1.0f, static_cast<float>(lines))) : 0;
    };
    return {std::max(line(from - thickness), 0), std::clamp(line(to) + 2, 0, lines)};
}
}  // namespace

int GridLayoutGroup::CellsAlongFirstAxis(glm::vec2 gridSize) const {
    if (constraintCount > 0) return constraintCount;
    const glm::vec2 room = gridSize - padding;
    const glm::vec2 pitch = cellSize + spacing;
    // One spacing is added to the room because n cells have only n - 1 gaps: 400 wide with cells
    // of 120 and spacing 20 gives 420 / 140 = 3, where 400 / 140 would give 2.
    const float along = fill == Fill::ColumnsFirst ? (room.y + spacing.y) / pitch.y : (room.x + spacing.x) / pitch.x;
    // Never below 1, even in a grid smaller than a cell, since callers divide by this count.
    return std::max(1, static_cast<int>(std::floor(along)));
}

glm::vec2 GridLayoutGroup::CellSizeIn(glm::vec2 gridSize) const {
    if (!fitWidth || fill != Fill::RowsFirst || constraintCount <= 0) return cellSize;
    const float gaps = 2.0f * padding.x + static_cast<float>(constraintCount - 1) * spacing.x;
    return {std::max((gridSize.x - gaps) / static_cast<float>(constraintCount), 0.0f), cellSize.y};
}

GridLayoutGroup::Settings GridLayoutGroup::Current(glm::vec2 gridSize) const {
    return {CellSizeIn(gridSize), spacing, padding, fill, CellsAlongFirstAxis(gridSize)};
}

bool GridLayoutGroup::PlacementCurrent(glm::vec2 gridSize) const {
    // The transform check keeps a copied grid from using cells_ that point at the children of the
    // grid it was copied from.
    return placedFor_ == &transform() && placedVersion_ == transform().childrenVersion() &&
           placedWith_ == Current(gridSize);
}

void GridLayoutGroup::Refresh() {
    if (!PlacementCurrent(OwnSize(*this))) Arrange();
}

void GridLayoutGroup::Arrange() {
    placedWith_ = Current(OwnSize(*this));
    placedVersion_ = transform().childrenVersion();
    placedFor_ = &transform();
    everyShownChildPlaced_ = true;
    cells_.clear();
    const int perLine = placedWith_.perLine;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.destroyRequested()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        everyShownChildPlaced_ &= rect != nullptr;
        if (!rect) continue;
        // The index counts placed children only, so skipped ones leave no gap. With 3 per line,
        // index 4 has along 1 and across 1.
        const int index = static_cast<int>(cells_.size());
        const int along = index % perLine, across = index / perLine;
        const int column = fill == Fill::ColumnsFirst ? across : along;
        const int row = fill == Fill::ColumnsFirst ? along : across;
        // Anchors and pivot all sit at the parent's top-left corner, so offsets are measured from
        // there and rows need a negative y.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
        const glm::vec2 cell = placedWith_.cellSize;
        rect->sizeDelta = cell;
        rect->anchoredPosition = {padding.x + column * (cell.x + spacing.x),
                                  -(padding.y + row * (cell.y + spacing.y))};
        cells_.push_back(child);
    }
}

std::optional<std::span<Transform* const>> GridLayoutGroup::ChildrenInCellsMeeting(const Rect& gridRect,
                                                                                   const Rect& area) const {
    if (!everyShownChildPlaced_ || !PlacementCurrent(gridRect.size())) return std::nullopt;
    const glm::vec2 cell = placedWith_.cellSize;
    const glm::vec2 pitch = cell + spacing;
    const int perLine = placedWith_.perLine;
    // Rounds up so that a part-filled last line counts: 7 cells at 3 per line make 3 lines.
    const int lines = (static_cast<int>(cells_.size()) + perLine - 1) / perLine;
    std::pair<int, int> range;
    if (fill == Fill::RowsFirst) {
        if (pitch.y <= 0.0f) return std::nullopt;
        const float top = gridRect.max.y - padding.y;  // rows go down from here
        range = LinesMeeting(top - area.max.y, top - area.min.y, cell.y, pitch.y, lines);
    } else {
        if (pitch.x <= 0.0f) return std::nullopt;
        const float left = gridRect.min.x + padding.x;  // columns go right from here
        range = LinesMeeting(area.min.x - left, area.max.x - left, cell.x, pitch.x, lines);
    }
    const size_t first = std::min(cells_.size(), static_cast<size_t>(range.first) * perLine);
    // The last line may be short, so its end is cut to the cells there are. Whole lines are
    // returned, including cells beside the area, and the span holds only until cells_ next
    // changes.
    const size_t end = std::clamp(static_cast<size_t>(range.second) * perLine, first, cells_.size());
    return std::span<Transform* const>(cells_).subspan(first, end - first);
}

}  // namespace engine
