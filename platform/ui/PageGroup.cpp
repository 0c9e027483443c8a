/*
 * Switches pages and their marks by one index test; which page is shown is not stored but read
 * back from the pages' own active flags, so a page switched elsewhere counts too.
 */
#include "platform/ui/PageGroup.h"

#include <string>

#include "platform/base/Log.h"

namespace engine {

void PageGroup::Show(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        LogError(gameObject().name + ": no page " + std::to_string(index) + " to show, ignored");
        return;
    }
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (pages[i].page) pages[i].page->SetActive(i == index);
        if (pages[i].mark) pages[i].mark->SetActive(i == index);
    }
}

int PageGroup::shown() const {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (pages[i].page && pages[i].page->activeSelf()) return i;
    return -1;
}

}  // namespace engine
