/*
 * Keeps the contributor callbacks in a map keyed by a rising id, so walking it once per layer runs
 * that layer's callbacks in registration order.
 */
#include "engine/render/RenderModel.h"

#include <map>

namespace engine {

namespace {
struct Entry {
    RenderModel::Layer layer;
    RenderModel::Contributor fn;
};
std::map<int, Entry>& Contributors() {
    static std::map<int, Entry> list;
    return list;
}
int nextId = 0;
}  // namespace

int RenderModel::AddContributor(Layer layer, Contributor fn) {
    // Ids start at 1, so 0 is never the first id.
    Contributors()[++nextId] = {layer, std::move(fn)};
    return nextId;
}

void RenderModel::RemoveContributor(int id) { Contributors().erase(id); }

void RenderModel::Build(RenderList& list) {
    list.Clear();
    for (Layer layer : {Layer::World, Layer::Scene, Layer::UI}) {
        for (auto& [id, e] : Contributors())
            if (e.layer == layer) e.fn(list);
    }
}

}  // namespace engine
