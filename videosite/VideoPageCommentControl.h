#pragma once
// The video page's comment list, newest first: one copy of the comment template per comment under the
// holder, its level badge coloured by the level table, the uploader's own comments marked. It sits on the
// page's scroll content, whose height it sets with the holder's.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class ZodadivoManager;
struct Comment;
struct Video;

class VideoPageCommentControl : public engine::ComponentOf<VideoPageCommentControl> {
public:
    static constexpr float kEntryHeight = 65.0f;  // layout units per comment
    static constexpr float kHolderWidth = 637.0f;
    static constexpr float kHolderMargin = 10.0f;
    static constexpr float kPageMargin = 360.0f;  // the page above and below the comments

    // Scene values. The comment template: child 1 the name label, 2 the badge picture with its level label at
    // 2 → 0, 3 the text label, 5 the uploader mark (inactive).
    engine::Ref<engine::GameObject> commentsParent;
    engine::Ref<engine::GameObject> commentTemplate;
    engine::Ref<engine::GameObject> noCommentText;

    // Found at set-up.
    ZodadivoManager* zodadivoManager = nullptr;

    // Drops every entry and lists the video's comments, newest first; with none only the note shows and
    // the sizes stay as they were.
    void UpdateComment(const Video& video);
    // Size delta (0, entries × 65 + 360) of this object.
    void UpdateHeight();

    void Awake() override;

private:
    void ClearEntries();
    void AddEntry(const Comment& comment);
    int EntryCount() const;
};
