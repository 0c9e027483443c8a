/*
 * Shows a long list through a small pool of reused entries. Activation rebuilds the pool and sets
 * the full height; after that Update compares the rows in view with those last shown and refills
 * the slots when they differ. RowsInView turns the two rectangles into a row range, ShowRows maps
 * slot i to row first + i, and Fill writes one video into one entry. The row count is fixed in
 * listed_ at each rebuild, so height and range agree until the next one.
 */
#include "videosite/VideoContentHeighControl.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "videosite/ShortCount.h"
#include "videosite/VideoCovers.h"
#include "videosite/ZodadivoManager.h"

void VideoContentHeighControl::Awake() {
    zodadivoManager = scene().FindObjectOfType<ZodadivoManager>();
    videoCovers = scene().FindObjectOfType<VideoCovers>();
}

void VideoContentHeighControl::OnEnable() {
    const size_t videos = zodadivoManager ? zodadivoManager->videos.size() : 0;
    if (videoCountText) videoCountText->text = "全部稿件（" + std::to_string(videos) + "）";
    CreateVideoList();
}

void VideoContentHeighControl::Update() {
    const Rows rows = RowsInView();
    // Only the row range is compared, so scrolling within the same rows costs no refill. Changed
    // counts of a video therefore appear when the range next changes or the list is rebuilt.
    if (rows != shown_) ShowRows(rows);
}

// The leading :: picks the free function; without it this method would call itself forever.
std::string VideoContentHeighControl::ConvertNum(int64_t num) { return ::ConvertNum(num); }

void VideoContentHeighControl::CreateVideoList() {
    ClearEntries();
    if (!zodadivoManager) engine::LogError(gameObject().name + ": no ZodadivoManager, the video list stays empty");
    if (!itemTemplate) engine::LogError(gameObject().name + ": no entry template, the video list stays empty");
    // Zero without a manager or a template. That keeps every later range empty, so EntryForSlot
    // and Fill never reach a missing template.
    listed_ = zodadivoManager && itemTemplate ? static_cast<int>(zodadivoManager->videos.size()) : 0;
    // Height comes before the range, because RowsInView measures from this object's rectangle.
    UpdateHeight();
    ShowRows(RowsInView());
}

void VideoContentHeighControl::UpdateHeight() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->sizeDelta = {0.0f, static_cast<float>(listed_) * kEntryHeight + kMargin};
}

// Rows meeting the viewport, from the list's top edge down; every row when the list has no viewport.
VideoContentHeighControl::Rows VideoContentHeighControl::RowsInView() const {
    const auto* own = gameObject().GetComponent<engine::RectTransform>();
    const engine::Transform* parent = transform().parent();
    const auto* view = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!own || !view) return {0, listed_};
    const engine::Rect list = own->CanvasRect();
    const engine::Rect shown = view->CanvasRect();
    const float top = list.max.y - shown.max.y - kMargin;     // from the first row's top down to the view's
    const float bottom = list.max.y - shown.min.y - kMargin;  // and to the view's bottom
    // Rounding down here and up for the end keeps partly visible rows. Scrolled down by 250 in a
    // view 400 high, top is 240 and bottom 640, giving first 2 and end 6, so rows 2 to 5 are
    // shown. At the very top, -10 rounds to row -1 and is clamped to 0.
    const int first = std::clamp(static_cast<int>(std::floor(top / kEntryHeight)), 0, listed_);
    const int end = std::clamp(static_cast<int>(std::ceil(bottom / kEntryHeight)), first, listed_);
    return {first, end};
}

// Slots past the rows in view are hidden, not destroyed: the next scroll step may want them again.
void VideoContentHeighControl::ShowRows(Rows rows) {
    shown_ = rows;
    const int videos = zodadivoManager ? static_cast<int>(zodadivoManager->videos.size()) : 0;
    // The channel may hold fewer videos than when the list was built, so the end is cut to the
    // current count: rows 4 to 8 with 6 videos want 2 slots. A negative difference becomes 0.
    const size_t wanted = static_cast<size_t>(std::clamp(std::min(rows.end, videos) - rows.first, 0, listed_));
    // Runs over the larger of both counts, so that slots left over from a taller range are visited
    // and hidden.
    for (size_t slot = 0; slot < std::max(wanted, entries_.size()); ++slot) {
        engine::GameObject* entry = slot < wanted ? EntryForSlot(slot) : entries_[slot].Get();
        if (!entry) continue;
        const int row = rows.first + static_cast<int>(slot);
        if (slot < wanted) Fill(*entry, zodadivoManager->videos[static_cast<size_t>(row)], row);
        entry->SetActive(slot < wanted);
    }
}

engine::GameObject* VideoContentHeighControl::EntryForSlot(size_t slot) {
    // Slots are filled from 0 upward, so the pool grows by one copy at a time and keeps its order.
    while (entries_.size() <= slot) {
        engine::GameObject& entry = scene().Instantiate(*itemTemplate, &transform());
        entries_.emplace_back(&entry);
    }
    return entries_[slot].Get();
}

void VideoContentHeighControl::Fill(engine::GameObject& entry, const Video& video, int row) const {
    // VideoItemControl reads this name at the click, so it must change with every refill or a
    // reused entry would open its former video.
    entry.name = std::to_string(video.videoID);
    // The offset is negative because rows go down from the top anchor: row 0 sits at -10, row 3 at
    // -340.
    if (auto* rect = entry.GetComponent<engine::RectTransform>())
        rect->anchoredPosition.y = -(kMargin + static_cast<float>(row) * kEntryHeight);
    auto* cover = engine::ChildComponent<engine::Image>(entry, 0);
    const auto* templateCover = engine::ChildComponent<engine::Image>(*itemTemplate, 0);
    // Without this reset, a video whose number has no cover would keep the picture of the row the
    // entry showed before.
    if (cover && templateCover) cover->sprite = templateCover->sprite;  // a reused copy starts as the template
    if (cover && videoCovers) videoCovers->ShowOn(*cover, video.gameSpriteNum);
    engine::SetLabelText(engine::ChildOrLog(entry, 1, "a video entry's title"), video.name);
    const int64_t counts[kCounts] = {video.views, static_cast<int64_t>(video.comments.size()), video.coins,
                                     video.collections, video.likes};
    for (int k = 0; k < kCounts; ++k)
        engine::SetLabelText(engine::ChildPathOrLog(entry, {2, k, 1}, "a video entry's count"), ConvertNum(counts[k]));
}

void VideoContentHeighControl::ClearEntries() {
    for (engine::Ref<engine::GameObject>& entry : entries_)
        if (entry) scene().Destroy(*entry);
    entries_.clear();
    transform().DetachChildren();
    shown_ = {};
}
