/*
 * Rebuilds a video's comment entries from the template and sizes the scroll area to fit.
 * UpdateComment drives it: old entries go first, then either the empty note is shown or each
 * comment is added and both heights are set. The heights come from the holder's child count, not
 * from the video, so removal and adding must be finished before they are computed.
 */
#include "videosite/VideoPageCommentControl.h"

#include <array>
#include <vector>

#include "core/save/Video.h"
#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "videosite/ZodadivoManager.h"

namespace {

// What one level changes in an entry: the badge's colour and the label on it.
struct LevelLook {
    glm::vec4 badge;
    const char* text;
};

// Takes channels from 0 to 255 and scales them to the 0 to 1 range, fully opaque; 255 becomes 1.0.
constexpr glm::vec4 Rgba(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Levels 1..6; any other level keeps the template's badge and text.
constexpr std::array<LevelLook, 6> kLevels{{{Rgba(190, 188, 190), "Lv1"},
                                            {Rgba(142, 210, 178), "Lv2"},
                                            {Rgba(140, 202, 230), "Lv3"},
                                            {Rgba(255, 182, 118), "Lv4"},
                                            {Rgba(255, 114, 0), "Lv5"},
                                            {Rgba(255, 23, 0), "Lv6"}}};
constexpr glm::vec4 kTopLevelName = Rgba(251, 114, 153);

// Level n uses table index n - 1, so level 3 takes the third look and "Lv3". The range check comes
// first because the level is used as an index.
void ShowLevel(engine::GameObject& entry, int level) {
    if (level < 1 || level > static_cast<int>(kLevels.size())) return;
    const LevelLook& look = kLevels[static_cast<size_t>(level - 1)];
    if (auto* badge = engine::ChildComponent<engine::Image>(entry, 2)) badge->color = look.badge;
    engine::SetLabelText(engine::ChildPathOrLog(entry, {2, 0}, "a comment's level text"), look.text);
    // Only the top level goes on to recolour the name; for levels 1 to 5 it keeps the template's
    // colour.
    if (level != static_cast<int>(kLevels.size())) return;
    if (auto* name = engine::ChildComponent<engine::Text>(entry, 1)) name->color = kTopLevelName;
}

}  // namespace

void VideoPageCommentControl::Awake() { zodadivoManager = scene().FindObjectOfType<ZodadivoManager>(); }

void VideoPageCommentControl::UpdateComment(const Video& video) {
    // Clearing comes before the early returns, so entries of the previously shown video never stay
    // beside the note.
    ClearEntries();
    if (video.comments.empty()) {
        if (noCommentText) noCommentText->SetActive(true);
        return;
    }
    if (noCommentText) noCommentText->SetActive(false);
    if (!commentsParent || !commentTemplate) {
        engine::LogError(gameObject().name + ": no comment holder or template, the comments are not listed");
        return;
    }
    // Comments are stored oldest first, so walking backwards puts the newest at the top.
    for (auto comment = video.comments.rbegin(); comment != video.comments.rend(); ++comment) AddEntry(*comment);
    UpdateHeight();
    // With 4 comments the holder becomes 4 × 65 + 10 = 270 high, and UpdateHeight has made the
    // page 4 × 65 + 360 = 620.
    if (auto* holder = commentsParent->GetComponent<engine::RectTransform>())
        holder->sizeDelta = {kHolderWidth, static_cast<float>(EntryCount()) * kEntryHeight + kHolderMargin};
}

void VideoPageCommentControl::UpdateHeight() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->sizeDelta = {0.0f, static_cast<float>(EntryCount()) * kEntryHeight + kPageMargin};
}

void VideoPageCommentControl::ClearEntries() {
    if (!commentsParent) return;
    // Walks a copy of the child list, so changes to the holder's children during destruction
    // cannot disturb the loop.
    for (engine::Transform* entry : std::vector<engine::Transform*>(commentsParent->transform().children()))
        scene().Destroy(entry->gameObject());
    // EntryCount counts the holder's children, so old entries left attached would make the new
    // heights too large.
    commentsParent->transform().DetachChildren();
}

void VideoPageCommentControl::AddEntry(const Comment& comment) {
    engine::GameObject& entry = scene().Instantiate(*commentTemplate, &commentsParent->transform());
    entry.SetActive(true);
    ShowLevel(entry, comment.level);
    engine::SetLabelText(engine::ChildOrLog(entry, 1, "a comment's name"), comment.name);
    engine::SetLabelText(engine::ChildOrLog(entry, 3, "a comment's text"), comment.text);
    // The mark is inactive in the template and each entry is a fresh copy, so it only ever needs
    // switching on.
    if (!comment.isUp) return;
    if (engine::GameObject* mark = engine::ChildOrLog(entry, 5, "a comment's uploader mark")) mark->SetActive(true);
}

int VideoPageCommentControl::EntryCount() const {
    return commentsParent ? commentsParent->transform().childCount() : 0;
}
