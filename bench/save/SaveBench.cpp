// Save and load of a long-played record (2,000 videos x 200 comments), side by side with nlohmann::json,
// RapidJSON, a hand-written simdjson On-Demand decoder and the raw cost of copying and writing the same
// bytes. Runs every case interleaved in random order, 7 repetitions, and prints the medians and the ratios
// the save file must meet.
//
//   save_bench [--videos=N] [--comments=N] [google benchmark flags]
// Files go to ./save_bench_files (a real disk, so that fsync costs what it costs). "durable_save/ours" is the
// whole FileDataHandler::Save: text, write, fsync, rename, folder fsync. "load/ours" keeps one reader across
// loads, as "load/simdjson_ondemand" keeps its parser; "load/ours_reader_per_load" is what a start-up pays.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <simdjson.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "bench/save/LongPlayedRecord.h"
#include "core/save/FileDataHandler.h"
#include "core/save/GameDataJson.h"
#include "platform/base/Log.h"
#include "platform/storage/Storage.h"

namespace {

// Both sizes are read once, when Shared() builds its fixture. A command-line value must therefore
// be stored here before the first call of Shared(); a later change has no effect.
int gVideos = 2000;
int gComments = 200;

// One record and its text serve as input to the cases. Runs are interleaved in random order, so a
// case that changed anything in here would alter the input of whichever case came next.
struct Fixture {
    GameData data;
    std::string text;  // our save text of `data`, with the spare capacity a loaded save file has
    std::string folder;
};

// Built on the first call and kept until exit. CheckBaselines makes that first call from main,
// before the benchmarks run, so generating the record falls outside the timings.
Fixture& Shared() {
    static Fixture fixture = [] {
        Fixture f;
        f.data = MakeLongPlayedRecord(gVideos, gComments);
        const std::string text = GameDataToJson(f.data);
        // Reserving first and assigning afterwards keeps the larger capacity, because assignment
        // reuses a buffer that is big enough. Initialising f.text directly from `text` would not
        // promise any spare room, and SimdLoad passes capacity() to simdjson as the memory it may
        // read.
        f.text.reserve(text.size() + kSaveTextSpareCapacity);
        f.text = text;
        f.folder = "save_bench_files";
        // The two durable_save cases create their files in this folder, and WriteAndSync aborts if
        // it cannot open its file.
        engine::Storage::CreateFolders(f.folder);
        return f;
    }();
    return fixture;
}

// ---- nlohmann::ordered_json: build a tree, dump it; parse a tree, copy it into the records ----

using OrderedJson = nlohmann::ordered_json;

// Starts from an explicit array so that an empty list is written as [] and not as null. Flags are
// taken by value because vector<bool> yields proxies, not references to bool.
OrderedJson FlagsJson(const std::vector<bool>& flags) {
    OrderedJson array = OrderedJson::array();
    for (bool flag : flags) array.push_back(flag);
    return array;
}

// ordered_json keeps insertion order, so the order of these assignments is the order of the
// members in the text. A member added to the record has to be added here, in VideoRapid and in the
// three loaders.
OrderedJson VideoJson(const Video& v) {
    OrderedJson j;
    j["videoID"] = v.videoID;
    j["name"] = v.name;
    j["views"] = v.views;
    j["likes"] = v.likes;
    j["coins"] = v.coins;
    // A default-constructed value is null; without array() a video that has no comments would be
    // written with "comments": null, over which the loaders could not iterate as an array.
    OrderedJson comments = OrderedJson::array();
    for (const Comment& c : v.comments) {
        OrderedJson comment;
        comment["text"] = c.text;
        comment["name"] = c.name;
        comment["level"] = c.level;
        comment["isUp"] = c.isUp;
        // Moving hands the finished subtree to the array; passing the named object unmoved would
        // copy its strings for each comment.
        comments.push_back(std::move(comment));
    }
    j["comments"] = std::move(comments);
    j["collections"] = v.collections;
    j["newIncome"] = v.newIncome;
    j["growthScore"] = v.growthScore;
    j["gameSpriteNum"] = v.gameSpriteNum;
    return j;
}

// Builds the whole tree in memory before any text exists, then dumps it. Building and freeing the
// tree are both part of the time measured for this writer.
std::string NlohmannSave(const GameData& d) {
    OrderedJson j;
    j["money"] = d.money;
    j["productsBought"] = FlagsJson(d.productsBought);
    j["gamesBought"] = FlagsJson(d.gamesBought);
    j["prizesUnlocked"] = FlagsJson(d.prizesUnlocked);
    j["outdoorFoodEaten"] = FlagsJson(d.outdoorFoodEaten);
    j["upName"] = d.upName;
    OrderedJson videos = OrderedJson::array();
    for (const Video& v : d.videos) videos.push_back(VideoJson(v));
    j["videos"] = std::move(videos);
    OrderedJson packages = OrderedJson::array();
    // nlohmann turns a braced list into an object when each element is a pair that starts with a
    // string. {{"packageId", 3}, {"packageName", "a"}} becomes {"packageId": 3, "packageName":
    // "a"}, in that order.
    for (const Package& p : d.packages)
        packages.push_back({{"packageId", p.packageId}, {"packageName", p.packageName}});
    j["packages"] = std::move(packages);
    j["days"] = d.days;
    j["fansCount"] = d.fansCount;
    j["incomeSoFar"] = d.incomeSoFar;
    OrderedJson files = OrderedJson::array();
    for (const GameFile& f : d.gameFiles)
        files.push_back({{"fileID", f.fileID}, {"gameNum", f.gameNum}, {"gameScore", f.gameScore}});
    j["gameFiles"] = std::move(files);
    OrderedJson raws = OrderedJson::array();
    for (const RawVideo& r : d.rawVideos) {
        raws.push_back({{"rawVideoID", r.rawVideoID},
                        {"gameNum", r.gameNum},
                        {"gameScore", r.gameScore},
                        {"editScore", r.editScore}});
    }
    j["rawVideos"] = std::move(raws);
    j["gameFileID"] = d.gameFileID;
    j["rawVideoID"] = d.rawVideoID;
    j["currentHunger"] = d.currentHunger;
    j["currentStamina"] = d.currentStamina;
    j["currentPower"] = d.currentPower;
    j["videoID"] = d.videoID;
    // Indents by two spaces, as RapidSave does, so the two libraries produce the same layout. dump
    // throws if a string is not valid UTF-8.
    return j.dump(2);
}

std::vector<bool> FlagsFrom(const OrderedJson& j) {
    std::vector<bool> flags;
    for (const auto& flag : j) flags.push_back(flag.get<bool>());
    return flags;
}

// Parses to a full tree first, then copies each value out, so the strings exist twice until the
// tree is freed on return. Malformed text, a missing member or a value of the wrong kind throws.
GameData NlohmannLoad(const std::string& text) {
    const OrderedJson j = OrderedJson::parse(text);
    GameData d;
    d.money = j.at("money").get<int>();
    d.productsBought = FlagsFrom(j.at("productsBought"));
    d.gamesBought = FlagsFrom(j.at("gamesBought"));
    d.prizesUnlocked = FlagsFrom(j.at("prizesUnlocked"));
    d.outdoorFoodEaten = FlagsFrom(j.at("outdoorFoodEaten"));
    d.upName = j.at("upName").get<std::string>();
    for (const auto& jv : j.at("videos")) {
        // The reference stays valid for this pass only: the next emplace_back on d.videos may move
        // the elements. Growing v.comments below does not affect it.
        Video& v = d.videos.emplace_back();
        v.videoID = jv.at("videoID").get<int>();
        v.name = jv.at("name").get<std::string>();
        v.views = jv.at("views").get<int>();
        v.likes = jv.at("likes").get<int>();
        v.coins = jv.at("coins").get<int>();
        for (const auto& jc : jv.at("comments")) {
            Comment& c = v.comments.emplace_back();
            c.text = jc.at("text").get<std::string>();
            c.name = jc.at("name").get<std::string>();
            c.level = jc.at("level").get<int>();
            c.isUp = jc.at("isUp").get<bool>();
        }
        v.collections = jv.at("collections").get<int>();
        v.newIncome = jv.at("newIncome").get<int>();
        v.growthScore = jv.at("growthScore").get<float>();
        v.gameSpriteNum = jv.at("gameSpriteNum").get<int>();
    }
    for (const auto& jp : j.at("packages"))
        d.packages.emplace_back(jp.at("packageId").get<int>(), jp.at("packageName").get<std::string>());
    d.days = j.at("days").get<int>();
    d.fansCount = j.at("fansCount").get<int>();
    d.incomeSoFar = j.at("incomeSoFar").get<int>();
    for (const auto& jf : j.at("gameFiles")) {
        d.gameFiles.emplace_back(jf.at("fileID").get<int>(), jf.at("gameNum").get<int>(),
                                 jf.at("gameScore").get<int>());
    }
    for (const auto& jr : j.at("rawVideos")) {
        d.rawVideos.emplace_back(jr.at("rawVideoID").get<int>(), jr.at("gameNum").get<int>(),
                                 jr.at("gameScore").get<int>(), jr.at("editScore").get<float>());
    }
    d.gameFileID = j.at("gameFileID").get<int>();
    d.rawVideoID = j.at("rawVideoID").get<int>();
    d.currentHunger = j.at("currentHunger").get<float>();
    d.currentStamina = j.at("currentStamina").get<float>();
    d.currentPower = j.at("currentPower").get<float>();
    d.videoID = j.at("videoID").get<int>();
    return d;
}

// ---- RapidJSON: PrettyWriter by hand; DOM parse with UTF-8 validation, copied into the records ----

using Pretty = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Passes the length explicitly, so the writer does not search for a terminator and a zero byte
// inside the text would not cut it short.
void Text(Pretty& w, const std::string& s) { w.String(s.data(), static_cast<rapidjson::SizeType>(s.size())); }

// Inside an object the writer expects a key before each value, so Key must come before StartArray.
// The same pairing holds for the other calls made on this writer.
void Flags(Pretty& w, const char* key, const std::vector<bool>& flags) {
    w.Key(key);
    w.StartArray();
    for (bool flag : flags) w.Bool(flag);
    w.EndArray();
}

void Int(Pretty& w, const char* key, int value) {
    w.Key(key);
    w.Int(value);
}

// Streams straight into the buffer with no tree in between, in the member order of VideoJson. Each
// Start call needs its End call, or the nesting of what follows is wrong.
void VideoRapid(Pretty& w, const Video& v) {
    w.StartObject();
    Int(w, "videoID", v.videoID);
    w.Key("name");
    Text(w, v.name);
    Int(w, "views", v.views);
    Int(w, "likes", v.likes);
    Int(w, "coins", v.coins);
    w.Key("comments");
    w.StartArray();
    for (const Comment& c : v.comments) {
        w.StartObject();
        w.Key("text");
        Text(w, c.text);
        w.Key("name");
        Text(w, c.name);
        Int(w, "level", c.level);
        w.Key("isUp");
        w.Bool(c.isUp);
        w.EndObject();
    }
    w.EndArray();
    Int(w, "collections", v.collections);
    Int(w, "newIncome", v.newIncome);
    w.Key("growthScore");
    // Widening a float to double loses nothing: 0.1f is written as roughly 0.10000000149, and
    // GetFloat in RapidLoad narrows it to the same float again. The value must be finite, since
    // with default flags the writer refuses NaN and infinity.
    w.Double(v.growthScore);
    Int(w, "gameSpriteNum", v.gameSpriteNum);
    w.EndObject();
}

std::string RapidSave(const GameData& d) {
    rapidjson::StringBuffer buffer;
    Pretty w(buffer);
    // PrettyWriter indents by four spaces unless told otherwise; two matches dump(2) in
    // NlohmannSave.
    w.SetIndent(' ', 2);
    w.StartObject();
    Int(w, "money", d.money);
    Flags(w, "productsBought", d.productsBought);
    Flags(w, "gamesBought", d.gamesBought);
    Flags(w, "prizesUnlocked", d.prizesUnlocked);
    Flags(w, "outdoorFoodEaten", d.outdoorFoodEaten);
    w.Key("upName");
    Text(w, d.upName);
    w.Key("videos");
    w.StartArray();
    for (const Video& v : d.videos) VideoRapid(w, v);
    w.EndArray();
    w.Key("packages");
    w.StartArray();
    for (const Package& p : d.packages) {
        w.StartObject();
        Int(w, "packageId", p.packageId);
        w.Key("packageName");
        Text(w, p.packageName);
        w.EndObject();
    }
    w.EndArray();
    Int(w, "days", d.days);
    Int(w, "fansCount", d.fansCount);
    Int(w, "incomeSoFar", d.incomeSoFar);
    w.Key("gameFiles");
    w.StartArray();
    for (const GameFile& f : d.gameFiles) {
        w.StartObject();
        Int(w, "fileID", f.fileID);
        Int(w, "gameNum", f.gameNum);
        Int(w, "gameScore", f.gameScore);
        w.EndObject();
    }
    w.EndArray();
    w.Key("rawVideos");
    w.StartArray();
    for (const RawVideo& r : d.rawVideos) {
        w.StartObject();
        Int(w, "rawVideoID", r.rawVideoID);
        Int(w, "gameNum", r.gameNum);
        Int(w, "gameScore", r.gameScore);
        w.Key("editScore");
        w.Double(r.editScore);
        w.EndObject();
    }
    w.EndArray();
    Int(w, "gameFileID", d.gameFileID);
    Int(w, "rawVideoID", d.rawVideoID);
    w.Key("currentHunger");
    w.Double(d.currentHunger);
    w.Key("currentStamina");
    w.Double(d.currentStamina);
    w.Key("currentPower");
    w.Double(d.currentPower);
    Int(w, "videoID", d.videoID);
    w.EndObject();
    // The buffer owns its memory and dies on return, so the text has to be copied out. That copy
    // counts in this writer's time.
    return std::string(buffer.GetString(), buffer.GetSize());
}

using RapidValue = rapidjson::Value;

// Binds by reference because RapidJSON values cannot be copied. GetBool requires that the element
// really is a bool.
std::vector<bool> FlagsFrom(const RapidValue& array) {
    std::vector<bool> flags;
    for (const auto& flag : array.GetArray()) flags.push_back(flag.GetBool());
    return flags;
}

// Copies the characters because the originals belong to the document, which RapidLoad destroys
// when it returns.
std::string TextFrom(const RapidValue& v) { return std::string(v.GetString(), v.GetStringLength()); }

GameData RapidLoad(const std::string& text) {
    rapidjson::Document doc;
    // RapidJSON does not check the encoding by default. nlohmann and simdjson both validate UTF-8
    // while parsing, so without this flag RapidJSON would be timed on less work.
    doc.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    // Stops the whole program, since after a failed parse the lookups below would have no object
    // to search.
    if (doc.HasParseError()) std::abort();
    GameData d;
    // operator[] on an object compares names one member after another and requires the name to
    // exist. These searches are part of the load time.
    d.money = doc["money"].GetInt();
    d.productsBought = FlagsFrom(doc["productsBought"]);
    d.gamesBought = FlagsFrom(doc["gamesBought"]);
    d.prizesUnlocked = FlagsFrom(doc["prizesUnlocked"]);
    d.outdoorFoodEaten = FlagsFrom(doc["outdoorFoodEaten"]);
    d.upName = TextFrom(doc["upName"]);
    for (const auto& jv : doc["videos"].GetArray()) {
        Video& v = d.videos.emplace_back();
        v.videoID = jv["videoID"].GetInt();
        v.name = TextFrom(jv["name"]);
        v.views = jv["views"].GetInt();
        v.likes = jv["likes"].GetInt();
        v.coins = jv["coins"].GetInt();
        for (const auto& jc : jv["comments"].GetArray()) {
            Comment& c = v.comments.emplace_back();
            c.text = TextFrom(jc["text"]);
            c.name = TextFrom(jc["name"]);
            c.level = jc["level"].GetInt();
            c.isUp = jc["isUp"].GetBool();
        }
        v.collections = jv["collections"].GetInt();
        v.newIncome = jv["newIncome"].GetInt();
        v.growthScore = jv["growthScore"].GetFloat();
        v.gameSpriteNum = jv["gameSpriteNum"].GetInt();
    }
    for (const auto& jp : doc["packages"].GetArray())
        d.packages.emplace_back(jp["packageId"].GetInt(), TextFrom(jp["packageName"]));
    d.days = doc["days"].GetInt();
    d.fansCount = doc["fansCount"].GetInt();
    d.incomeSoFar = doc["incomeSoFar"].GetInt();
    for (const auto& jf : doc["gameFiles"].GetArray()) {
        d.gameFiles.emplace_back(jf["fileID"].GetInt(), jf["gameNum"].GetInt(), jf["gameScore"].GetInt());
    }
    for (const auto& jr : doc["rawVideos"].GetArray()) {
        d.rawVideos.emplace_back(jr["rawVideoID"].GetInt(), jr["gameNum"].GetInt(), jr["gameScore"].GetInt(),
                                 jr["editScore"].GetFloat());
    }
    d.gameFileID = doc["gameFileID"].GetInt();
    d.rawVideoID = doc["rawVideoID"].GetInt();
    d.currentHunger = doc["currentHunger"].GetFloat();
    d.currentStamina = doc["currentStamina"].GetFloat();
    d.currentPower = doc["currentPower"].GetFloat();
    d.videoID = doc["videoID"].GetInt();
    return d;
}

// ---- simdjson On-Demand: members in the order written, each with the reader's checks ----

namespace od = simdjson::ondemand;

// Every value checked as our reader checks it: its type, an int's 32 bits, a float's range.
struct Checked {
    // Reads 64 bits, then narrows. 3000000000 fits an int64_t but exceeds 2147483647, so it throws
    // here; a bare cast would turn it into -1294967296.
    static int Int(od::value v) {
        const int64_t n = v.get_int64().value();  // throws simdjson_error on a wrong type
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            throw std::range_error("int");
        return static_cast<int>(n);
    }
    // Checks the magnitude before narrowing, because converting a double outside float's range is
    // undefined. 1e39 is a valid double but lies above float's maximum of about 3.4e38, so it
    // throws; fabs covers the negative side as well.
    static float Float(od::value v) {
        const double real = v.get_double().value();
        if (std::fabs(real) > std::numeric_limits<float>::max()) throw std::range_error("float");
        return static_cast<float>(real);
    }
    // get_string returns a view into the parser's own buffer, which the next document overwrites.
    // The copy lets the record outlive the parser.
    static std::string Text(od::value v) { return std::string(v.get_string().value()); }
    static bool Bool(od::value v) { return v.get_bool().value(); }
    static std::vector<bool> Flags(od::value v) {
        std::vector<bool> flags;
        for (auto flag : v.get_array()) flags.push_back(flag.get_bool().value());
        return flags;
    }
};

// Values are decoded as they are asked for, moving forward through the text. A lookup searches on
// from the current position and wraps round only if it misses, so reading members in written order
// keeps this a single pass. The parser must outlive the document and can serve one document at a
// time.
GameData SimdLoad(od::parser& parser, const std::string& text) {
    // simdjson may read some bytes past the end of the text, and the capacity tells it how far the
    // allocation reaches. A string without enough spare capacity can be rejected with an error,
    // which is why the callers pass Shared().text and not a freshly made string.
    od::document doc =
        parser.iterate(simdjson::padded_string_view(text.data(), text.size(), text.capacity()));
    od::object j = doc.get_object();
    GameData d;
    d.money = Checked::Int(j["money"]);
    d.productsBought = Checked::Flags(j["productsBought"]);
    d.gamesBought = Checked::Flags(j["gamesBought"]);
    d.prizesUnlocked = Checked::Flags(j["prizesUnlocked"]);
    d.outdoorFoodEaten = Checked::Flags(j["outdoorFoodEaten"]);
    d.upName = Checked::Text(j["upName"]);
    for (auto element : j["videos"].get_array()) {
        od::object jv = element.get_object();
        Video& v = d.videos.emplace_back();
        v.videoID = Checked::Int(jv["videoID"]);
        v.name = Checked::Text(jv["name"]);
        v.views = Checked::Int(jv["views"]);
        v.likes = Checked::Int(jv["likes"]);
        v.coins = Checked::Int(jv["coins"]);
        for (auto comment : jv["comments"].get_array()) {
            od::object jc = comment.get_object();
            Comment& c = v.comments.emplace_back();
            c.text = Checked::Text(jc["text"]);
            c.name = Checked::Text(jc["name"]);
            c.level = Checked::Int(jc["level"]);
            c.isUp = Checked::Bool(jc["isUp"]);
        }
        v.collections = Checked::Int(jv["collections"]);
        v.newIncome = Checked::Int(jv["newIncome"]);
        v.growthScore = Checked::Float(jv["growthScore"]);
        v.gameSpriteNum = Checked::Int(jv["gameSpriteNum"]);
    }
    for (auto element : j["packages"].get_array()) {
        od::object jp = element.get_object();
        // Read into a local first because C++ does not fix the order in which function arguments
        // are evaluated. With both reads inside emplace_back, packageName could be fetched before
        // packageId, against the order of the text.
        const int id = Checked::Int(jp["packageId"]);
        d.packages.emplace_back(id, Checked::Text(jp["packageName"]));
    }
    d.days = Checked::Int(j["days"]);
    d.fansCount = Checked::Int(j["fansCount"]);
    d.incomeSoFar = Checked::Int(j["incomeSoFar"]);
    for (auto element : j["gameFiles"].get_array()) {
        od::object jf = element.get_object();
        // Declarators in one declaration are evaluated left to right, so fileID is read before
        // gameNum; gameScore is then the only read left among the arguments below.
        const int id = Checked::Int(jf["fileID"]), game = Checked::Int(jf["gameNum"]);
        d.gameFiles.emplace_back(id, game, Checked::Int(jf["gameScore"]));
    }
    for (auto element : j["rawVideos"].get_array()) {
        od::object jr = element.get_object();
        const int id = Checked::Int(jr["rawVideoID"]), game = Checked::Int(jr["gameNum"]);
        const int score = Checked::Int(jr["gameScore"]);
        d.rawVideos.emplace_back(id, game, score, Checked::Float(jr["editScore"]));
    }
    d.gameFileID = Checked::Int(j["gameFileID"]);
    d.rawVideoID = Checked::Int(j["rawVideoID"]);
    d.currentHunger = Checked::Float(j["currentHunger"]);
    d.currentStamina = Checked::Float(j["currentStamina"]);
    d.currentPower = Checked::Float(j["currentPower"]);
    d.videoID = Checked::Int(j["videoID"]);
    return d;
}

// The parser allocates its working buffers anew for each call and frees them on return. The record
// owns its strings, so it stays valid afterwards.
GameData SimdLoadWithOwnParser(const std::string& text) {
    od::parser parser;
    return SimdLoad(parser, text);
}

// ---- the plain write this is measured against ----

void WriteAndSync(const std::string& path, const std::string& bytes) {
    // O_TRUNC empties the file of the previous iteration, so each pass writes the full text again.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    size_t done = 0;
    // write may accept less than it was given. With 10 bytes left and a return of 4, `done` grows
    // by 4 and the next call offers the remaining 6. An open that failed skips the loop, and an
    // error or a zero return leaves it early.
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // The one place where failures are handled: a bad descriptor, an incomplete write or a failed
    // fsync ends the program, so a broken write cannot pass as a fast one. The order matters, as
    // fsync is reached only with a valid descriptor and all bytes written.
    if (fd < 0 || done != bytes.size() || ::fsync(fd) != 0) std::abort();
    ::close(fd);
}

// ---- the cases ----

void SetBytes(benchmark::State& state) {
    // Counts the size of our text for each case, even where a library's own output has another
    // length. Throughput figures are thus directly comparable: half the time means twice the MB/s.
    // Called after the timing loop, when the iteration count is final.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Shared().text.size()));
}

// DoNotOptimize keeps the compiler from dropping a result nobody reads. The temporary is destroyed
// within the iteration, so freeing it is timed too, here and in the other cases of this shape.
void SaveTextOurs(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameDataToJson(Shared().data));
    SetBytes(state);
}
void SaveTextNlohmann(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(NlohmannSave(Shared().data));
    SetBytes(state);
}
void SaveTextRapidJson(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RapidSave(Shared().data));
    SetBytes(state);
}
// Allocates a string and copies the finished text into it: the floor against which PrintRatios
// sets our writer.
void SaveTextMemcpy(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(std::string(Shared().text));
    SetBytes(state);
}
// The reader lives outside the loop, so what it holds on to in one iteration is available to the
// next. LoadOursReaderPerLoad passes none, and PrintRatios compares it with the simdjson case that
// makes a parser for each load.
void LoadOurs(benchmark::State& state) {
    engine::json::KeptReader reader;
    for (auto _ : state) benchmark::DoNotOptimize(GameDataFromJsonBuffer(Shared().text, reader));
    SetBytes(state);
}
void LoadOursReaderPerLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameDataFromJsonBuffer(Shared().text));
    SetBytes(state);
}
void LoadSimdjsonOnDemand(benchmark::State& state) {
    od::parser parser;
    for (auto _ : state) benchmark::DoNotOptimize(SimdLoad(parser, Shared().text));
    SetBytes(state);
}
void LoadSimdjsonParserPerLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SimdLoadWithOwnParser(Shared().text));
    SetBytes(state);
}
void LoadNlohmann(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(NlohmannLoad(Shared().text));
    SetBytes(state);
}
void LoadRapidJson(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RapidLoad(Shared().text));
    SetBytes(state);
}
// Has no goal of its own; PrintRatios only lists its median.
void Scramble(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FileDataHandler::EncryptDecrypt(Shared().text));
    SetBytes(state);
}
// The handler is made once, before timing starts, so the loop measures Save alone, writing the
// same record to the same file name each time.
void DurableSaveOurs(benchmark::State& state) {
    FileDataHandler handler(Shared().folder, "durable.json", false);
    for (auto _ : state) handler.Save(Shared().data);
    SetBytes(state);
}
void PlainWriteAndSync(benchmark::State& state) {
    // Uses the same folder as DurableSaveOurs, so that both write to the same file system, but
    // another file name, so that neither touches the other's file.
    const std::string path = engine::Storage::Join(Shared().folder, "plain.json");
    for (auto _ : state) WriteAndSync(path, Shared().text);
    SetBytes(state);
}

// The name does double duty: main registers the benchmark under it, and PrintRatios looks medians
// up by the same string.
struct Case {
    const char* name;
    void (*run)(benchmark::State&);
};

// Renaming an entry means changing the matching string in PrintRatios too; a name it cannot find
// counts as 0 there and raises no error.
constexpr Case kCases[] = {
    {"save_text/ours", SaveTextOurs},
    {"save_text/nlohmann", SaveTextNlohmann},
    {"save_text/rapidjson", SaveTextRapidJson},
    {"save_text/memcpy", SaveTextMemcpy},
    {"load/ours", LoadOurs},
    {"load/ours_reader_per_load", LoadOursReaderPerLoad},
    {"load/nlohmann", LoadNlohmann},
    {"load/rapidjson", LoadRapidJson},
    {"load/simdjson_ondemand", LoadSimdjsonOnDemand},
    {"load/simdjson_parser_per_load", LoadSimdjsonParserPerLoad},
    {"scramble", Scramble},
    {"durable_save/ours", DurableSaveOurs},
    {"durable_save/plain_write_fsync", PlainWriteAndSync},
};

// Only prints. `relation` is text and is not evaluated, so the caller has to pass a `met` that
// agrees with it and with `limit`. A missed goal does not change the exit status, as main returns
// 0 regardless.
void Goal(const char* what, double ratio, const char* relation, double limit, bool met) {
    std::printf("  %-52s %7.2fx  (goal %s %.2fx)  %s\n", what, ratio, relation, limit,
                met ? "met" : "MISSED");
}

void PrintRatios(const std::map<std::string, double>& m) {
    // A case left out by a benchmark filter has no median and reads as 0.
    auto at = [&](const char* name) { return m.count(name) ? m.at(name) : 0.0; };
    const double save = at("save_text/ours"), load = at("load/ours");
    // These two are the divisors of several ratios below. If either did not run, for example under
    // a filter that selects only "scramble", no summary is printed at all.
    if (save <= 0 || load <= 0) return;
    std::printf("\nText: %.1f MB. Medians of the interleaved repetitions, real time:\n",
                Shared().text.size() / 1e6);
    for (const auto& [name, ms] : m) std::printf("  %-34s %9.2f ms\n", name.c_str(), ms);
    std::printf("Ratios:\n");
    // Other over ours, so larger is better for us: 600 ms for nlohmann against 100 ms for ours
    // gives 6.00x, which meets the goal of at least 5.
    const double nlSave = at("save_text/nlohmann") / save, rjSave = at("save_text/rapidjson") / save;
    // Turned the other way round, ours over the reference, so smaller is better: 16 ms against a 4
    // ms copy gives 4.00x, within the limit of 8.
    const double copy = save / at("save_text/memcpy");
    Goal("save: nlohmann / ours", nlSave, ">=", 5, nlSave >= 5);
    Goal("save: rapidjson / ours", rjSave, ">=", 1, rjSave >= 1);
    Goal("save: ours / memcpy", copy, "<=", 8, copy <= 8);
    const double nlLoad = at("load/nlohmann") / load, rjLoad = at("load/rapidjson") / load;
    Goal("load: nlohmann / ours", nlLoad, ">=", 5, nlLoad >= 5);
    Goal("load: rapidjson / ours", rjLoad, ">=", 1, rjLoad >= 1);
    // MB/s of ours against simdjson's is the inverse ratio of their times.
    // load/ours keeps its reader across loads as simdjson_ondemand keeps its parser; a start-up pays what
    // the per-load pair pays.
    const double simd = at("load/simdjson_ondemand") / load,
                 simdPerLoad = at("load/simdjson_parser_per_load") / at("load/ours_reader_per_load");
    // The limit leaves a margin of five percent: 19 ms for simdjson against 20 ms for ours gives
    // 0.95x, which still counts as met.
    Goal("load: MB/s ours / simdjson_ondemand", simd, ">=", 0.95, simd >= 0.95);
    Goal("load: MB/s ours / simdjson, each per load", simdPerLoad, ">=", 0.95, simdPerLoad >= 0.95);
    // Shows what our full save costs beyond writing and syncing the same bytes once; at 2.00x it
    // takes twice as long and just meets the goal.
    const double durable = at("durable_save/ours") / at("durable_save/plain_write_fsync");
    Goal("durable save / plain write+fsync", durable, "<=", 2, durable <= 2);
}

// The three other writers must describe the same record, or the comparison means nothing.
void CheckBaselines() {
    const GameData& d = Shared().data;
    const std::string ours = GameDataToJson(d);
    // The texts are not compared directly, since libraries may format the same value differently.
    // Each one is read by our reader and written again by our writer, so that only a difference in
    // content shows up.
    for (const std::string& other : {NlohmannSave(d), RapidSave(d)}) {
        if (GameDataToJson(*GameDataFromJson(other)) != ours) {
            std::fprintf(stderr, "a baseline writes a different record\n");
            std::exit(1);
        }
    }
    // Here the loaders are tested: each result, written by our writer, must reproduce our text
    // exactly. The simdjson loader gets Shared().text in place of `ours` because it needs the
    // spare capacity.
    if (GameDataToJson(NlohmannLoad(ours)) != ours || GameDataToJson(RapidLoad(ours)) != ours ||
        GameDataToJson(SimdLoadWithOwnParser(Shared().text)) != ours) {
        std::fprintf(stderr, "a baseline reads a different record\n");
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Must come first: it sets the sizes before anything calls Shared(), and it removes our own
    // flags before the benchmark library parses the rest.
    TakeLongPlayedSizeFlags(argc, argv, gVideos, gComments);
    std::vector<char*> args(argv, argv + argc);
    // Named, non-const strings, because Initialize takes char** and the pointers must stay valid
    // while it uses them.
    std::string repetitions = "--benchmark_repetitions=7",
                interleave = "--benchmark_enable_random_interleaving=true",
                aggregates = "--benchmark_report_aggregates_only=true";
    // Inserted right behind the program name, ahead of the user's flags. The library parses in
    // order and the last value wins, so --benchmark_repetitions=3 on the command line overrides
    // the 7 given here.
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // Runs before any case is registered or timed, so a baseline that disagrees ends the program
    // with status 1 and yields no figures.
    CheckBaselines();
    // Real time is needed because the durable cases spend much of theirs waiting for the disk,
    // which CPU time would leave out.
    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(c.name, c.run)->UseRealTime()->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    // Passing a reporter replaces the library's default console output. The medians are complete
    // only once this call returns, so PrintRatios has to follow it.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter.medians);
    benchmark::Shutdown();
    return 0;
}
