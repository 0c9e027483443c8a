/*
 * Builds a large save record from one generator with a fixed seed, and takes two size flags off a
 * command line. MakeLongPlayedRecord passes the same generator by reference to every helper, so
 * each draw depends on all the draws before it: adding, removing or moving one changes the rest of
 * the record.
 */
#include "bench/save/LongPlayedRecord.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/base/Random.h"

namespace {

// Common characters of short viewer comments; each is three UTF-8 bytes.
constexpr std::string_view kCharacters =
    "的一是不了人我在有他这中大来上个国到说们为子和你地出道也时年得就那要下以生会自着去之过家学对可她里后小么心"
    "多天而能好都然没日于起还发成事只作当想看文无开手十用主行方又如前所本见经头面公同三已老从动两长知民样现分将外"
    "但身些与高意进把法此实回二理美点月明其种声全工己话儿者向情部正名定女问力机给等几很业最间新什打便位因重被走电";

// Picks whole characters by index and copies their three bytes, so index 4 gives bytes 12 to 14. A
// character of another byte length in kCharacters would shift every later one and cut the text
// mid-character.
std::string ChineseText(engine::SeededRandom& random, int characters) {
    std::string text;
    text.reserve(static_cast<size_t>(characters) * 3);
    const int count = static_cast<int>(kCharacters.size() / 3);
    for (int i = 0; i < characters; ++i) text += kCharacters.substr(static_cast<size_t>(random.Range(0, count)) * 3, 3);
    return text;
}

Video MakeVideo(engine::SeededRandom& random, int id, int comments) {
    Video video(ChineseText(random, random.Range(4, 16)), id, random.Range(0.5f, 30.0f), random.Range(0, 5));
    video.views = random.Range(0, 2000000000);
    video.likes = random.Range(0, 100000000);
    video.coins = random.Range(0, 10000000);
    video.collections = random.Range(0, 10000000);
    video.newIncome = random.Range(0, 100000);
    video.comments.reserve(static_cast<size_t>(comments));
    for (int c = 0; c < comments; ++c) {
        video.comments.emplace_back(ChineseText(random, random.Range(12, 19)),
                                    "Zu用户" + std::to_string(random.Range(1, 9999)), random.Range(1, 7));
    }
    return video;
}

}  // namespace

GameData MakeLongPlayedRecord(int videos, int commentsPerVideo) {
    engine::SeededRandom random(20240611);
    GameData data;
    data.money = 123456789;
    data.upName = "长期玩家";
    data.days = 3650;
    data.fansCount = 2000000000;
    data.incomeSoFar = 2147483647;
    data.productsBought.assign(18, true);
    for (int i = 0; i < videos; ++i) data.videos.push_back(MakeVideo(random, i, commentsPerVideo));
    for (int i = 0; i < 5; ++i) data.packages.emplace_back(i, ChineseText(random, 4));
    for (int i = 0; i < 5; ++i) data.gameFiles.emplace_back(i, i % 5, random.Range(0, 100000));
    for (int i = 0; i < 5; ++i) data.rawVideos.emplace_back(i, i % 5, random.Range(0, 100000), random.Range(0.0f, 100.0f));
    // The lists above use ids 0 to 4, so 5 is the first unused one; videoID below follows the
    // video ids the same way.
    data.gameFileID = data.rawVideoID = 5;
    data.videoID = videos;
    data.currentHunger = 73.25f;
    data.currentStamina = 12.5f;
    data.currentPower = 99.9f;
    return data;
}

// Compacts argv in place: `bench --videos=10 --x` becomes `bench --x` with argc 2 and videos 10. A
// flag that is absent leaves its variable unchanged, and one without digits sets it to 0.
void TakeLongPlayedSizeFlags(int& argc, char** argv, int& videos, int& comments) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--videos=", 9) == 0) {
            videos = std::atoi(argv[i] + 9);
        } else if (std::strncmp(argv[i], "--comments=", 11) == 0) {
            comments = std::atoi(argv[i] + 11);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}
