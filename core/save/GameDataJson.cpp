/*
 * Turns the save record into JSON text and back. Each record type has a table pairing its members
 * with their JSON names, and the functions at the end hand the whole record to the JSON library,
 * which works from those tables for writing and reading alike. No state is kept here: a read
 * returns a new record or none, and the caller decides what to do on failure.
 */
#include "core/save/GameDataJson.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonSchema.h"
#include "platform/json/JsonWriter.h"

namespace engine::json {

// The field tables: member names and order are the save file format.

template <>
struct Fields<Comment> {
    // The quoted name is what ties a row to existing saves; the C++ member can be renamed freely
    // as long as the string stays.
    static constexpr Field list[] = {
        FieldOf<&Comment::text>("text"),
        FieldOf<&Comment::name>("name"),
        FieldOf<&Comment::level>("level"),
        FieldOf<&Comment::isUp>("isUp"),
    };
};

template <>
struct Fields<Video> {
    // `comments` holds records of its own, so the table for Comment has to be declared before
    // anything makes the compiler use it.
    static constexpr Field list[] = {
        FieldOf<&Video::videoID>("videoID"),
        FieldOf<&Video::name>("name"),
        FieldOf<&Video::views>("views"),
        FieldOf<&Video::likes>("likes"),
        FieldOf<&Video::coins>("coins"),
        FieldOf<&Video::comments>("comments"),
        FieldOf<&Video::collections>("collections"),
        FieldOf<&Video::newIncome>("newIncome"),
        FieldOf<&Video::growthScore>("growthScore"),
        FieldOf<&Video::gameSpriteNum>("gameSpriteNum"),
    };
};

template <>
struct Fields<Package> {
    static constexpr Field list[] = {
        FieldOf<&Package::packageId>("packageId"),
        FieldOf<&Package::packageName>("packageName"),
    };
};

template <>
struct Fields<GameFile> {
    static constexpr Field list[] = {
        FieldOf<&GameFile::fileID>("fileID"),
        FieldOf<&GameFile::gameNum>("gameNum"),
        FieldOf<&GameFile::gameScore>("gameScore"),
    };
};

template <>
struct Fields<RawVideo> {
    // A save without `gameNum` loads as -1, the member's default, not as game 0.
    static constexpr Field list[] = {
        FieldOf<&RawVideo::rawVideoID>("rawVideoID"),
        FieldOf<&RawVideo::gameNum>("gameNum"),
        FieldOf<&RawVideo::gameScore>("gameScore"),
        FieldOf<&RawVideo::editScore>("editScore"),
    };
};

template <>
struct Fields<GameData> {
    // Renaming a string here loses data without an error: with "money" changed, an old save
    // holding 500 would load as the fresh 10, its old entry skipped as unknown.
    static constexpr Field list[] = {
        FieldOf<&GameData::money>("money"),
        FieldOf<&GameData::productsBought>("productsBought"),
        FieldOf<&GameData::gamesBought>("gamesBought"),
        FieldOf<&GameData::prizesUnlocked>("prizesUnlocked"),
        FieldOf<&GameData::outdoorFoodEaten>("outdoorFoodEaten"),
        FieldOf<&GameData::upName>("upName"),
        FieldOf<&GameData::videos>("videos"),
        FieldOf<&GameData::packages>("packages"),
        FieldOf<&GameData::days>("days"),
        FieldOf<&GameData::fansCount>("fansCount"),
        FieldOf<&GameData::incomeSoFar>("incomeSoFar"),
        FieldOf<&GameData::gameFiles>("gameFiles"),
        FieldOf<&GameData::rawVideos>("rawVideos"),
        FieldOf<&GameData::gameFileID>("gameFileID"),
        FieldOf<&GameData::rawVideoID>("rawVideoID"),
        FieldOf<&GameData::currentHunger>("currentHunger"),
        FieldOf<&GameData::currentStamina>("currentStamina"),
        FieldOf<&GameData::currentPower>("currentPower"),
        FieldOf<&GameData::videoID>("videoID"),
    };
};

}  // namespace engine::json

std::string GameDataToJson(const GameData& data) { return engine::json::ToJson(data); }

// FileDataHandler scrambles each piece in place and carries its code word position into the next,
// so it relies on pieces arriving in order and never splitting a character.
void GameDataToJsonInPieces(const GameData& data, size_t pieceBytes, const engine::json::PieceSink& sink) {
    engine::json::ToJsonInPieces(data, pieceBytes, sink);
}

// The schema is a namespace-scope variable, so the reference stays valid after the call.
const engine::json::Schema& GameDataSchema() { return engine::json::kSchema<GameData>; }

std::optional<GameData> GameDataFromJson(std::string_view text, std::string* error) {
    return engine::json::FromJson<GameData>(text, error);
}

// Takes the string itself, not a view, because its spare capacity matters; a copy made on the way
// may lose that room.
std::optional<GameData> GameDataFromJsonBuffer(const std::string& buffer, std::string* error) {
    return engine::json::FromJsonBuffer<GameData>(buffer, error);
}

std::optional<GameData> GameDataFromJsonBuffer(const std::string& buffer, engine::json::KeptReader& reader,
                                               std::string* error) {
    return engine::json::FromJsonBuffer<GameData>(buffer, reader, error);
}
