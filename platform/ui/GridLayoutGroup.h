#pragma once
// Places the children of its rectangle in a grid of equal cells from the top-left corner: down the
// columns first (desktop icons) or along the rows first (the taskbar, lists of four items or three cards
// per row). As many cells go along the first axis as fit, or constraintCount (with fitWidth, rows of that
// many cells widen or narrow to span the grid's width). Children that are inactive or
// being destroyed take no cell. Runs after the game's components each frame (platform/FRAME.md), so icons
// made during a frame are in place when it is drawn. The grid owns its children's placement: it arranges them
// again only when its children (added, removed, moved, shown, hidden, destroyed), its size or its settings
// change, so a frame with none of these costs nothing per child.
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class GridLayoutGroup : public ComponentOf<GridLayoutGroup> {
public:
    static constexpr int kExecutionOrder = 900;

    enum class Fill { ColumnsFirst, RowsFirst };
    glm::vec2 cellSize{120.0f};
    glm::vec2 spacing{20.0f};
    glm::vec2 padding{0.0f};  // from the left and the top edge
    Fill fill = Fill::RowsFirst;
    int constraintCount = 0;  // cells along the first axis; 0: as many as fit
    // RowsFirst with constraintCount only: the cells' width is the grid's width less padding.x on both sides
    // and the spacing between them, shared out (never below 0); cellSize.x is not used.
    bool fitWidth = false;

    void Arrange();
    // Arranges if anything the placement depends on changed since the last time.
    void Refresh();

    // For walks that skip what a mask hides, given the grid's own rectangle (canvas units): the children
    // whose cells meet `area`, in order, while the placement is current and every shown child has a cell;
    // otherwise nothing (the caller visits every child).
    std::optional<std::span<Transform* const>> ChildrenInCellsMeeting(const Rect& gridRect, const Rect& area) const;

    void Start() override { Arrange(); }
    void Update() override { Refresh(); }

private:
    struct Settings {
        glm::vec2 cellSize, spacing, padding;
        Fill fill;
        int perLine;
        bool operator==(const Settings&) const = default;
    };
    Settings Current(glm::vec2 gridSize) const;
    glm::vec2 CellSizeIn(glm::vec2 gridSize) const;
    int CellsAlongFirstAxis(glm::vec2 gridSize) const;
    bool PlacementCurrent(glm::vec2 gridSize) const;

    // The last placement: what it was worked out from, and the children in cell order.
    Settings placedWith_{};
    uint64_t placedVersion_ = 0;
    const Transform* placedFor_ = nullptr;  // a copy of the grid has placed nothing yet
    bool everyShownChildPlaced_ = false;
    std::vector<Transform*> cells_;
};

}  // namespace engine
