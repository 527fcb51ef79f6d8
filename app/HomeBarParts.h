// Where a part of the home screen's bars stands, for the flights that aim at it: a
// call that finds the bar when asked (it may be made later or remade), empty while
// the bar or the part is missing.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"

inline auto HomeBarPart(engine::WeakRef<engine::Transform> HomeFuncBarUI::*part) {
    return [part]() -> std::optional<engine::Vector3> {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        engine::Transform* t = bar ? (bar->*part).Get() : nullptr;
        if (!t) return std::nullopt;
        return t->position();
    };
}
