#pragma once
// The video site's manager and owner of the channel: the uploader name, the uploaded videos, fans, days and
// income so far. It runs the upload, the day change with its income and fan prizes, the player's comments
// and the home page. It takes part in saving, so it sits on an object active at start-up, not in the hidden
// site window. The three statics outlive a scene reload and are replaced at every load.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/IDataPersistence.h"
#include "core/save/Video.h"
#include "editor/RawVideoChooser.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PageGroup.h"
#include "platform/ui/Text.h"
#include "player/DayChange.h"
#include "videosite/ChannelHistory.h"

class AudioManager;
class DataPersistenceManager;
class EditManager;
class ParcelSender;
class VideoCovers;
class VideoPageCommentControl;

class ZodadivoManager : public engine::ComponentOf<ZodadivoManager>,
                        public IDataPersistence,
                        public RawVideoChooser,
                        public DayChange {
public:
    static constexpr const char* kNoName = "nullName";
    static constexpr int kCoverCount = 5;
    static constexpr int kFirstPrizeFans = 100000;
    static constexpr int kSecondPrizeFans = 1000000;
    static constexpr const char* kNoVideoText = "请先选择要上传的视频！";
    static constexpr const char* kNoTitleText = "请先输入视频标题";
    static constexpr const char* kNoCoverText = "请先选择封面";
    static constexpr const char* kUploadedText = "上传视频成功！视频数据将隔天更新！";
    static constexpr const char* kEmptyCommentText = "评论不能为空！";

    static int fansCount;
    static int days;
    static int incomeSoFar;

    std::string upName = kNoName;
    std::vector<Video> videos;  // oldest first
    int videoID = 0;            // the next uploaded video's ID; only grows
    // The raw video picked for upload, held by ID: the list of raw videos changes under it.
    std::optional<int> chosenRawVideoID;
    int chosenCoverSpriteNum = -1;  // 0..4, -1 for none
    ChannelHistory history;         // one entry per day change, read again at every load

    // Scene values (the site window's; any may be missing).
    std::vector<engine::Ref<engine::Text>> nameTexts;
    engine::Ref<engine::InputField> videoNameInput;
    engine::Ref<engine::GameObject> videoChosenPanel;
    engine::Ref<engine::Text> videoChosenNameText;
    engine::Ref<engine::GameObject> uploadIcon;
    engine::Ref<engine::GameObject> chooseVideoPanel;
    engine::Ref<engine::Image> chosenCover;  // shows the chosen cover; its object only while one is chosen
    engine::Ref<engine::GameObject> chooseCoverPanel;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Text> infoText;
    // The video page. Its content object, child 1 → 0 → 0 → 0 → 0, carries the shown video's ID as its name
    // and holds: 0 the title, 1 the views, 2 the cover picture, 3 → 1 the likes, 4 → 1 the coins, 5 → 1 the
    // collections, 8 the comment count, 9 the comment input (6 and 7 are the page's own).
    engine::Ref<engine::GameObject> videoPagePanel;
    engine::Ref<engine::GameObject> managementPagePanel;
    engine::Ref<VideoPageCommentControl> videoPageCommentControl;
    engine::Ref<engine::Text> dayCounterText;
    std::array<engine::Ref<engine::Text>, 6>
        homeFigureTexts;  // fans, views, comments, likes, coins, collections
    engine::Ref<engine::Text> dayIncomeText;
    engine::Ref<engine::Text> incomeSoFarText;
    engine::Ref<engine::GameObject> nextDayPanel;
    // On the next-day panel: the income the night paid, and the fans and views it brought.
    engine::Ref<engine::Text> nightSummaryText;
    engine::Ref<engine::GameObject> enterNamePanel;
    engine::Ref<engine::PageGroup> sitePages;  // the site's pages, one shown at a time

    // Found at set-up.
    EditManager* editManager = nullptr;
    AudioManager* audioManager = nullptr;
    DataPersistenceManager* dataPersistenceManager = nullptr;
    VideoCovers* videoCovers = nullptr;
    ParcelSender* packageManager = nullptr;  // none until the parcels are built: prizes are then only logged

    // An ID that no raw video has is logged and ignored.
    void ChooseRawVideo(int rawVideoID) override;
    // A cover outside 0..4 is logged and ignored.
    void ChooseCoverSpriteNum(int num);
    // Refuses without a raw video, then without a title (only the empty one), then without a cover; else
    // makes the video, removes the raw video, saves again and resets the page.
    void SubmitUpload();
    // The first video with this ID, or nullptr. Valid until `videos` changes.
    Video* FindVideoByID(int id);
    // Counts a view and shows the video on its page, comments newest first.
    void EnterVideoPage(Video& video);
    void PopInfo(const std::string& info);
    // The player's comment on the video the page names; the empty text is refused, a page that names no
    // video (never opened, a gone video) does nothing but log.
    void CreateNewComment();
    // One day for the channel: every video grows oldest first, the summed income is paid, the fan prizes
    // asked for, the game saved, the day recorded in the history.
    void NextDay() override;
    void SetName(const std::string& name);
    void UpdateNameTexts();

    // Sums over every video, in 64 bits: a long game passes the int range.
    struct Totals {
        int64_t views = 0;
        int64_t comments = 0;
        int64_t likes = 0;
        int64_t coins = 0;
        int64_t collections = 0;
        int64_t income = 0;  // the last day's
    };
    Totals ChannelTotals() const;

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Awake() override;

private:
    ChannelDay atLoad_;  // the figures the save was loaded with: the first night's baseline
    void CreateNewVideo(const RawVideo& rawVideo);
    float GrowthScore(const RawVideo& rawVideo) const;
    void ResetUploadPage();
    void ShowChosenCover(bool shown);
    void ShowVideoPage();
    void FillVideoPage(const Video& video);
    // The video page's content object, or nullptr (logged).
    engine::GameObject* VideoPageContent() const;
    // Refreshes the home page; `pay` (the day change) also pays the day's income. Returns the sums shown.
    Totals UpdateHomePageStats(bool pay);
    void AskFanPrizes();
    void ShowNightSummary(const ChannelDay& before, const ChannelDay& after);
    void SendPrize(int packageId, const char* name);
    void Save();

    std::optional<std::string> authoredVideoCover_;  // the page's own picture, for covers that do not exist
};
