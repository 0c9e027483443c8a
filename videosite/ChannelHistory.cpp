/*
 * Holds the day list in memory and mirrors it to disk. Load must come before RecordDay, because
 * until then file_ has no path and writes nothing.
 */
#include "videosite/ChannelHistory.h"

#include <algorithm>

#include "platform/base/Log.h"

void ChannelHistory::Load(std::string path, int lastDay) {
    file_ = ChannelHistoryFile(std::move(path));
    days_ = file_.Read();
    const auto later = std::remove_if(days_.begin(), days_.end(),
                                      [lastDay](const ChannelDay& d) { return d.day > lastDay; });
    if (later != days_.end()) {
        engine::LogInfo("ChannelHistory: " + std::to_string(days_.end() - later) + " days after day " +
                        std::to_string(lastDay) + " are not in the save and are dropped");
        // Only the list in memory is trimmed; the file keeps the dropped days until the next
        // RecordDay.
        days_.erase(later, days_.end());
    }
    ++revision_;
}

void ChannelHistory::RecordDay(const ChannelDay& day) {
    days_.push_back(day);
    file_.Write(days_);
    ++revision_;
}
