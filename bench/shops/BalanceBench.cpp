// What the first days' income buys, in the real game scene, headless: from a fresh save the player buys
// the car race with the 10 starting money on day 0 and uploads every day, through the site's real upload
// and the real day change (ZodadivoManager::NextDay, seeded). Twelve scripts: a race score of 14, 30 or 60,
// a full edit, the matching cover or another, one or three uploads a day. For each script and each product
// the table gives the first day the money reaches the product's price when nothing else is bought (">60"
// when not within 60 days); then, day by day, the hunger left on the starting 100 and with the seven
// outdoor pieces eaten as needed, at 7.5 hunger a day (a day of at least 92 s on the makeshift bed).
//
//   shops_balance_bench [--days=N] [--seed=N]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameConsoles.h"
#include "editor/EditManager.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/console/Console.h"
#include "platform/storage/Storage.h"
#include "player/FoodControl.h"
#include "player/OutDoorFoodControl.h"
#include "player/PlayerStatus.h"
#include "scene/GameScene.h"
#include "shops/ProductCatalogue.h"
#include "videosite/ZodadivoManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRaceGameNumber = 3;
constexpr int kRacePrice = 10;
constexpr float kHungerPerDay = 7.5f;

struct Script {
    int score;
    bool matchingCover;
    int uploadsPerDay;
};

// The seven pieces' worth, as the yard authors them.
int OutdoorHunger(const engine::Scene& scene) {
    int hunger = 0;
    if (const auto* outdoor = scene.FindObjectOfType<OutDoorFoodControl>())
        for (const engine::Ref<engine::GameObject>& piece : outdoor->foodOutside)
            if (const auto* food = piece ? piece->GetComponent<FoodControl>() : nullptr)
                hunger += food->recoverHungerAmount;
    return hunger;
}

// Money after each day change (index = the day counter after it).
std::vector<int> MoneyByDay(const Script& script, int days, uint64_t seed, const std::string& folder,
                            int& outdoorHunger) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Storage::SetPersistentDataPath(folder);
    engine::Random::Seed(seed);
    engine::Application app;
    app.RegisterScene(kGameSceneIndex, [](engine::Scene& scene) {
        BuildGameScene(scene, {"balance.save", false});
    });
    app.LoadScene(kGameSceneIndex);
    std::unique_ptr<engine::Console> console = MakeGameConsole(app, kFrame);
    console->RunFrames(1);
    auto* site = app.scene().FindObjectOfType<ZodadivoManager>();
    auto* editor = app.scene().FindObjectOfType<EditManager>();
    outdoorHunger = OutdoorHunger(app.scene());
    PlayerStatus::MoneyChange(-kRacePrice);
    std::vector<int> money{PlayerStatus::money};
    for (int day = 1; day <= days; ++day) {
        for (int upload = 0; upload < script.uploadsPerDay; ++upload) {
            const int id = editor->rawVideoID++;
            editor->rawVideos.emplace_back(id, kRaceGameNumber, script.score, 100.0f);
            site->ChooseRawVideo(id);
            site->videoNameInput->SetText("视频");
            site->ChooseCoverSpriteNum(script.matchingCover ? kRaceGameNumber : 0);
            site->SubmitUpload();
        }
        site->NextDay();
        money.push_back(PlayerStatus::money);
    }
    return money;
}

std::string FirstDayAt(const std::vector<int>& money, int price) {
    for (size_t day = 0; day < money.size(); ++day)
        if (money[day] >= price) return std::to_string(day);
    std::string never = ">";
    never += std::to_string(money.size() - 1);
    return never;
}

}  // namespace

int main(int argc, char** argv) {
    int days = 60;
    uint64_t seed = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--days=", 0) == 0) days = std::atoi(arg.c_str() + 7);
        if (arg.rfind("--seed=", 0) == 0) seed = std::strtoull(arg.c_str() + 7, nullptr, 10);
    }
    engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);
    const std::vector<Product> products =
        catalogue::ReadCatalogue(engine::Resources::LoadAll(catalogue::kResourcePath));
    const std::string folder = (std::filesystem::temp_directory_path() / "upnest_balance").string();

    const std::vector<Script> scripts{{14, true, 1}, {14, false, 1}, {30, true, 1}, {30, false, 1},
                                      {60, true, 1}, {60, false, 1}, {14, true, 3}, {14, false, 3},
                                      {30, true, 3}, {30, false, 3}, {60, true, 3}, {60, false, 3}};
    std::vector<std::vector<int>> money;
    int outdoorHunger = 0;
    for (const Script& script : scripts)
        money.push_back(MoneyByDay(script, days, seed, folder, outdoorHunger));
    std::filesystem::remove_all(folder);

    std::printf("First day the money reaches the price (seed %llu; race bought on day 0; full edit):\n\n",
                static_cast<unsigned long long>(seed));
    std::printf("| product | price |");
    for (const Script& s : scripts)
        std::printf(" %d%s×%d |", s.score, s.matchingCover ? "c" : "", s.uploadsPerDay);
    std::printf("\n|---|---|");
    for (size_t i = 0; i < scripts.size(); ++i) std::printf("---|");
    std::printf("\n| first income | |");
    for (const std::vector<int>& m : money) std::printf(" %s |", FirstDayAt(m, 1).c_str());
    std::printf("\n");
    for (const Product& product : products) {
        std::printf("| %d %s | %d |", product.productID, product.productName.c_str(), product.price);
        for (const std::vector<int>& m : money) std::printf(" %s |", FirstDayAt(m, product.price).c_str());
        std::printf("\n");
    }
    std::printf("\n(c: the cover matches the game; ×n: uploads a day)\n\n");
    std::printf(
        "Hunger at 7.5 a day: left on the starting 100, and left on it and the outdoor food (%d in all)\n"
        "together, the pieces eaten as the meter makes room:\n\n",
        outdoorHunger);
    std::printf("| day | starting 100 | with the outdoor food |\n|---|---|---|\n");
    for (int day = 0; day <= days; day += 2) {
        const float spent = kHungerPerDay * static_cast<float>(day);
        std::printf("| %d | %.1f | %.1f |\n", day, std::max(0.0f, 100.0f - spent),
                    std::max(0.0f, 100.0f + static_cast<float>(outdoorHunger) - spent));
    }
    return 0;
}
