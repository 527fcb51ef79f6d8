#include "engine/tween/ValueTweenCore.h"

#include <cmath>

namespace engine {

Quaternion TweenValueOps<Quaternion>::Blend(Quaternion a, Quaternion b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {  // the same rotation the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    if (dot > 0.9995f) {  // nearly equal: a normalised linear blend is accurate enough
        wa = 1 - t;
        wb = t;
    } else {
        float theta = std::acos(dot);
        float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return m > 0 ? Quaternion{q.x / m, q.y / m, q.z / m, q.w / m} : b;
}

}  // namespace engine
