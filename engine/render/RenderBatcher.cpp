/*
 * Turns a flat list of draw items into ordered instanced batches. One pass groups items by
 * material and mesh, a second sorts the instances of transparent batches by distance, and a last
 * sort orders the batches themselves. The result holds raw mesh and material pointers, so their
 * owners must outlive it.
 */
#include "engine/render/RenderBatcher.h"

#include <algorithm>
#include <map>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/render/Material.h"

namespace hc::engine {
namespace {

// Squared distance orders the same as distance and saves the root; it is measured to the model's
// translation, not its bounds.
float DistanceSq(const glm::mat4& model, const glm::vec3& camera) {
  const glm::vec3 d = glm::vec3(model[3]) - camera;
  return glm::dot(d, d);
}

}  // namespace

std::vector<DrawBatch> RenderBatcher::Build(const std::vector<DrawItem>& items,
                                            const glm::vec3& cameraPosition) {
  // Batches keep the order their pair was first seen in, so equal keys stay stable frame to frame.
  std::map<std::pair<Material*, Mesh*>, std::size_t> index;
  std::vector<DrawBatch> batches;
  for (const DrawItem& item : items) {
    if (!item.mesh || !item.material) continue;
    // The current batch count is the index a new batch will get; for a known pair it is ignored
    // and the stored index stands.
    auto [it, added] = index.try_emplace({item.material, item.mesh}, batches.size());
    if (added) batches.push_back(DrawBatch{item.mesh, item.material, {}});
    batches[it->second].instances.push_back({item.model, item.tint});
  }
  std::vector<float> farthest(batches.size(), 0.0f);
  for (std::size_t i = 0; i < batches.size(); ++i) {
    DrawBatch& b = batches[i];
    if (!b.material->IsTransparent()) continue;
    std::stable_sort(b.instances.begin(), b.instances.end(),
                     [&](const DrawInstance& x, const DrawInstance& y) {
                       return DistanceSq(x.model, cameraPosition) > DistanceSq(y.model, cameraPosition);
                     });
    // No batch is empty, since each is created together with its first instance, and after the
    // sort the front one is the farthest.
    farthest[i] = DistanceSq(b.instances.front().model, cameraPosition);
  }
  std::vector<std::size_t> order(batches.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting indices instead of batches keeps `farthest` aligned with `batches`. The render queue
  // outranks distance even among transparent batches.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Material* ma = batches[a].material;
    const Material* mb = batches[b].material;
    if (ma->IsTransparent() != mb->IsTransparent()) return !ma->IsTransparent();
    if (ma->RenderQueue() != mb->RenderQueue()) return ma->RenderQueue() < mb->RenderQueue();
    if (ma->IsTransparent()) return farthest[a] > farthest[b];
    return false;
  });
  std::vector<DrawBatch> sorted;
  sorted.reserve(batches.size());
  for (std::size_t i : order) sorted.push_back(std::move(batches[i]));
  return sorted;
}

}  // namespace hc::engine
