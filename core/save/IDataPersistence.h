#pragma once
// A participant in saving: takes its fields from the record at load, puts them back before a save.
// Lists in the record are shared: after LoadData the participant works on the record's own lists.
#include "core/save/GameData.h"

class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;
    virtual void LoadData(GameData& data) = 0;
    virtual void SaveData(GameData& data) = 0;
};
