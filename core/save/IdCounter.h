#pragma once
// ID counters only grow and are saved, so removed IDs are never reused. An older or edited save may hold a
// counter that is not above every stored ID; the next ID is then one above the highest, with an error line
// naming `who`, `counterName` and what the records are (`recordName`). A counter at the largest int (an
// edited save) stays there: the next records share that ID, with an error line, rather than the counter
// overflowing into IDs that are negative or already taken.
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

template <class Record>
int CounterAbove(int savedCounter, const std::vector<Record>& records, int Record::*id, std::string_view who,
                 std::string_view counterName, std::string_view recordName) {
    int counter = savedCounter;
    for (const Record& record : records)
        if (record.*id >= counter) counter = record.*id == INT_MAX ? INT_MAX : record.*id + 1;
    if (counter != savedCounter)
        engine::LogError(std::string(who) + ": the saved " + std::string(counterName) + " " +
                         std::to_string(savedCounter) + " is not above every stored " +
                         std::string(recordName) + ", the next one gets " + std::to_string(counter));
    return counter;
}

// Moves `counter` on past the ID just handed out, unless it is at the largest int.
inline void AdvanceCounter(int& counter, std::string_view who, std::string_view counterName) {
    if (counter == INT_MAX) {
        engine::LogError(std::string(who) + ": the " + std::string(counterName) +
                         " is at the largest int and stays there; the next one gets the same ID");
        return;
    }
    counter += 1;
}
