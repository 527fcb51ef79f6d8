#include "collection/AnimController.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace {

std::vector<AnimController> ReadList(const nlohmann::json& root, const char* list, const std::string& where) {
    std::vector<AnimController> out;
    auto it = root.find(list);
    if (it == root.end()) return out;
    if (!it->is_array()) {
        engine::Log::Error(where, ": '", list, "' is not a list of groups; none is used");
        return out;
    }
    for (const auto& g : *it) {
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string() || !g.contains("items") ||
            !g["items"].is_array()) {
            engine::Log::Error(where, ": a group of '", list, "' lacks its name or items; it is left out");
            continue;
        }
        AnimController group;
        group.name = g["name"].get<std::string>();
        for (const auto& s : g["items"]) {
            const auto type = s.is_object() ? s.value("type", -1) : -1;
            if (type < 0 || type > 3 || !s.contains("waitTime") || !s["waitTime"].is_number()) {
                engine::Log::Error(where, ": group \"", group.name,
                                   "\" has a step without a known type or wait; it is left out");
                continue;
            }
            AnimControllerItem item;
            item.type = static_cast<AnimType>(type);
            item.AnimID = s.value("AnimID", 0);
            item.Effect = s.value("Effect", std::string());
            item.waitTime = s["waitTime"].get<float>();
            item.oldModelPlaysAnim = s.value("oldModelPlaysAnim", true);
            group.items.push_back(std::move(item));
        }
        out.push_back(std::move(group));
    }
    return out;
}

}  // namespace

CagedFishReactions CagedFishReactions::Parse(std::string_view text, const std::string& where) {
    CagedFishReactions r;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Error(where, ": expected one JSON object of reaction lists; the caged fish does not react");
        return r;
    }
    r.comboAnims = ReadList(root, "ComboAnim", where);
    r.winAnims = ReadList(root, "WinAnim", where);
    r.longTimeAnims = ReadList(root, "LongTimeAnim", where);
    return r;
}

const AnimController* CagedFishReactions::WinByName(const std::string& name) const {
    for (const AnimController& g : winAnims)
        if (g.name == name) return &g;
    return nullptr;
}

std::optional<AnimControllerItem> CagedFishReactions::LongestStep(const AnimController& group) {
    std::optional<AnimControllerItem> best;
    for (const AnimControllerItem& item : group.items)
        if (item.type != AnimType::Effect && (!best || item.waitTime > best->waitTime)) best = item;
    return best;
}
