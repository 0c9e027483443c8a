#pragma once
// The JSON form of the save record: one object with the record's members in declaration order, lists of
// records as arrays of objects with their members in declaration order. The reading rules (missing members
// keep their fresh values, unknown ones are skipped, anything else invalid fails) are those of
// platform/json/JsonReader.h.
#include <optional>
#include <string>
#include <string_view>

#include "core/save/GameData.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonSchema.h"
#include "platform/json/JsonWriter.h"

// Pretty-printed JSON text of `data`.
std::string GameDataToJson(const GameData& data);
// The same text handed to `sink` in pieces of about `pieceBytes`, each ending between two characters.
void GameDataToJsonInPieces(const GameData& data, size_t pieceBytes, const engine::json::PieceSink& sink);

// The save's field table, for code that walks the record field by field.
const engine::json::Schema& GameDataSchema();

// The record that `text` describes, starting from a fresh record; or none, with the reason in `error`.
std::optional<GameData> GameDataFromJson(std::string_view text, std::string* error = nullptr);
// The same for a text that fills `buffer`, read where it lies when the buffer's capacity holds
// kSaveTextSpareCapacity bytes more (a save file's text is tens of megabytes).
inline constexpr size_t kSaveTextSpareCapacity = engine::json::kSpareCapacity;
std::optional<GameData> GameDataFromJsonBuffer(const std::string& buffer, std::string* error = nullptr);
// The same with `reader`'s index of the text kept for its next read (for a process that loads many times).
std::optional<GameData> GameDataFromJsonBuffer(const std::string& buffer, engine::json::KeptReader& reader,
                                               std::string* error = nullptr);
