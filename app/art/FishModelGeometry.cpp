// The lofted model of a fish design: elliptic cross-sections along a spine that
// follow the side profile, the tail and the other fins, and the eyes, with the
// rig that bends it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/art/FishDesign.h"
#include "app/art/FishModelArt.h"

namespace SolitaireMarlune::art {
namespace {

using engine::Mesh;
using engine::MeshVertex;
using engine::SpineRig;
using engine::Vector3;
using namespace fish;

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Length runs from the nose (s 0, z +0.5) to the tail tip (s 1, z -0.5).
float ZOf(float s) { return 0.5f - s; }

struct Builder {
    const Design& d;
    Mesh mesh;
    SpineRig rig;

    explicit Builder(const Design& design) : d(design) {}

    struct Px {
        double x, y;
    };
    std::uint32_t Add(Vector3 p, Px uvPixels, float fin = 0) {
        MeshVertex v;
        v.position = p;
        v.uv = {static_cast<float>(uvPixels.x / kSkinW), static_cast<float>(1 - uvPixels.y / kSkinH)};
        mesh.vertices.push_back(v);
        rig.spine.push_back(std::clamp(0.5f - p.z, 0.0f, 1.0f));
        rig.fin.push_back(fin);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }

    // Half height of the body at s (share of the length), before the belly's drop.
    float HalfHeight(float s) const {
        const float H = d.height / 2;
        const float nose = d.snout;
        if (s < nose) return H * 0.18f;
        const float be = d.bodyEnd;
        const float m = nose + (be - nose) * d.maxAt;
        float f;
        if (s <= m) {
            const float t = (s - nose) / (m - nose);
            f = std::pow(std::max(0.0f, 1 - (1 - t) * (1 - t)), 0.5f / d.blunt);
            if (nose > 0) f = 0.18f + (1 - 0.18f) * f;
        } else {
            const float t = (s - m) / (be - m);
            f = 1 - (1 - d.stalk) * Smooth(t);
        }
        return H * f;
    }
    float HalfWidth(float s) const {
        const float h = HalfHeight(s) / (d.height / 2);
        // Narrower toward the tail than the height falls.
        const float taper = s > d.bodyEnd * 0.5f ? 1 - 0.45f * Smooth((s - d.bodyEnd * 0.5f) / (d.bodyEnd * 0.5f)) : 1;
        return d.width / 2 * h * taper;
    }
    // Height of the body's middle line at s: a belly hangs the middle lower.
    float MidY(float s) const {
        const float curl = s > 0.3f ? (s - 0.3f) * (s - 0.3f) : 0.0f;
        return -d.belly * HalfHeight(s) * 0.5f - d.arch * curl;
    }

    static float Shape(float c, float n) { return (c < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(c), 2 / n); }

    Vector3 Surface(float s, float theta) const {
        return {HalfWidth(s) * Shape(std::sin(theta), d.boxy), MidY(s) + HalfHeight(s) * Shape(std::cos(theta), d.boxy),
                ZOf(s)};
    }

    void Body() {
        // Rings along the body and points around each: enough for a smooth outline and
        // light on a fish a third of the screen across, and no more, as every triangle
        // has a cost of its own on a software rasteriser. The side outline (the one
        // mostly seen) follows the rings, so they are the denser.
        const int R = 20, M = 14;
        const float be = d.bodyEnd;
        std::vector<std::uint32_t> ring;
        const std::uint32_t nose = Add({0, MidY(0), ZOf(0)}, {3, 128});
        std::vector<std::uint32_t> prev;
        for (int i = 1; i <= R; ++i) {
            // Rings closer together at the head, where the outline turns fastest.
            const float t = static_cast<float>(i) / R;
            const float s = be * (0.35f * t * t + 0.65f * t);
            std::vector<std::uint32_t> cur;
            for (int j = 0; j < M; ++j) {
                const float theta = 2 * kPi * j / M;
                const float v = theta <= kPi ? theta / kPi : (2 * kPi - theta) / kPi;
                cur.push_back(Add(Surface(s, theta), {3 + (kBodyW - 6) * s / be, 3 + 250 * v}));
            }
            for (int j = 0; j < M; ++j) {
                const int k = (j + 1) % M;
                if (prev.empty()) Tri(nose, cur[k], cur[j]);
                else {
                    Tri(prev[j], prev[k], cur[k]);
                    Tri(prev[j], cur[k], cur[j]);
                }
            }
            prev = std::move(cur);
        }
        const std::uint32_t end = Add({0, MidY(be), ZOf(be) - 0.004f}, {kBodyW - 3, 128});
        for (int j = 0; j < M; ++j) Tri(prev[j], prev[(j + 1) % M], end);
    }

    // A thin two-sided sheet between a root curve and an edge curve, both sampled at
    // a in 0..1 (`na` steps along, `nb` from root to edge: a straight line, divided
    // only as far as the bend and the fin's flap need). `flap` > 0 makes it a moving fin (its vertices carry the signed
    // distance from the root for SpineBend).
    void Sheet(const std::function<Vector3(float)>& root, const std::function<Vector3(float)>& edge, int na, int nb,
               float flapSign = 0) {
        const float thick = 0.004f;
        for (int side = 0; side < 2; ++side) {
            const std::uint32_t base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (int i = 0; i <= na; ++i) {
                const float a = static_cast<float>(i) / na;
                const Vector3 r = root(a), e = edge(a);
                const Vector3 ra = root(std::min(1.0f, a + 0.01f)) - root(std::max(0.0f, a - 0.01f));
                Vector3 nrm = Vector3::Cross(ra, e - r).Normalized();
                if (side) nrm = -nrm;
                for (int j = 0; j <= nb; ++j) {
                    const float b = static_cast<float>(j) / nb;
                    const Vector3 p = Vector3::Lerp(r, e, b) + nrm * thick;
                    const float fin = flapSign == 0 ? 0 : flapSign * Vector3::Distance(p, r);
                    Add(p, {kFinX + 4 + (kFinW - 8) * b, kFinY + 4 + (kFinH - 8) * a}, fin);
                }
            }
            for (int i = 0; i < na; ++i)
                for (int j = 0; j < nb; ++j) {
                    const std::uint32_t q = base + i * (nb + 1) + j;
                    const std::uint32_t r1 = q + nb + 1;
                    if (side == 0) {
                        Tri(q, r1, r1 + 1);
                        Tri(q, r1 + 1, q + 1);
                    } else {
                        Tri(q, r1 + 1, r1);
                        Tri(q, q + 1, r1 + 1);
                    }
                }
        }
    }

    void Tail() {
        const float be = d.bodyEnd;
        const float len = (1 - be) * 1.0f;
        const float rootH = std::max(HalfHeight(be), 0.02f) * 1.1f;
        const Vector3 c{0, MidY(be), ZOf(be) + 0.01f};
        float spread = 0.75f;
        if (d.tail == Tail::Veil) spread = 1.0f;
        if (d.tail == Tail::Crescent) spread = 0.95f;
        const float size = d.tailSize;
        Sheet(
            [&](float a) {
                return c + Vector3{0, rootH * (2 * a - 1), 0};
            },
            [&](float a) {
                const float u = 2 * a - 1;  // -1 bottom lobe .. 1 top lobe
                float r = 1;
                switch (d.tail) {
                    case Tail::Forked: r = 0.62f + 0.38f * std::pow(std::fabs(u), 0.8f); break;
                    case Tail::Crescent: r = 0.35f + 0.65f * std::pow(std::fabs(u), 1.6f); break;
                    case Tail::Rounded: r = 0.78f + 0.22f * std::cos(u * kPi / 2); break;
                    case Tail::Veil: r = 0.85f + 0.15f * std::cos(u * kPi / 2); break;
                    case Tail::Lyre: r = 0.5f + 0.7f * std::pow(std::fabs(u), 3.0f); break;
                }
                const float phi = u * spread;
                const float L = len * size * r;
                return c + Vector3{0, rootH * u + L * std::sin(phi), -L * std::cos(phi)};
            },
            10, 3);
    }

    // A fin along the back (up = 1) or the belly (up = -1) from s0 to s1.
    void MedianFin(float s0, float s1, float height, float up, float spikes) {
        if (height <= 0) return;
        Sheet(
            [&](float a) {
                const float s = s0 + (s1 - s0) * a;
                return Vector3{0, MidY(s) + up * HalfHeight(s) * 0.92f, ZOf(s)};
            },
            [&](float a) {
                const float s = s0 + (s1 - s0) * a;
                float h = height * std::pow(std::sin(kPi * std::min(1.0f, a * 0.85f + 0.1f)), 0.6f);
                if (spikes > 0) h *= 1 + spikes * 0.6f * std::pow(std::fabs(std::sin(a * kPi * 6)), 3.0f);
                // Swept back toward the tail.
                return Vector3{0, MidY(s) + up * (HalfHeight(s) * 0.92f + h), ZOf(s) - h * 0.55f};
            },
            8, 2);
    }

    // A paired fin on both flanks, rooted at s0..s1 at the angle `theta` from the back.
    void PairedFin(float s0, float s1, float theta, float length, Vector3 dir, bool flaps) {
        if (length <= 0) return;
        for (int side = -1; side <= 1; side += 2) {
            const float th = side > 0 ? theta : 2 * kPi - theta;
            Vector3 dd{dir.x * side, dir.y, dir.z};
            dd = dd.Normalized();
            Sheet(
                [&](float a) {
                    return Surface(s0 + (s1 - s0) * a, th) * 0.97f + Vector3{0, 0, ZOf(s0 + (s1 - s0) * a) * 0.03f};
                },
                [&](float a) {
                    const float s = s0 + (s1 - s0) * a;
                    const float l = length * (0.35f + 0.65f * std::sin(kPi * (0.15f + 0.7f * a)));
                    return Surface(s, th) + dd * l;
                },
                5, 2, flaps ? static_cast<float>(side) : 0.0f);
        }
    }

    void Eyes() {
        const float s = d.snout + (d.bodyEnd - d.snout) * 0.11f;
        const float r = std::max(0.02f, HalfHeight(s) * 0.4f) * d.eye;
        const int rings = 3, segs = 12;
        for (int side = -1; side <= 1; side += 2) {
            const float th = side > 0 ? kPi / 2 - 0.45f : 2 * kPi - (kPi / 2 - 0.45f);
            const Vector3 at = Surface(s, th);
            const Vector3 out = Vector3{static_cast<float>(side), 0.28f, 0.3f}.Normalized();
            const Vector3 u = Vector3::Cross(out, {0, 1, 0}).Normalized();
            const Vector3 w = Vector3::Cross(u, out).Normalized();
            const Vector3 centre = at - out * (r * 0.35f);
            const std::uint32_t base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (int i = 0; i <= rings; ++i) {
                const float polar = (kPi / 2) * (1 - static_cast<float>(i) / rings);  // rim to top
                for (int j = 0; j < segs; ++j) {
                    const float az = 2 * kPi * j / segs;
                    const Vector3 p = centre + (u * std::cos(az) + w * std::sin(az)) * (r * std::cos(polar)) +
                                      out * (r * std::sin(polar) * 0.75f);
                    const float a = std::cos(polar) * std::cos(az) * static_cast<float>(side);
                    const float b = std::cos(polar) * std::sin(az);
                    Add(p, {kEyeCx + kEyeR * a, kEyeCy - kEyeR * b});
                }
            }
            for (int i = 0; i < rings; ++i)
                for (int j = 0; j < segs; ++j) {
                    const std::uint32_t a = base + i * segs + j, b = base + i * segs + (j + 1) % segs;
                    const std::uint32_t c = a + segs, e = b + segs;
                    if (side > 0) {
                        Tri(a, c, e);
                        Tri(a, e, b);
                    } else {
                        Tri(a, e, c);
                        Tri(a, b, e);
                    }
                }
        }
    }

    void Normals() {
        std::vector<Vector3> acc(mesh.vertices.size());
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            const Vector3 n = Vector3::Cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                             mesh.vertices[c].position - mesh.vertices[a].position);
            acc[a] += n;
            acc[b] += n;
            acc[c] += n;
        }
        for (std::size_t i = 0; i < acc.size(); ++i) {
            Vector3 n = acc[i];
            if (n.Magnitude() < 1e-12f) n = {0, 1, 0};
            mesh.vertices[i].normal = n.Normalized();
        }
    }

    void Build() {
        Body();
        Tail();
        const float be = d.bodyEnd, n = d.snout;
        MedianFin(n + (be - n) * 0.3f, n + (be - n) * 0.86f, 0.12f * d.dorsal, 1, d.spiky);
        MedianFin(n + (be - n) * 0.58f, n + (be - n) * 0.9f, 0.085f * d.anal, -1, 0);
        PairedFin(n + (be - n) * 0.2f, n + (be - n) * 0.3f, kPi / 2 + 0.35f, 0.12f * d.pectoral, {0.55f, -0.45f, -1},
                  true);
        PairedFin(n + (be - n) * 0.38f, n + (be - n) * 0.46f, kPi - 0.4f, 0.08f * d.pelvic, {0.35f, -1, -0.9f}, false);
        Eyes();
        Normals();

        // Points and collider.
        const float eyeS = n + (be - n) * 0.11f;
        rig.points["MiddleGo"] = {0, MidY(be * 0.45f), ZOf(be * 0.45f)};
        rig.points["mouth"] = {0, MidY(0) - HalfHeight(0.02f) * 0.2f, ZOf(0) - 0.01f};
        rig.points["brain"] = {0, MidY(eyeS) + HalfHeight(eyeS) * 0.55f, ZOf(eyeS) - 0.03f};
        const auto [lo, hi] = mesh.Bounds();
        const Vector3 centre = (lo + hi) * 0.5f;
        float radius = 0;
        for (const MeshVertex& v : mesh.vertices) radius = std::max(radius, Vector3::Distance(v.position, centre));
        rig.colliderCenter = centre;
        rig.colliderRadius = radius * 1.01f;
        rig.length = 1;
        rig.scale = d.scale;
    }
};

}  // namespace

FishModel BuildFishModel(std::string_view view) {
    const Design* found = FindDesign(view);
    const Design design = found ? *found : FallbackDesign(view);
    Builder b(design);
    b.Build();
    FishModel model;
    model.mesh = std::make_shared<Mesh>(std::move(b.mesh));
    model.mesh->name = FishModelPath(view);
    model.rig = std::make_shared<SpineRig>(std::move(b.rig));
    model.rare = design.rare;
    return model;
}

}  // namespace SolitaireMarlune::art
