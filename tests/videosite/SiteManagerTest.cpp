// The site's manager in a small scene of the real managers with a real save on disk: the upload and its
// refusals, the growth score, the day change with income and fan prizes, comments, page views and the
// home page's 64-bit sums.
#include <gtest/gtest.h>

#include <climits>

#include "core/control/AudioManager.h"
#include "core/save/GameDataJson.h"
#include "editor/EditManager.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/ui/PageGroup.h"
#include "player/PlayerStatus.h"
#include "scene/SitePages.h"
#include "scene/Palette.h"
#include "scene/UiFactory.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SmallScene.h"
#include "tests/videosite/GrowthScript.h"
#include "videosite/ParcelSender.h"
#include "videosite/ZodadivoManager.h"

namespace {

// Puts the site's manager, the edit manager and a recorder of parcels on one object of a small
// scene, then calls the manager directly for uploads, day changes, comments and page views.
// Results are read from the labels, the static channel figures and the save on disk. Where a
// figure is worked out exactly, a scripted random source replaces the real one for that call. The
// recorder only notes the package IDs it is asked for and opens no prize, which lets the prize
// test see the same request return the next day.
class RecordingParcels : public engine::ComponentOf<RecordingParcels>, public ParcelSender {
public:
    // IDs in the order asked, with repeats kept, as the prize test compares the whole sequence.
    std::vector<int> asked;
    void GeneratePackage(const Package& package) override { asked.push_back(package.packageId); }
};

class SiteManagerTest : public GameFixture {
protected:
    // Money, purchases and prizes are static and outlive a test, so they are set before the scene
    // starts. Relaunch does not come through here, so a second run within one test does not get
    // these starting values again.
    void SetUp() override {
        PlayerStatus::money = 10;
        PlayerStatus::productsBought.assign(PlayerStatus::kProductCount, false);
        PlayerStatus::prizesUnlocked.assign(PlayerStatus::kPrizeCount, false);
        LaunchSite();
    }
    // Both pointers belong to the current run and are replaced at each launch; the tests use them
    // without further checks.
    void LaunchSite() {
        LaunchScene([](engine::Scene& scene) { BuildSite(scene); });
        site = Find<ZodadivoManager>();
        edit = Find<EditManager>();
        ASSERT_TRUE(site && edit);
    }
    void Relaunch() {
        Quit();
        LaunchSite();
    }
    // Wires the controls and labels that the tests read or fill. The video page comes from the
    // game's own builder, so PageChild walks the real layout. Of the home figures only index 1,
    // the views, is given a label.
    static void BuildSite(engine::Scene& scene) {
        const SmallScene parts = BuildSmallScene(scene);
        engine::GameObject& holder = ui::MakeRect(*parts.hud, "Site", {});
        holder.AddComponent<EditManager>();
        holder.AddComponent<RecordingParcels>();
        auto& site = holder.AddComponent<ZodadivoManager>();
        site.videoNameInput = &ui::MakeRect(holder, "Title", {}).AddComponent<engine::InputField>();
        site.infoText = &ui::MakeLabel(holder, "Info", "", {}, 20, palette::kWhite);
        engine::GameObject& pages = ui::MakeRect(holder, "Pages", {});
        pages.AddComponent<engine::PageGroup>();
        desktop::BuildSiteVideoPage(pages, site);
        site.homeFigureTexts[1] = &ui::MakeLabel(holder, "Views", "", {}, 20, palette::kWhite);
        site.dayIncomeText = &ui::MakeLabel(holder, "DayIncome", "", {}, 20, palette::kWhite);
        site.incomeSoFarText = &ui::MakeLabel(holder, "IncomeSoFar", "", {}, 20, palette::kWhite);
    }
    // A raw video of that game number, score and edit score, as Lr makes one.
    int AddRawVideo(int gameNum, int gameScore, float editScore) {
        edit->rawVideos.emplace_back(edit->rawVideoID, gameNum, gameScore, editScore);
        // Hands back the ID just used and moves the counter on, so each raw video gets its own ID
        // even after others were removed.
        return edit->rawVideoID++;
    }
    void Title(const std::string& title) { site->videoNameInput->SetText(title); }
    std::string Message() const { return site->infoText->text; }
    // Parses the file on disk and not the state in memory, so it shows what a new start would
    // find.
    GameData SavedRecord() const { return GameDataFromJson(ReadSave()).value(); }
    // Returned by reference, so that a test can also clear the list between its rows.
    std::vector<int>& Prizes() const { return Find<RecordingParcels>()->asked; }
    // Child `index` of the video page's content object.
    engine::GameObject& PageChild(int index) const {
        // The numbers are child positions at each level below the page panel. They follow the
        // order in which the page is built, as do the positions 8 for the comment count and 9 for
        // the input, so a child inserted before them shifts them all.
        return *engine::ChildPathOrLog(*site->videoPagePanel, {1, 0, 0, 0, 0, index}, "test");
    }
    engine::InputField& CommentInput() const { return *PageChild(9).GetComponent<engine::InputField>(); }
    std::string CommentCount() const { return PageChild(8).GetComponent<engine::Text>()->text; }

    ZodadivoManager* site = nullptr;
    EditManager* edit = nullptr;
};

// The video is checked first, then the title, then the cover, and only the first thing missing is
// named. In the second row title and cover are both given, yet the message is about the video.
TEST_F(SiteManagerTest, RefusalsComeInOrderAndChangeNothing) {
    const struct {
        bool chosen;
        const char* title;
        int cover;
        const char* message;
    } cases[] = {
        {false, "", -1, ZodadivoManager::kNoVideoText},
        {false, "标题", 2, ZodadivoManager::kNoVideoText},
        {true, "", -1, ZodadivoManager::kNoTitleText},
        {true, "标题", -1, ZodadivoManager::kNoCoverText},
    };
    const int raw = AddRawVideo(2, 100, 50.0f);
    for (const auto& c : cases) {
        // Clears both choices, so that a row does not inherit what the row before it chose.
        site->chosenRawVideoID.reset();
        site->chosenCoverSpriteNum = -1;
        if (c.chosen) site->ChooseRawVideo(raw);
        if (c.cover >= 0) site->ChooseCoverSpriteNum(c.cover);
        Title(c.title);
        site->SubmitUpload();
        EXPECT_EQ(Message(), c.message) << c.chosen << " " << c.title << " " << c.cover;
        EXPECT_TRUE(site->videos.empty());
        EXPECT_EQ(edit->rawVideos.size(), 1u);
    }
}

// The edit score 50 gives 0.5 x 0.6 + 1 = 1.3, the game score 200 makes it 260, and the scripted
// draw 1.02 makes it 265.2. With cover 2, which matches game 2, the score is 265.2 x 1.05 x 1.05 =
// 292.38; with cover 3 one factor falls away and leaves 278.46. Each of the two products bought
// multiplies by 1.1.
TEST_F(SiteManagerTest, UploadFixesTheGrowthScoreAndTheSaveOnDiskNoLongerHoldsTheRawVideo) {
    const struct {
        bool product0, product1;
        int cover;
        float factors;  // everything after (es / 100 x 0.6 + 1) x gs
    } cases[] = {
        {false, false, 2, 1.05f * 1.05f},
        {false, false, 3, 1.05f},
        {true, false, 2, 1.1f * 1.05f * 1.05f},
        {false, true, 3, 1.1f * 1.05f},
        {true, true, 2, 1.1f * 1.1f * 1.05f * 1.05f},
    };
    int id = 0;
    for (const auto& c : cases) {
        PlayerStatus::productsBought[0] = c.product0;
        PlayerStatus::productsBought[1] = c.product1;
        site->ChooseRawVideo(AddRawVideo(2, 200, 50.0f));
        site->ChooseCoverSpriteNum(c.cover);
        Title("   ");  // blanks are a title
        ReplayRandom draws;
        // The only draw in the script: a further one, or one with other bounds, fails inside
        // ReplayRandom.
        draws.Float(0.98f, 1.02f, 1.02f);
        {
            engine::Random::ScopedSource scoped(draws);
            site->SubmitUpload();
        }
        ASSERT_EQ(site->videos.size(), static_cast<size_t>(id + 1)) << Message();
        const Video& video = site->videos.back();
        EXPECT_EQ(video.videoID, id);
        EXPECT_EQ(video.name, "   ");
        EXPECT_EQ(video.gameSpriteNum, c.cover);
        EXPECT_NEAR(video.growthScore, 1.02f * 1.3f * 200.0f * c.factors, 1e-3f);
        EXPECT_EQ(Message(), ZodadivoManager::kUploadedText);
        EXPECT_FALSE(site->chosenRawVideoID);
        EXPECT_EQ(site->chosenCoverSpriteNum, -1);
        EXPECT_EQ(site->videoNameInput->text(), "");
        const GameData saved = SavedRecord();
        EXPECT_TRUE(saved.rawVideos.empty()) << "the raw video would be uploaded again after a kill";
        EXPECT_EQ(saved.videos.size(), site->videos.size());
        // The saved counter must be one past the ID just given out; the increment also readies id
        // for the next row, as the videos pile up over the rows.
        EXPECT_EQ(saved.videoID, ++id);
    }
}

TEST_F(SiteManagerTest, TheChoiceIsAnIdLookedUpAtUpload) {
    site->ChooseRawVideo(7);
    EXPECT_FALSE(site->chosenRawVideoID) << "an unknown ID is ignored";
    const int raw = AddRawVideo(0, 50, 0.0f);
    site->ChooseRawVideo(raw);
    // An ID still finds its video after the list has grown, wherever the entries are then stored.
    for (int more = 0; more < 20; ++more) AddRawVideo(1, 10, 0.0f);  // the list grows under the choice
    site->ChooseCoverSpriteNum(0);
    Title("a");
    site->SubmitUpload();
    ASSERT_EQ(site->videos.size(), 1u);
    // Edit score 0 leaves the factor 1 and cover 0 matches game 0, so the score is about 55.13.
    // The real draw may shift that by 2 %, about 1.1, which the tolerance of 1.5 covers.
    EXPECT_NEAR(site->videos[0].growthScore, 50.0f * 1.05f * 1.05f, 50.0f * 0.03f);

    const int gone = AddRawVideo(0, 50, 0.0f);
    site->ChooseRawVideo(gone);
    // Removed after it was chosen, so the lookup at upload finds nothing and the answer is the
    // same as for no choice.
    edit->RemoveRawVideoByID(gone);
    site->ChooseCoverSpriteNum(0);
    Title("b");
    site->SubmitUpload();
    EXPECT_EQ(Message(), ZodadivoManager::kNoVideoText);
    EXPECT_EQ(site->videos.size(), 1u);
}

TEST_F(SiteManagerTest, CoversOutsideTheFiveAreIgnored) {
    for (int cover : {-1, 5, 99}) {
        site->ChooseCoverSpriteNum(cover);
        EXPECT_EQ(site->chosenCoverSpriteNum, -1) << cover;
    }
    site->ChooseCoverSpriteNum(4);
    EXPECT_EQ(site->chosenCoverSpriteNum, 4);
}

TEST_F(SiteManagerTest, DayChangePaysTheSummedIncomeAndLoadingPaysNothing) {
    // The seed makes the run repeatable, but no exact income is expected: the test only asks that
    // money, total, label and save all agree with the income summed over the videos.
    engine::Random::Seed(7);
    ZodadivoManager::fansCount = 20000;
    for (int i = 0; i < 3; ++i) site->videos.emplace_back("v", i, 300.0f + 100.0f * i, i);
    site->videos[2].views = 3000;  // above the bonus line: at least 1 a day
    const int before = PlayerStatus::money;
    site->NextDay();
    const int64_t income = site->ChannelTotals().income;
    EXPECT_GT(income, 0);
    EXPECT_EQ(PlayerStatus::money, before + income);
    EXPECT_EQ(ZodadivoManager::incomeSoFar, income);
    EXPECT_EQ(site->dayIncomeText->text, std::to_string(income));
    EXPECT_EQ(ZodadivoManager::days, 1);
    const GameData saved = SavedRecord();
    EXPECT_EQ(saved.days, 1);
    EXPECT_EQ(saved.incomeSoFar, income);

    // Taken after the payment, so a load that paid the day's income a second time would show up as
    // a difference.
    const int money = PlayerStatus::money;
    Relaunch();
    EXPECT_EQ(PlayerStatus::money, money);
    EXPECT_EQ(ZodadivoManager::incomeSoFar, income);
    EXPECT_EQ(site->videos.size(), 3u);
    EXPECT_EQ(site->incomeSoFarText->text, std::to_string(income));
}

// Three videos worked by hand (fans 1, then 251): 1,200 views and none added pay 0; 2,000 added views pay
// trunc(0.999 x trunc(2.5)) + 1 = 2; 4,000 pay trunc(0.998 x 5) + 1 = 5. The two crowded ones draw no comments.
TEST_F(SiteManagerTest, TheDayChangePaysTheIncomesOfAllVideosSummed) {
    ZodadivoManager::fansCount = 1;
    ZodadivoManager::incomeSoFar = 0;
    site->videos.emplace_back("v0", 0, 1.0f, 0);
    site->videos.back().views = 1200;
    for (float score : {2000.0f, 4000.0f}) {
        site->videos.emplace_back("v", static_cast<int>(site->videos.size()), score, 0);
        // With 200 comments a video counts as crowded and takes one more draw, scripted as 0, so
        // it gets no new comments.
        site->videos.back().comments.assign(200, Comment("旧评论", "我"));
    }
    ReplayRandom draws;
    // The script follows the order of the videos, and only the first one is not crowded. The fans
    // won by one video count for the next: 2,000 views x 0.125 adds 250, so the third starts from
    // 251.
    ScriptDay(draws, {}, false, 0);
    ScriptDay(draws, {}, true, 0);
    ScriptDay(draws, {}, true, 0);
    const int before = PlayerStatus::money;
    {
        engine::Random::ScopedSource scoped(draws);
        site->NextDay();
    }
    // ReplayRandom reports a draw that is not in the script but not one left over, so an unused
    // rest has to be checked here.
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(site->videos[0].newIncome, 0);
    EXPECT_EQ(site->videos[1].newIncome, 2);
    EXPECT_EQ(site->videos[2].newIncome, 5);
    EXPECT_EQ(PlayerStatus::money, before + 7);
    EXPECT_EQ(ZodadivoManager::incomeSoFar, 7);
    EXPECT_EQ(site->dayIncomeText->text, "7");
    EXPECT_EQ(site->incomeSoFarText->text, "7");
}

// The total starts one below the limit, so a day's income of 2 or more would overflow an int. The
// high score makes the income large enough to need the clamp.
TEST_F(SiteManagerTest, IncomeSoFarSaturates) {
    ZodadivoManager::incomeSoFar = INT_MAX - 1;
    site->videos.emplace_back("v", 0, 1.0e6f, 0);
    site->videos[0].views = 5000;
    ZodadivoManager::fansCount = 1000;
    site->NextDay();
    EXPECT_EQ(ZodadivoManager::incomeSoFar, INT_MAX);
}

// The first prize, package 18, is due somewhere above 99,999 fans and at 150,000; the second,
// package 19, is not due until later. Opening the first stops only its own request, so the last
// row still asks for 19 on both days.
TEST_F(SiteManagerTest, FanPrizesAreAskedAtEveryDayChangeUntilOpened) {
    const struct {
        int fans;
        bool firstOpened;
        std::vector<int> asked;  // over two day changes
    } cases[] = {
        {99999, false, {}},
        {150000, false, {18, 18}},
        {150000, true, {}},
        {1500000, false, {18, 19, 18, 19}},
        {1500000, true, {19, 19}},
    };
    for (const auto& c : cases) {
        Prizes().clear();
        // Without videos there is no growth, so the fans stay at the row's figure for both day
        // changes.
        site->videos.clear();
        PlayerStatus::prizesUnlocked = {c.firstOpened, false};
        ZodadivoManager::fansCount = c.fans;
        site->NextDay();
        site->NextDay();
        EXPECT_EQ(Prizes(), c.asked) << c.fans << " " << c.firstOpened;
    }
}

TEST_F(SiteManagerTest, CommentsGoToTheShownVideoAsTheUploaders) {
    site->upName = "我的频道";
    // The ID 4 differs from the list position 0, so the two cannot be mixed up unnoticed.
    site->videos.emplace_back("v", 4, 1.0f, 0);
    site->EnterVideoPage(site->videos[0]);
    CommentInput().SetText("");
    site->CreateNewComment();
    EXPECT_EQ(Message(), ZodadivoManager::kEmptyCommentText);
    EXPECT_TRUE(site->videos[0].comments.empty());

    CommentInput().SetText("第一条");
    site->CreateNewComment();
    ASSERT_EQ(site->videos[0].comments.size(), 1u);
    const Comment& mine = site->videos[0].comments.back();
    EXPECT_EQ(mine.name, "我的频道");
    EXPECT_EQ(mine.level, 6);
    EXPECT_TRUE(mine.isUp);
    EXPECT_EQ(CommentCount(), "1 评论");
    EXPECT_EQ(CommentInput().text(), "第一条");

    site->videos.clear();  // the shown video is gone
    // The input still holds the text of the last comment, so it is the missing video and not an
    // empty text that stops this one.
    site->CreateNewComment();
    EXPECT_TRUE(site->videos.empty());
}

// Opening the same video again counts again, with no check on whether it is already shown.
TEST_F(SiteManagerTest, EveryOpeningOfAPageIsAView) {
    site->videos.emplace_back("v", 0, 1.0f, 0);
    for (int i = 0; i < 3; ++i) site->EnterVideoPage(site->videos[0]);
    EXPECT_EQ(site->videos[0].views, 3);
}

TEST_F(SiteManagerTest, HomePageSumsPastTheIntRange) {
    for (int i = 0; i < 2; ++i) {
        site->videos.emplace_back("v", i, 1.0f, 0);
        site->videos.back().views = INT_MAX;
    }
    EXPECT_EQ(site->ChannelTotals().views, int64_t{INT_MAX} * 2);
    GameData record;
    // Saving to a record and loading it back refreshes the home labels without a day change, which
    // would let the views grow.
    site->SaveData(record);
    site->LoadData(record);
    EXPECT_EQ(site->homeFigureTexts[1]->text, "4,294,967,294");
}

}  // namespace
