/*
 * Builds the frame's list of world draws from the main camera and the active renderers. Each
 * renderer must pass a screen-rectangle test and a near/far test on its bounds before BuildDraw is
 * called, so culled ones do no drawing work. The resulting draws are split into opaque and
 * transparent, sorted separately and joined with the opaque ones in front. The layer is cleared
 * first and stays empty when there is no main camera.
 */
#include "engine/render/WorldRenderModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModel.h"
#include "engine/render/RenderSource.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldRenderModel::Install() {
    // The static's initialiser runs once, so repeated calls add no second contributor. The source
    // check below runs on each call and leaves an already installed source alone.
    static bool once = [] {
        RenderModel::AddContributor(RenderModel::Layer::World, [](RenderList& list) { Build(list.world); });
        return true;
    }();
    (void)once;
    if (!RenderSource::IsSet()) RenderSource::Set([](RenderList& list) { RenderModel::Build(list); });
}

bool WorldRenderModel::ProjectBounds(const glm::mat4& vp, Vector2 screen, Vector3 lo, Vector3 hi, Rect& out) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int seen = 0;
    bool behind = false;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose hi or lo per axis: i = 5 is (hi.x, lo.y, hi.z).
        glm::vec4 c = vp * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
        // Dividing by a zero or negative w would blow up or mirror the point, so such a corner is
        // only noted as behind.
        if (c.w <= 1e-6f) {
            behind = true;
            continue;
        }
        // Maps -1..1 to 0..screen: c.x / c.w = 0.5 on a width of 800 gives 600.
        float sx = (c.x / c.w * 0.5f + 0.5f) * screen.x, sy = (c.y / c.w * 0.5f + 0.5f) * screen.y;
        if (seen++ == 0) {
            x0 = x1 = sx;
            y0 = y1 = sy;
        } else {
            x0 = std::min(x0, sx), x1 = std::max(x1, sx);
            y0 = std::min(y0, sy), y1 = std::max(y1, sy);
        }
    }
    if (seen == 0) return false;
    // A box reaching behind the camera spreads without limit: it covers the screen.
    if (behind) x0 = y0 = -1e9f, x1 = y1 = 1e9f;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void WorldRenderModel::Build(WorldLayer& layer, bool recordOnly) {
    layer.Clear();
    Camera* cam = Camera::main();
    if (!cam || !cam->transform()) return;
    WorldView view;
    view.camera = cam;
    view.viewProjection = cam->viewProjectionMatrix();
    Transform* t = cam->transform();
    Quaternion q = t->rotation();
    view.position = t->position();
    view.right = q * Vector3{1, 0, 0};
    view.up = q * Vector3{0, 1, 0};
    view.forward = q * Vector3{0, 0, 1};
    view.screenSize = {cam->pixelWidth(), cam->pixelHeight()};
    view.recordOnly = recordOnly;
    layer.camera = true;
    layer.viewProjection = view.viewProjection;
    layer.cameraPosition = view.position;

    const Rect screen{0, 0, view.screenSize.x, view.screenSize.y};
    std::vector<WorldDraw> transparent;
    // A renderer may enable or disable others while drawing (it should not): walk a copy.
    std::vector<Renderer*> renderers = Renderer::active();
    for (Renderer* r : renderers) {
        // The copied list can still hold a renderer that was disabled earlier in this walk.
        if (!r->isActiveAndEnabled()) continue;
        Vector3 lo, hi;
        if (!r->GetBounds(lo, hi)) continue;
        Rect rect;
        if (!ProjectBounds(view.viewProjection, view.screenSize, lo, hi, rect)) continue;
        if (rect.xMax() < screen.xMin() || rect.xMin() > screen.xMax() || rect.yMax() < screen.yMin() ||
            rect.yMin() > screen.yMax())
            continue;
        Vector3 centre = (lo + hi) * 0.5f;
        // Depth along the view direction, not straight-line distance; it also serves as the sort
        // key for transparent draws.
        float distance = Vector3::Dot(centre - view.position, view.forward);
        // Wholly beyond the far plane or in front of the near one.
        float reach = (hi - lo).Magnitude() * 0.5f;
        // Half the box diagonal covers its extent in any direction, so the test errs towards
        // keeping: centre at 105, reach 10 and far plane 100 give 95, and the renderer stays.
        if (distance - reach > cam->farClipPlane || distance + reach < cam->nearClipPlane) continue;
        WorldDraw d;
        if (!r->BuildDraw(view, d)) continue;
        // Set after BuildDraw, so anything a renderer wrote to these fields is replaced.
        d.renderer = r->GetInstanceID();
        d.objectName = r->gameObject() ? r->gameObject()->name() : std::string();
        d.distance = distance;
        d.screenRect = rect;
        if (d.blend == WorldBlend::Opaque) layer.draws.push_back(std::move(d));
        else transparent.push_back(std::move(d));
    }
    // Opaque draws by sorting order (a backdrop that tests no depth comes first), in
    // the order their renderers were made within one; transparent draws after them:
    // by sorting order, then from far to near.
    std::stable_sort(layer.draws.begin(), layer.draws.end(),
                     [](const WorldDraw& a, const WorldDraw& b) { return a.sortingOrder < b.sortingOrder; });
    // Sorting order outranks depth: order 0 at distances 5 and 9 and order 1 at 20 come out as 9,
    // 5, 20. Full ties keep the renderers' order.
    std::stable_sort(transparent.begin(), transparent.end(), [](const WorldDraw& a, const WorldDraw& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    for (WorldDraw& d : transparent) layer.draws.push_back(std::move(d));
}

}  // namespace engine
