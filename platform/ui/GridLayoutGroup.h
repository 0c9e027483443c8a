#pragma once
// Places the children of its rectangle in a grid of equal cells from the top-left corner: down the
// columns first (desktop icons) or along the rows first (the taskbar, lists of four items or three cards
// per row). As many cells go along the first axis as fit, or constraintCount. Children that are inactive or
// being destroyed take no cell. Runs after the game's components each frame (platform/FRAME.md), so icons
// made during a frame are in place when it is drawn. Cost: one pass over the children per frame.
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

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

    void Arrange();

    void Start() override { Arrange(); }
    void Update() override { Arrange(); }

private:
    int CellsAlongFirstAxis() const;
};

}  // namespace engine
