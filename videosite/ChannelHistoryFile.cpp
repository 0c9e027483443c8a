/*
 * Converts the list of channel days to JSON text and back, and keeps it at one path. The same
 * field tables serve reading and writing, so both agree on the member names. Failures reach the
 * caller as an empty list or false, with the reason in the log.
 */
#include "videosite/ChannelHistoryFile.h"

#include "platform/base/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/storage/Storage.h"

namespace {

struct HistoryRecord {
    std::vector<ChannelDay> days;
};

}  // namespace

namespace engine::json {

// The file format: member names and order.
template <>
struct Fields<ChannelDay> {
    // These strings are what stands in the file, so a C++ member can be renamed without changing
    // the format.
    static constexpr Field list[] = {
        FieldOf<&ChannelDay::day>("day"),
        FieldOf<&ChannelDay::fans>("fans"),
        FieldOf<&ChannelDay::views>("views"),
        FieldOf<&ChannelDay::income>("income"),
    };
};

template <>
struct Fields<HistoryRecord> {
    static constexpr Field list[] = {FieldOf<&HistoryRecord::days>("days")};
};

}  // namespace engine::json

std::vector<ChannelDay> ChannelHistoryFile::Read() const {
    if (path_.empty() || !engine::Storage::Exists(path_)) return {};
    std::string error;
    std::optional<HistoryRecord> record;
    // A failed read and a failed parse both leave `record` empty and share the error line below.
    if (std::optional<std::string> bytes =
            engine::Storage::ReadFile(path_, &error, engine::json::kSpareCapacity))
        record = engine::json::FromJsonBuffer<HistoryRecord>(*bytes, &error);
    // The list is a member of the record, so without the explicit move it would be copied.
    if (record) return std::move(record->days);
    engine::LogError("ChannelHistory: cannot read " + path_ + " (" + error +
                     "); a new history starts, and the next day change writes over the file");
    return {};
}

bool ChannelHistoryFile::Write(const std::vector<ChannelDay>& days) const {
    // Without a path the result is false, but nothing is logged.
    if (path_.empty()) return false;
    std::string error;
    // If the folder cannot be created, the write is skipped and `error` keeps the folder's
    // message.
    const bool written =
        engine::Storage::CreateFolders(engine::Storage::ParentFolder(path_), &error) &&
        engine::Storage::WriteFileDurably(path_, engine::json::ToJson(HistoryRecord{days}), &error);
    if (!written) engine::LogError("ChannelHistory: cannot write " + path_ + " (" + error + ")");
    return written;
}
