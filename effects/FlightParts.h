// The pieces every reward flight is made of: the anchors it flies in, its icon views,
// the tweens of one icon's timeline and the bookkeeping of a flight of several icons.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemGetAnimInfo.h"
#include "effects/HelperFlyIcon.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "framework/ViewNormal.h"
#include "framework/ui/UIPanelType.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Helper::flight {

constexpr float kFrame = 0.016f;  // the stagger between icons created together

void Play(const char* sound);
// The fly layer (null when the scene has none) and the fourth interface layer.
engine::Transform* FlyLayer();
engine::Transform* FourthLayer();
bool PanelOpen(UIPanelType type);
engine::Vector3 HookPos(const std::function<std::optional<engine::Vector3>()>& hook, engine::Vector3 fallback);

// A view of `path` under `parent` at its local origin with a uniform scale and no
// rotation; null when the template or the parent is missing.
ViewNormal* IconView(const std::string& path, engine::Transform* parent, float scale);
// The icon's own sprite: the template's root image (the view's first child).
engine::Image* IconImage(ViewNormal* view);
engine::Transform* VisualChild(ViewNormal* view, const char* path);
void SetOpaqueWhite(ViewNormal* view);
std::function<bool()> Alive(ViewNormal* view);

engine::Tween FadeOut(ViewNormal* view, float seconds);
// A move through `points` (the first is the icon's own position) on a Catmull-Rom path.
engine::Tween PathMove(ViewNormal* view, std::vector<engine::Vector3> points, float seconds);
engine::Tween ScaleTo(ViewNormal* view, float scale, float seconds);

// One flight of several icons: it counts the arrivals, hands each icon its share and
// runs `onArrive(k, share)` after "ItemGetAnimFinish" has been sent.
struct Flight {
    ItemGetAnimInfo info;
    FlyIconTicket ticket = kAnyFlyIcon;
    std::vector<int> shares;
    int arrived = 0;
    std::function<void(int k, int share)> onArrive;
};
// Icon k arrives when its timeline completes, or when it is cut short because its view
// vanished: its share still lands, so every flight announces its whole value and ends.
void Launch(engine::Sequence seq, const std::shared_ptr<Flight>& flight, ViewNormal* view, int k,
            bool forceCache = false);

// A flight that cannot run still ends its message, so the queue and the touch mask move on.
void FinishAtOnce(const ItemGetAnimInfo& info, FlyIconTicket ticket, const char* why, bool allFinish);
// "+" and the number, without a fraction when it is whole ("+15", "+3.5").
std::string PlusNumber(double v);

}  // namespace Helper::flight
