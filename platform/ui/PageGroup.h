#pragma once
// A set of pages of which one is shown at a time (a site's tabs): showing a page hides the others. Each page
// may have a mark (a tab's underline) shown only with it; a page reached from another one, not from a tab,
// has none.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace engine {

class PageGroup : public ComponentOf<PageGroup> {
public:
    struct Page {
        Ref<GameObject> page;
        Ref<GameObject> mark;  // may be null
    };
    std::vector<Page> pages;

    // An index outside the pages is ignored, with a log line.
    void Show(int index);
    // The first shown page's index, or -1.
    int shown() const;
};

}  // namespace engine
