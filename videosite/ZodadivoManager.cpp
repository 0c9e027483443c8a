/*
 * Turns a chosen raw video, title and cover into a channel video, grows and pays the channel each
 * night, and fills the home and video pages from the result. The choices wait in members until
 * SubmitUpload checks them, stores the video and clears them. NextDay lets the videos grow, pays
 * the summed income, then saves and records the figures that the next night is compared with. The
 * video page carries its video's ID in its content object's name, which is how a later comment
 * finds its target. Awake has to run before LoadData, which asks the persistence manager for the
 * history's path.
 */
#include "videosite/ZodadivoManager.h"

#include <algorithm>
#include <charconv>

#include "core/control/AudioManager.h"
#include "core/save/DataPersistenceManager.h"
#include "core/save/IdCounter.h"
#include "editor/EditManager.h"
#include "platform/base/Log.h"
#include "platform/base/ParseNumber.h"
#include "platform/base/Random.h"
#include "platform/base/Saturating.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "player/PlayerStatus.h"
#include "videosite/ParcelSender.h"
#include "videosite/ShortCount.h"
#include "videosite/VideoCovers.h"
#include "videosite/VideoPageCommentControl.h"

// Video::Grow reads and raises this directly, so it changes while NextDay walks the videos.
int ZodadivoManager::fansCount = 0;
int ZodadivoManager::days = 0;
int ZodadivoManager::incomeSoFar = 0;

namespace {

constexpr const char* kRawVideoLabel = "视频文件";
constexpr float kProductBoost = 1.1f;
constexpr float kCoverMatch = 1.05f;
constexpr float kEveryVideoBoost = 1.05f;
// The edit score's share: a score of 0 gives a quality of 1.0, a score of 100 gives 1.6.
constexpr float kEditWeight = 0.6f;

// A label missing from the scene is skipped silently, so callers need no checks of their own.
void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// The path holds child indexes from the parent down: {3, 1} is child 1 of child 3. A missing
// child, or one without a text component, leaves the page as it is.
void ShowChild(engine::GameObject& parent, std::initializer_list<int> path, const std::string& text) {
    engine::GameObject* child = engine::ChildPathOrLog(parent, path, "ZodadivoManager: the video page");
    if (auto* label = child ? child->GetComponent<engine::Text>() : nullptr) label->text = text;
}

std::string CommentCount(const Video& video) {
    return ConvertNum(static_cast<int64_t>(video.comments.size())) + " 评论";
}

// A product beyond the end of the bought list counts as not bought. Only the upper bound is
// tested, so the ID must not be negative.
float Boost(int productID) {
    const bool bought = productID < static_cast<int>(PlayerStatus::productsBought.size()) &&
                        PlayerStatus::productsBought[productID];
    return bought ? kProductBoost : 1.0f;
}

template <typename T>
T* FirstOf(const std::vector<T*>& found) {
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void ZodadivoManager::Awake() {
    editManager = scene().FindObjectOfType<EditManager>();
    audioManager = scene().FindObjectOfType<AudioManager>();
    dataPersistenceManager = scene().FindObjectOfType<DataPersistenceManager>();
    videoCovers = scene().FindObjectOfType<VideoCovers>();
    packageManager = FirstOf(scene().FindObjectsOfType<ParcelSender>());
}

void ZodadivoManager::ChooseRawVideo(int rawVideoID) {
    // Checked before anything is stored, so a bad ID leaves an earlier choice and the open panel
    // untouched.
    if (!editManager || !editManager->FindRawVideoByID(rawVideoID)) {
        engine::LogError("ZodadivoManager: no raw video " + std::to_string(rawVideoID) +
                         " to choose, ignored");
        return;
    }
    chosenRawVideoID = rawVideoID;
    engine::SetActiveIfAny(videoChosenPanel, true);
    Show(videoChosenNameText, kRawVideoLabel + std::to_string(rawVideoID));
    engine::SetActiveIfAny(uploadIcon, false);
    engine::SetActiveIfAny(chooseVideoPanel, false);
}

void ZodadivoManager::ChooseCoverSpriteNum(int num) {
    // Turning away negative numbers also keeps -1 free to mean that no cover is chosen.
    if (num < 0 || num >= kCoverCount) {
        engine::LogError("ZodadivoManager: no cover " + std::to_string(num) + ", ignored");
        return;
    }
    chosenCoverSpriteNum = num;
    if (chosenCover && videoCovers) videoCovers->ShowOn(*chosenCover, num);
    ShowChosenCover(true);
    engine::SetActiveIfAny(chooseCoverPanel, false);
}

void ZodadivoManager::SubmitUpload() {
    // Looked up afresh, since the raw video may have gone after it was picked; the player is then
    // told to choose one. The optional owns its own RawVideo, so its ID can still be read when the
    // removal below asks for it.
    const std::optional<RawVideo> rawVideo =
        chosenRawVideoID && editManager ? editManager->FindRawVideoByID(*chosenRawVideoID) : std::nullopt;
    if (!rawVideo) return PopInfo(kNoVideoText);
    if (!videoNameInput || videoNameInput->text().empty()) return PopInfo(kNoTitleText);
    if (chosenCoverSpriteNum == -1) return PopInfo(kNoCoverText);
    CreateNewVideo(*rawVideo);
    // Saved again once the raw video is gone: a kill between the two saves must not leave it to upload twice.
    editManager->RemoveRawVideoByID(rawVideo->rawVideoID);
    Save();
    // Comes last because CreateNewVideo reads the title and the cover from the fields this clears.
    ResetUploadPage();
}

// Relies on SubmitUpload's checks: the title input is used without a null test, and the cover
// number goes into the video as it is.
void ZodadivoManager::CreateNewVideo(const RawVideo& rawVideo) {
    const float growthScore = GrowthScore(rawVideo);
    engine::LogInfo("Grow Score:" + std::to_string(growthScore));
    // Takes the current videoID before the counter advances. Growing the vector may move its
    // elements, so pointers from FindVideoByID do not survive this line.
    videos.emplace_back(videoNameInput->text(), videoID, growthScore, chosenCoverSpriteNum);
    AdvanceCounter(videoID, "ZodadivoManager", "videoID");
    PopInfo(kUploadedText);
    Save();
}

// Multiplies all factors, so a game score of 0 gives 0 however good the edit. For example, edit
// score 50 gives quality 1.3; with game score 100 and no products that is 1.3 x 100 x 1.05 =
// 136.5. A matching cover raises it to about 143.3, and the final draw moves it by up to 2 percent
// either way. The result is fixed at upload and drives the video's later growth.
float ZodadivoManager::GrowthScore(const RawVideo& rawVideo) const {
    const float match = rawVideo.gameNum == chosenCoverSpriteNum ? kCoverMatch : 1.0f;
    const float quality = rawVideo.editScore / 100.0f * kEditWeight + 1.0f;
    const float score =
        quality * static_cast<float>(rawVideo.gameScore) * Boost(0) * Boost(1) * kEveryVideoBoost;
    return engine::Random::Range(0.98f, 1.02f) * (score * match);
}

void ZodadivoManager::ResetUploadPage() {
    chosenRawVideoID.reset();
    chosenCoverSpriteNum = -1;
    if (videoNameInput) videoNameInput->SetText("");
    ShowChosenCover(false);
    engine::SetActiveIfAny(videoChosenPanel, false);
    engine::SetActiveIfAny(uploadIcon, true);
}

void ZodadivoManager::ShowChosenCover(bool shown) {
    if (chosenCover) chosenCover->gameObject().SetActive(shown);
}

Video* ZodadivoManager::FindVideoByID(int id) {
    auto found =
        std::find_if(videos.begin(), videos.end(), [id](const Video& video) { return video.videoID == id; });
    return found == videos.end() ? nullptr : &*found;
}

void ZodadivoManager::EnterVideoPage(Video& video) {
    // Counted before the page is filled, so the shown figure includes this visit. Nothing is saved
    // here; the view reaches the disk with the next save.
    video.views = engine::SaturatingAdd(video.views, 1);
    ShowVideoPage();
    FillVideoPage(video);
    if (!videoPageCommentControl) return engine::LogInfo("not found");
    videoPageCommentControl->UpdateComment(video);
}

// Through the page group when it holds the page, so that no tab stays marked.
void ZodadivoManager::ShowVideoPage() {
    // These two switches suffice when there is no page group or the group does not hold the video
    // page.
    engine::SetActiveIfAny(managementPagePanel, false);
    engine::SetActiveIfAny(videoPagePanel, true);
    if (!sitePages) return;
    for (size_t i = 0; i < sitePages->pages.size(); ++i)
        if (videoPagePanel && sitePages->pages[i].page == videoPagePanel)
            sitePages->Show(static_cast<int>(i));
}

void ZodadivoManager::FillVideoPage(const Video& video) {
    engine::GameObject* content = VideoPageContent();
    if (!content) return;
    // CreateNewComment reads this name back to find the video, so it must stay a plain decimal ID.
    content->name = std::to_string(video.videoID);
    ShowChild(*content, {0}, video.name);
    ShowChild(*content, {1}, ConvertNum(video.views) + " 播放");
    if (auto* cover = engine::ChildComponent<engine::Image>(*content, 2)) {
        // Kept once, before the first cover overwrites it. One picture object serves all videos
        // and ShowOn leaves it alone for a bad index, so without the reset on the next line such a
        // video would show the previous video's cover.
        if (!authoredVideoCover_) authoredVideoCover_ = cover->sprite;
        cover->sprite = *authoredVideoCover_;
        if (videoCovers) videoCovers->ShowOn(*cover, video.gameSpriteNum);
    }
    ShowChild(*content, {3, 1}, ConvertNum(video.likes));
    ShowChild(*content, {4, 1}, ConvertNum(video.coins));
    ShowChild(*content, {5, 1}, ConvertNum(video.collections));
    ShowChild(*content, {8}, CommentCount(video));
}

engine::GameObject* ZodadivoManager::VideoPageContent() const {
    if (!videoPagePanel) {
        engine::LogError("ZodadivoManager: no video page in the scene");
        return nullptr;
    }
    return engine::ChildPathOrLog(*videoPagePanel, {1, 0, 0, 0, 0},
                                  "ZodadivoManager: the video page's content");
}

void ZodadivoManager::PopInfo(const std::string& info) {
    engine::SetActiveIfAny(infoPanel, true);
    Show(infoText, info);
    if (audioManager && audioManager->popInfoAudio) audioManager->popInfoAudio->Play();
}

void ZodadivoManager::CreateNewComment() {
    engine::GameObject* content = VideoPageContent();
    if (!content) return;
    const auto* input = engine::ChildComponent<engine::InputField>(*content, 9);
    if (!input || input->text().empty()) return PopInfo(kEmptyCommentText);
    const std::optional<int> id = engine::ParseNumber<int>(content->name);
    Video* video = id ? FindVideoByID(*id) : nullptr;
    if (!video) {
        engine::LogError("ZodadivoManager: the video page names no video (\"" + content->name +
                         "\"), the comment is dropped");
        return;
    }
    // Appended at the end, which keeps the comments oldest first. The list and the count are
    // refreshed afterwards so that both include it.
    video->comments.emplace_back(input->text(), upName);
    if (videoPageCommentControl) videoPageCommentControl->UpdateComment(*video);
    ShowChild(*content, {8}, CommentCount(*video));
}

void ZodadivoManager::NextDay() {
    engine::SetActiveIfAny(nextDayPanel, true);
    if (managementPagePanel) {
        if (engine::Transform* fourth = managementPagePanel->transform().GetChild(3))
            fourth->gameObject().SetActive(false);
    }
    // Copied before the videos grow and before tonight is recorded; taken later, the baseline
    // would be tonight itself and the changes would come out as zero.
    const ChannelDay before = history.days().empty() ? atLoad_ : history.days().back();
    days = engine::SaturatingAdd(days, 1);
    // Order matters, because each video adds its fans at once and the next one grows with them. If
    // the first video lifts 19990 fans to 20010, the second already grows with strength 2 instead
    // of 1.
    for (Video& video : videos) video.Grow();
    // Must follow the growth, which replaces each video's newIncome with tonight's amount, and
    // precede the save, so that the pay is part of it.
    const Totals totals = UpdateHomePageStats(true);
    AskFanPrizes();
    Save();
    const ChannelDay night{days, fansCount, totals.views, totals.income};
    history.RecordDay(night);
    ShowNightSummary(before, night);
}

// Written after the pay: the panel itself was shown before the videos grew.
void ZodadivoManager::ShowNightSummary(const ChannelDay& before, const ChannelDay& after) {
    // The sign is written separately from the absolute value: -34 becomes "-" and "34", and no
    // change shows as "+0".
    const auto gained = [](int64_t change) {
        return (change < 0 ? "-" : "+") + GroupThousands(std::abs(change));
    };
    // Income is the night's pay itself, while fans and views are differences from the baseline.
    // Views gained by opening video pages during the day therefore count here too.
    Show(nightSummaryText, "收入 " + gained(after.income) + "    粉丝 " +
                               gained(static_cast<int64_t>(after.fans) - before.fans) + "    播放 " +
                               gained(after.views - before.views));
}

ZodadivoManager::Totals ZodadivoManager::ChannelTotals() const {
    Totals totals;
    for (const Video& video : videos) {
        totals.views += video.views;
        totals.comments += static_cast<int64_t>(video.comments.size());
        totals.likes += video.likes;
        totals.coins += video.coins;
        totals.collections += video.collections;
        totals.income += video.newIncome;
    }
    return totals;
}

ZodadivoManager::Totals ZodadivoManager::UpdateHomePageStats(bool pay) {
    Show(dayCounterText, "成为up主的第" + std::to_string(days) + "天");
    const Totals totals = ChannelTotals();
    if (pay) {
        // The sum is 64-bit but money changes by an int, so a total of 3000000000 pays 2147483647.
        PlayerStatus::MoneyChange(engine::SaturateToInt(totals.income));
        incomeSoFar = engine::SaturatingAdd(incomeSoFar, totals.income);
    }
    // Same order and length as homeFigureTexts, whose size bounds the loop; a new figure needs a
    // place in both.
    const int64_t figures[] = {fansCount,    totals.views, totals.comments,
                               totals.likes, totals.coins, totals.collections};
    for (size_t i = 0; i < homeFigureTexts.size(); ++i) Show(homeFigureTexts[i], GroupThousands(figures[i]));
    Show(dayIncomeText, GroupThousands(totals.income));
    Show(incomeSoFarText, GroupThousands(incomeSoFar));
    return totals;
}

// Sets no flag itself, so a prize is asked for again each night until its unlocked entry turns
// true. Both can be asked for on the same night if the fans pass both limits.
void ZodadivoManager::AskFanPrizes() {
    const auto unlocked = [](size_t prize) {
        return prize < PlayerStatus::prizesUnlocked.size() && PlayerStatus::prizesUnlocked[prize];
    };
    if (fansCount >= kFirstPrizeFans && !unlocked(0)) {
        engine::LogInfo("exceed");
        SendPrize(18, "10万粉丝奖牌");
    }
    if (fansCount >= kSecondPrizeFans && !unlocked(1)) SendPrize(19, "100万粉丝奖牌");
}

void ZodadivoManager::SendPrize(int packageId, const char* name) {
    if (packageManager)
        packageManager->GeneratePackage(Package(packageId, name));
    else
        engine::LogError("ZodadivoManager: no parcel manager, prize parcel " + std::to_string(packageId) +
                         " waits");
}

void ZodadivoManager::SetName(const std::string& name) {
    upName = name;
    UpdateNameTexts();
    Save();
}

void ZodadivoManager::UpdateNameTexts() {
    for (const engine::Ref<engine::Text>& label : nameTexts) Show(label, upName);
}

void ZodadivoManager::LoadData(GameData& data) {
    // Taken out of the record, not copied: a long-played channel's videos are tens of megabytes. SaveData
    // puts them back before every save.
    videos = std::move(data.videos);
    upName = data.upName;
    days = data.days;
    fansCount = data.fansCount;
    incomeSoFar = data.incomeSoFar;
    // Uses the member list, since the record's own list has just been moved from.
    videoID = CounterAbove(data.videoID, videos, &Video::videoID, "ZodadivoManager", "videoID", "video");
    const std::string historyPath =
        dataPersistenceManager ? dataPersistenceManager->CompanionFile(ChannelHistory::kFileSuffix) : "";
    history.Load(historyPath, days);
    UpdateNameTexts();
    if (upName == kNoName) engine::SetActiveIfAny(enterNamePanel, true);
    // Refreshes the page without paying: the loaded videos still hold the last day's income, which
    // would otherwise be paid again at each load. Days, fans and videos must be in place by now.
    atLoad_ = {days, fansCount, UpdateHomePageStats(false).views, 0};
}

void ZodadivoManager::SaveData(GameData& data) {
    // Copied, not moved, because the channel goes on using its videos after the save.
    data.videos = videos;
    data.upName = upName;
    data.days = days;
    data.fansCount = fansCount;
    data.incomeSoFar = incomeSoFar;
    data.videoID = videoID;
}

void ZodadivoManager::Save() {
    if (dataPersistenceManager)
        dataPersistenceManager->SaveGame();
    else
        engine::LogError("ZodadivoManager: no DataPersistenceManager in the scene, the channel is not saved");
}
