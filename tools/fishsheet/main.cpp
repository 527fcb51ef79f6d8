// Draws every generated fish kind into one PNG (a contact sheet), with a small
// software projection in cairo: textured triangles sorted back to front and shaded
// by one light. With --poses, one kind in a row of clip poses instead.
//
//   fishsheet OUT.png [--poses VIEW | --sheet SHEET | --tank ID]
// --sheet writes one generated sprite sheet as it is; --tank draws a tank picture
// with a few fish in front of it, at half the phone's size.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/art/FishModelArt.h"
#include "app/art/GameArt.h"
#include "engine/anim/AnimationClip.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpineBend.h"
#include "engine/resources/Resources.h"

namespace {

using engine::Mesh;
using engine::Vector3;
namespace art = SolitaireMarlune::art;

// The angles DrawMesh hands to Rotate for every position and normal. A default View{} serves the
// contact sheet; the tank sets its own yaw, and the poses add the clip's turn to these defaults.
struct View {
    float yaw = 0.45f, pitch = -0.25f;  // radians: the body turned a little toward the viewer
};

// Yaw turns about the y axis first, then pitch tilts about z, the axis that runs across the
// picture. Swapping the two would tilt a turned fish about its own side axis instead of the
// picture's. Only lengths-preserving turns happen here, so normals can go through it as well as
// positions.
Vector3 Rotate(Vector3 p, const View& v) {
    // Seen from +x (the fish's right side), head to the right of the picture.
    const float cy = std::cos(v.yaw), sy = std::sin(v.yaw);
    Vector3 q{p.x * cy - p.z * sy, p.y, p.x * sy + p.z * cy};
    const float cp = std::cos(v.pitch), sp = std::sin(v.pitch);
    return {q.x * cp - q.y * sp, q.x * sp + q.y * cp, q.z};
}

// Draws one mesh centred at (cx, cy), where one model unit covers `size` picture units. It works
// in two passes: textured triangles from back to front, then their shading as a single layer on
// top. There is no depth buffer, so the order of the triangles alone decides what hides what. The
// caller keeps ownership of `skin`.
void DrawMesh(cairo_t* cr, const Mesh& mesh, cairo_surface_t* skin, double cx, double cy, double size,
              const View& view) {
    const int tw = cairo_image_surface_get_width(skin), th = cairo_image_surface_get_height(skin);
    // A vertex after projection: its place in the picture, its distance from the viewer and its
    // turned normal. The projection is parallel, so depth only serves sorting and never changes
    // the size.
    struct P {
        double sx, sy, depth;
        Vector3 n;
    };
    std::vector<P> pts(mesh.vertices.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vector3 r = Rotate(mesh.vertices[i].position, view);
        const Vector3 n = Rotate(mesh.vertices[i].normal, view);
        // Screen: x right = +z of the model, y down = -y; depth grows away from the viewer at +x.
        pts[i] = {cx + r.z * size, cy - r.y * size, -r.x, n};
    }
    // A triangle that faces the viewer, as indices that are valid both in pts and in
    // mesh.vertices, with the mean depth of its corners as sort key.
    struct T {
        std::uint32_t a, b, c;
        double depth;
    };
    std::vector<T> tris;
    // The bound t + 2 leaves out an incomplete triple at the end of the index list.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // Back faces away (the screen's y points down, so front faces turn clockwise here).
        const double cross =
            (pts[b].sx - pts[a].sx) * (pts[c].sy - pts[a].sy) - (pts[b].sy - pts[a].sy) * (pts[c].sx - pts[a].sx);
        // Zero is dropped along with the back faces, since a triangle seen exactly edge-on covers
        // nothing.
        if (cross >= 0) continue;
        tris.push_back({a, b, c, (pts[a].depth + pts[b].depth + pts[c].depth) / 3});
    }
    // Farthest first, so that nearer triangles paint over those behind them. The shading list
    // below is filled in this same order and relies on it too.
    std::sort(tris.begin(), tris.end(), [](const T& x, const T& y) { return x.depth > y.depth; });
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(skin);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    const Vector3 light = Vector3{0.55f, 0.75f, 0.35f}.Normalized();
    const Vector3 half = (light + Vector3{0, 0, 1}).Normalized();
    // What the second pass needs of a triangle: its enlarged outline as x, y pairs, and one grey
    // with its opacity. The grey is not premultiplied, which is the form cairo_set_source_rgba
    // takes.
    struct Shade {
        double path[6];
        double grey, alpha;
    };
    std::vector<Shade> shades;
    for (const T& t : tris) {
        const std::uint32_t id[3] = {t.a, t.b, t.c};
        double sx[3], sy[3], u[3], v[3];
        Vector3 n{};
        for (int k = 0; k < 3; ++k) {
            sx[k] = pts[id[k]].sx;
            sy[k] = pts[id[k]].sy;
            u[k] = mesh.vertices[id[k]].uv.x * tw;
            // Texture v counts from the bottom while image rows count from the top, so v = 1 lands
            // on row 0. u and v are in texels from here on.
            v[k] = (1 - mesh.vertices[id[k]].uv.y) * th;
            n += pts[id[k]].n;
        }
        // The affine map from the screen to the texture through the three corners.
        const double det = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
        // det is twice the signed area on screen, the same value as the cross product used for
        // culling. solve divides by it, so a triangle with almost no area is left out, of the
        // shading as well.
        if (std::fabs(det) < 1e-9) continue;
        // Finds a, b and c so that a * x + b * y + c equals f at all three corners, by Cramer's
        // rule for the slopes and then corner 0 for the offset. It runs once for u and once for v.
        auto solve = [&](const double* f, double& a, double& b, double& c) {
            a = ((f[1] - f[0]) * (sy[2] - sy[0]) - (f[2] - f[0]) * (sy[1] - sy[0])) / det;
            b = ((sx[1] - sx[0]) * (f[2] - f[0]) - (sx[2] - sx[0]) * (f[1] - f[0])) / det;
            c = f[0] - a * sx[0] - b * sy[0];
        };
        double ua, ub, uc, va, vb, vc;
        solve(u, ua, ub, uc);
        solve(v, va, vb, vc);
        // Each triangle a little larger than itself, so that no seam shows between neighbours.
        Shade sh{};
        const double mx = (sx[0] + sx[1] + sx[2]) / 3, my = (sy[0] + sy[1] + sy[2]) / 3;
        for (int k = 0; k < 3; ++k) {
            const double dx = sx[k] - mx, dy = sy[k] - my, len = std::hypot(dx, dy);
            // Moves each corner 0.7 units outward from the centroid: a corner 7 units away gets
            // the factor 7.7 / 7 = 1.1. A corner that lies on the centroid has no direction to
            // move in and stays.
            const double grow = len > 1e-6 ? (len + 0.7) / len : 1;
            sh.path[2 * k] = mx + dx * grow;
            sh.path[2 * k + 1] = my + dy * grow;
        }
        auto path = [&](const Shade& x) {
            cairo_new_path(cr);
            cairo_move_to(cr, x.path[0], x.path[1]);
            cairo_line_to(cr, x.path[2], x.path[3]);
            cairo_line_to(cr, x.path[4], x.path[5]);
            cairo_close_path(cr);
        };
        path(sh);
        // Slivers (texture stretched many times over a pixel) take a flat colour.
        const double stretch = std::max({std::fabs(ua), std::fabs(ub), std::fabs(va), std::fabs(vb)});
        // The first test keeps out maps that cannot be inverted, which cairo refuses as a pattern
        // matrix. The second limits the change to under 40 texels per picture unit.
        if (std::fabs(ua * vb - ub * va) > 1e-6 && stretch < 40) {
            cairo_matrix_t m;
            // A pattern matrix leads from user space to the pattern, so the screen-to-texture map
            // goes in as it is, not inverted. cairo takes the coefficients column by column: both
            // x factors, both y factors, then the offsets.
            cairo_matrix_init(&m, ua, va, ub, vb, uc, vc);
            cairo_pattern_set_matrix(pattern, &m);
            cairo_set_source(cr, pattern);
        } else {
            // A triangle that meets the texture in a line (a pole): the colour at its first corner.
            const unsigned char* data = cairo_image_surface_get_data(skin);
            const int stride = cairo_image_surface_get_stride(skin);
            // The clamp matters at the texture's edge: u = 1 gives x = tw, one past the last
            // texel.
            const int x = std::clamp(static_cast<int>(u[0]), 0, tw - 1),
                      y = std::clamp(static_cast<int>(v[0]), 0, th - 1);
            const std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            cairo_set_source_rgb(cr, ((px >> 16) & 255) / 255.0, ((px >> 8) & 255) / 255.0, (px & 255) / 255.0);
        }
        cairo_fill(cr);
        n = n.Normalized();
        // Shade toward the dark and a soft highlight where the surface faces the light and the viewer,
        // as one colour laid over the texture.
        const double lambert = std::max(0.0f, Vector3::Dot(n, light));
        // Runs from 0 where the surface faces the light to (1 - 0.35) * 0.8 = 0.52 where it faces
        // away, so the texture never goes fully black.
        const double dark = (1 - (0.35 + 0.65 * lambert)) * 0.8;
        const double shine = std::pow(std::max(0.0f, Vector3::Dot(n, half)), 24.0) * 0.45;
        // Merges a black film of opacity dark and a white one of opacity shine above it into one
        // colour. With dark 0.26 and shine 0.1, alpha is 1 - 0.74 * 0.9 = 0.334 and grey is 0.1 /
        // 0.334, about 0.3. Alpha is at least shine, so grey stays within 1; the test avoids
        // dividing by zero where neither film shows.
        sh.alpha = 1 - (1 - dark) * (1 - shine);
        sh.grey = sh.alpha > 1e-6 ? shine / sh.alpha : 0;
        shades.push_back(sh);
    }
    // The shading in a layer of its own whose triangles replace each other, so that
    // the overlaps of neighbours do not darken twice.
    cairo_push_group(cr);
    // SOURCE has to stay inside the group: used on the picture itself, it would replace the
    // texture with the grey instead of tinting it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Shade& x : shades) {
        cairo_new_path(cr);
        cairo_move_to(cr, x.path[0], x.path[1]);
        cairo_line_to(cr, x.path[2], x.path[3]);
        cairo_line_to(cr, x.path[4], x.path[5]);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, x.grey, x.grey, x.grey, x.alpha);
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
}

// Copies the first sprite of the view's skin sheet into a surface of its own, so that DrawMesh can
// treat texture coordinates as spanning the whole image. The caller must destroy the result.
cairo_surface_t* SkinSurface(const std::string& view) {
    const engine::art::Pixels& px = engine::art::ArtLibrary::Get().SheetPixels(art::FishSkinSheet(view));
    const engine::art::Sheet* sheet = engine::art::ArtLibrary::Get().FindSheet(art::FishSkinSheet(view));
    const engine::art::SpriteRect& r = sheet->sprites.front();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Row by row, because the sheet is px.width pixels wide while cairo picks its own stride. The
    // target offset is in bytes, the source offset in 32-bit pixels. Writing to the data directly
    // needs the flush before and the mark_dirty after.
    for (int y = 0; y < r.height; ++y)
        std::memcpy(data + y * stride, px.argb.data() + static_cast<std::size_t>(r.y + y) * px.width + r.x,
                    static_cast<std::size_t>(r.width) * 4);
    cairo_surface_mark_dirty(s);
    return s;
}

void Backdrop(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.13, 0.55, 0.72);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.03, 0.18, 0.34);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Twice the size without antialiasing (no seams between triangles), then halved.
constexpr int kSuper = 2;
// Opens a picture that callers draw in final units: the scale hides the doubling, so a 1440 x 1000
// picture gets a 2880 x 2000 surface. The context and the surface both go to Finish, which
// releases them.
cairo_t* Begin(int w, int h, cairo_surface_t*& surface) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * kSuper, h * kSuper);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kSuper, kSuper);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    return cr;
}
// Ends what Begin started: shrinks the big surface, writes the PNG and frees everything. The
// result is the exit code for main, 0 only if the file was written.
int Finish(cairo_t* cr, cairo_surface_t* big, int w, int h, const std::string& out) {
    cairo_destroy(cr);
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* c = cairo_create(small);
    cairo_scale(c, 1.0 / kSuper, 1.0 / kSuper);
    cairo_set_source_surface(c, big, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_GOOD);
    cairo_paint(c);
    cairo_destroy(c);
    const cairo_status_t written = cairo_surface_write_to_png(small, out.c_str());
    cairo_surface_destroy(small);
    cairo_surface_destroy(big);
    std::printf("%s: %s\n", out.c_str(), cairo_status_to_string(written));
    return written == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fishsheet OUT.png [--poses VIEW]\n");
        return 2;
    }
    art::RegisterGameArt();
    const std::string out = argv[1];
    const int cellW = 360, cellH = 250;
    // An option counts only when a value follows it; otherwise control runs on to the contact
    // sheet at the end.
    if (argc >= 4 && std::strcmp(argv[2], "--sheet") == 0) {
        const engine::art::Pixels& px = engine::art::ArtLibrary::Get().SheetPixels(argv[3]);
        if (px.argb.empty()) return 1;
        // The surface borrows the library's pixels without copying them, so destroying it leaves
        // them alone. The const_cast only satisfies cairo's signature, as the surface is just
        // read.
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(px.argb.data())), CAIRO_FORMAT_ARGB32, px.width,
            px.height, px.width * 4);
        const cairo_status_t written = cairo_surface_write_to_png(s, out.c_str());
        cairo_surface_destroy(s);
        return written == CAIRO_STATUS_SUCCESS ? 0 : 1;
    }
    if (argc >= 4 && std::strcmp(argv[2], "--tank") == 0) {
        const std::string sheet = std::string("SceneTexture/scene") + argv[3];
        const engine::art::Pixels& px = engine::art::ArtLibrary::Get().SheetPixels(sheet);
        if (px.argb.empty()) return 1;
        const int w = px.width / 2, h = px.height / 2;
        cairo_surface_t* surface = nullptr;
        cairo_t* cr = Begin(w, h, surface);
        cairo_surface_t* bg = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(px.argb.data())), CAIRO_FORMAT_ARGB32, px.width,
            px.height, px.width * 4);
        cairo_save(cr);
        // Together with Begin's factor of 2 this gives 1, so the tank picture reaches the big
        // surface pixel for pixel and is reduced only in Finish. The save and restore keep the
        // factor away from the fish.
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, bg, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(bg);
        const auto& views = art::FishModelViews();
        // Centre as fractions of the width and height, then a size factor. Fish are drawn in this
        // order, so a later one covers an earlier one where they overlap.
        const double spots[][3] = {
            {0.3, 0.3, 1}, {0.7, 0.45, 0.8}, {0.4, 0.6, 1.1}, {0.75, 0.2, 0.7}, {0.25, 0.78, 0.9}};
        for (int i = 0; i < 5; ++i) {
            const std::string& view = views[(std::atoi(argv[3]) * 5 + i * 7) % views.size()];
            art::FishModel model = art::BuildFishModel(view);
            cairo_surface_t* skin = SkinSurface(view);
            View v;
            // Odd fish keep the head to the right; even ones get a yaw of about 2.64, nearly half
            // a turn, and face left.
            v.yaw = i % 2 ? 0.5f : -0.5f + 3.14159f;
            DrawMesh(cr, *model.mesh, skin, w * spots[i][0], h * spots[i][1], 110 * model.rig->scale * spots[i][2], v);
            cairo_surface_destroy(skin);
        }
        return Finish(cr, surface, w, h, out);
    }
    if (argc >= 4 && std::strcmp(argv[2], "--poses") == 0) {
        const std::string view = argv[3];
        const char* clips[] = {"swimming",   "amazed",        "backflip",  "define",    "frightened", "happily",
                               "happysmile", "rotation",      "sayhello",  "sleep",     "think",      "unhappy",
                               "wavehand",   "bend_vertical", "bend_left", "bend_right"};
        const int cols = 4, rows = 4;
        cairo_surface_t* surface = nullptr;
        cairo_t* cr = Begin(cols * cellW, rows * cellH, surface);
        Backdrop(cr, cols * cellW, rows * cellH);
        cairo_surface_t* skin = SkinSurface(view);
        art::FishModel model = art::BuildFishModel(view);
        for (int i = 0; i < 16; ++i) {
            auto text = engine::Resources::LoadText(std::string("Animation/Fish/") + clips[i]);
            auto clip = text ? engine::AnimationClip::LoadFromJson(*text, clips[i]) : nullptr;
            // Each pose bends a fresh object from the same rest mesh, so nothing of one clip
            // carries over into the next.
            engine::GameObject* go = engine::GameObject::Create("model");
            auto* bend = go->AddComponent<engine::SpineBend>();
            bend->SetRest(model.mesh, model.rig);
            // Takes the pose 35% of the way into the clip. A clip that fails to load is skipped
            // here, and its cell shows the unsampled model. Refresh comes after the sampling and
            // before mesh() is read.
            if (clip) clip->Sample(clip->length() * 0.35f, bend->Binding());
            bend->Refresh();
            // The model's own turn (backflip, rotation) shown by turning the view.
            const Vector3 e = go->transform()->localEulerAngles();
            View v;
            // Euler angles are in degrees and View is in radians: a turn of 180 adds about 3.14 to
            // the yaw.
            v.yaw += e.y * 0.0174533f;
            v.pitch += e.x * 0.0174533f;
            const int col = i % cols, row = i / cols;
            DrawMesh(cr, *bend->mesh(), skin, (col + 0.5) * cellW, (row + 0.5) * cellH, 200, v);
            // The label comes after the fish so that it lies on top, and sets its own colour
            // because DrawMesh leaves another source behind.
            cairo_move_to(cr, col * cellW + 10, row * cellH + 22);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_font_size(cr, 16);
            cairo_show_text(cr, clips[i]);
        }
        cairo_surface_destroy(skin);
        return Finish(cr, surface, cols * cellW, rows * cellH, out);
    }
    const auto& views = art::FishModelViews();
    // Rounds up, so that a last row that is only partly filled still gets its space: 13 views in 6
    // columns need 3 rows.
    const int cols = 6, rows = static_cast<int>((views.size() + cols - 1) / cols);
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = Begin(cols * cellW, rows * cellH, surface);
    Backdrop(cr, cols * cellW, rows * cellH);
    for (std::size_t i = 0; i < views.size(); ++i) {
        art::FishModel model = art::BuildFishModel(views[i]);
        cairo_surface_t* skin = SkinSurface(views[i]);
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        const double cx = (col + 0.5) * cellW, cy = (row + 0.5) * cellH;
        // rig->scale keeps the kinds' relative sizes, so a small kind also looks small in its
        // cell.
        DrawMesh(cr, *model.mesh, skin, cx, cy, 150 * model.rig->scale, View{});
        cairo_surface_destroy(skin);
        cairo_move_to(cr, cx - cellW * 0.5 + 10, cy - cellH * 0.5 + 22);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_font_size(cr, 16);
        cairo_show_text(cr, views[i].c_str());
    }
    return Finish(cr, surface, cols * cellW, rows * cellH, out);
}
