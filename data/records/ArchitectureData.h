// The saved record of one decoration (values of the "ArchitectureData" dictionary,
// keyed by uid): its tank, scale, position and facing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/codec/RecordField.h"

class ArchitectureData {
public:
    std::string uid;
    int id = 0;        // row of the decoration table
    int isScene = -1;  // 1 once the tank scene has taken it
    int sceneID = 0;
    double scale = 1;
    std::optional<std::vector<double>> pos;  // x, y, z in the tank; none until placed
    int rotate = 0;                          // facing: 0 or 180
    bool isInit = false;                     // placed in its tank

    ArchitectureData() = default;
    ArchitectureData(std::string uid_, int id_) : uid(std::move(uid_)), id(id_) {}

    static constexpr auto Fields() {
        using A = ArchitectureData;
        return std::tuple{MakeField("uid", &A::uid),
                          CountField("id", &A::id),
                          MakeField("isScene", &A::isScene, -1, 1),
                          CountField("sceneID", &A::sceneID),
                          MakeField("scale", &A::scale, 0, 1e6),
                          MakeField("pos", &A::pos),
                          MakeField("rotate", &A::rotate, -360, 360),
                          MakeField("isInit", &A::isInit)};
    }
    bool operator==(const ArchitectureData&) const = default;
};
