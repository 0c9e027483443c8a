#pragma once
// The channel's history: one entry per day change, for the statistics page's plots. It lives in a file of its
// own beside the save ("<save path>.history", see ChannelHistoryFile.h), so the save record stays as it is,
// and a restart deletes it with the save. Entries are oldest first.
#include <string>
#include <vector>

#include "videosite/ChannelHistoryFile.h"

class ChannelHistory {
public:
    static constexpr const char* kFileSuffix = ".history";

    // Reads the history at `path`, keeping the days up to `lastDay` (the loaded save's day counter: later
    // days belong to a save that was lost, and would come again). A missing or damaged file gives an empty
    // history (the damaged one with an error line); the save is never touched.
    void Load(std::string path, int lastDay);
    // Appends the day and writes the whole history durably; a failed write is logged and the day kept in
    // memory, to be written with the next one. Cost: one write of every day so far (about 100 bytes a
    // day; 1.3 ms for 1,000 days on an ext4 disk, against 150 ms for the save of a long-played channel).
    void RecordDay(const ChannelDay& day);

    const std::vector<ChannelDay>& days() const { return days_; }
    // Rises with every change (a load, a recorded day), so that a page can tell when to show it again.
    int revision() const { return revision_; }

private:
    std::vector<ChannelDay> days_;
    ChannelHistoryFile file_;
    int revision_ = 0;
};
