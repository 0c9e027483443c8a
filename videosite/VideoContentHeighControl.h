#pragma once
// The management page's list of all the channel's videos, oldest at the top, rebuilt at every activation of
// its object (the scroll view's content). The list is as tall as every entry would make it (110 per entry
// + 10), but only the rows that meet the viewport (the parent's rectangle) have a copy of the template, and
// the copies are refilled as the list scrolls: a channel of thousands of videos costs what a screenful does.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class VideoCovers;
class ZodadivoManager;
struct Video;

class VideoContentHeighControl : public engine::ComponentOf<VideoContentHeighControl> {
public:
    static constexpr float kEntryHeight = 110.0f;  // layout units per entry, gap included
    static constexpr float kMargin = 10.0f;
    static constexpr int kCounts = 5;  // views, comments, coins, collections, likes

    // Scene values. The entry template: child 0 the cover picture, 1 the title, 2 → k → 1 the counts in the
    // order above; a Button and a VideoItemControl on its root; anchored at the list's top, where each copy
    // gets its row's place.
    engine::Ref<engine::GameObject> itemTemplate;
    engine::Ref<engine::Text> videoCountText;  // "全部稿件（n）"

    // Found at set-up.
    ZodadivoManager* zodadivoManager = nullptr;
    VideoCovers* videoCovers = nullptr;

    // Drops every entry and lists the channel's videos anew.
    void CreateVideoList();
    // Size delta (0, n × 110 + 10) for the n videos listed.
    void UpdateHeight();
    static std::string ConvertNum(int64_t num);

    void Awake() override;
    void OnEnable() override;
    // Follows the scroll: refills the copies when the rows in view change.
    void Update() override;

private:
    struct Rows {
        int first = 0;
        int end = 0;  // one past the last
        bool operator==(const Rows&) const = default;
    };
    Rows RowsInView() const;
    void ShowRows(Rows rows);
    engine::GameObject* EntryForSlot(size_t slot);
    void Fill(engine::GameObject& entry, const Video& video, int row) const;
    void ClearEntries();

    std::vector<engine::Ref<engine::GameObject>> entries_;  // slot i shows row shown_.first + i
    Rows shown_;
    int listed_ = 0;  // videos when the list was built
};
