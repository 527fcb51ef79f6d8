// Triangle meshes for the world-space renderers, and the library that names
// them by resource path ("FishModel/1001"). A program registers a builder per
// path; the vertices are made on the first Get, so a run that never draws a
// mesh (headless) never pays for building it. A mesh whose vertices change
// after creation calls MarkChanged so a drawing backend uploads it again, or
// MarkVerticesChanged when only the vertices moved (a model bent on the CPU each
// frame): its triangles then stay as they were uploaded.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;               // texture coordinates, origin bottom-left
    Color color{1, 1, 1, 1};  // multiplied with the material's colour and texture
};

class Mesh {
public:
    std::string name;
    std::vector<MeshVertex> vertices;
    // Triangles as index triples, counter-clockwise when seen from outside.
    std::vector<std::uint32_t> indices;

    // Counts every change; trianglesRevision() only the changes of `indices`.
    std::uint64_t revision() const { return revision_; }
    std::uint64_t trianglesRevision() const { return trianglesRevision_; }
    void MarkChanged() {
        ++revision_;
        ++trianglesRevision_;
    }
    void MarkVerticesChanged() { ++revision_; }

    // Axis-aligned bounds of the vertices (both zero for an empty mesh).
    std::pair<Vector3, Vector3> Bounds() const {
        if (vertices.empty()) return {};
        Vector3 lo = vertices.front().position, hi = lo;
        for (const MeshVertex& v : vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
        }
        return {lo, hi};
    }

private:
    std::uint64_t revision_ = 0;
    std::uint64_t trianglesRevision_ = 0;
};

class MeshLibrary {
public:
    using Builder = std::function<std::shared_ptr<Mesh>()>;

    // Names a mesh; a path registered before is replaced.
    static void Register(std::string path, Builder build) {
        std::lock_guard lock(mutex());
        entries()[std::move(path)] = Entry{std::move(build), nullptr};
    }
    static bool Has(std::string_view path) {
        std::lock_guard lock(mutex());
        return entries().find(path) != entries().end();
    }
    // The shared mesh of that path, built on the first call; null for an unknown path.
    static std::shared_ptr<Mesh> Get(std::string_view path) {
        std::lock_guard lock(mutex());
        auto it = entries().find(path);
        if (it == entries().end()) return nullptr;
        if (!it->second.mesh && it->second.build) {
            it->second.mesh = it->second.build();
            if (it->second.mesh && it->second.mesh->name.empty()) it->second.mesh->name = it->first;
        }
        return it->second.mesh;
    }
    static void Clear() {
        std::lock_guard lock(mutex());
        entries().clear();
    }

private:
    struct Entry {
        Builder build;
        std::shared_ptr<Mesh> mesh;
    };
    static std::map<std::string, Entry, std::less<>>& entries() {
        static std::map<std::string, Entry, std::less<>> e;
        return e;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
};

}  // namespace engine
