// File names of the level files fetched for the level-table variants.
#pragma once

class StorageLocalPathDefine {
public:
    static constexpr const char* LevelSort = "LevelSort";
    static constexpr const char* CustomLevel = "customLevel";
    static constexpr const char* Levels = "levels";
};
