/*
 * Stores values in reusable slots and hands out handles of index plus generation, so a handle kept
 * after Remove stops resolving once its slot's generation moves on.
 */
#pragma once
// Slot storage behind the generation-checked handles of Handles.h.
#include <cstdint>
#include <vector>

#include "platform/gfx/Handles.h"

namespace engine::gfx {

template <class T, class Id>
class Pool {
public:
    Id Add(T value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        // Taken after any push_back, which may move the slots; for the same reason a pointer from
        // Get must not be held across Add.
        Slot& slot = slots_[index];
        slot.value = std::move(value);
        slot.live = true;
        return {index, slot.generation};
    }

    // Null for a null, stale or never-issued handle.
    T* Get(Id id) {
        if (id.isNull() || id.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[id.index];
        return slot.live && slot.generation == id.generation ? &slot.value : nullptr;
    }
    const T* Get(Id id) const { return const_cast<Pool*>(this)->Get(id); }

    void Remove(Id id) {
        if (!Get(id)) return;
        Slot& slot = slots_[id.index];
        slot.live = false;
        // Releases what the value held now rather than when the slot is reused.
        slot.value = T{};
        // Skips 0 on wrap-around: 4294967295 is followed by 1, so an issued generation is never 0.
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(id.index);
    }

    template <class F>
    void ForEach(F&& visit) {
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].live) visit(Id{i, slots_[i].generation}, slots_[i].value);
    }

private:
    struct Slot {
        T value{};
        uint32_t generation = 1;
        bool live = false;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine::gfx
