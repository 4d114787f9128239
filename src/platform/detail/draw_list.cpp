/*
 * Walks the scene tree from its roots, handing the parent's position, scale and animation factor
 * down, and gathers the sprites and labels it meets into one sorted list. With a parent at x 10
 * and scale 2, a child at local x 3 lands at 10 + 2 * 3 = 16. A destroyed or inactive object, or
 * one with a UiRect, takes its whole subtree out of the list.
 */
#include "draw_list.h"

#include <algorithm>

#include "platform/ui.h"

namespace platform {
namespace {

void collect(const SceneObject& o, Vec3 parentPos, Vec3 parentScale, float parentAnim, std::vector<WorldItem>& out) {
  if (o.destroyed() || !o.activeSelf() || o.get<UiRect>()) return;
  Vec3 p = o.position(), s = o.scale();
  Vec3 pos{parentPos.x + parentScale.x * p.x, parentPos.y + parentScale.y * p.y, parentPos.z + parentScale.z * p.z};
  Vec3 scale{parentScale.x * s.x, parentScale.y * s.y, parentScale.z * s.z};
  const auto* animator = o.get<Animator>();
  float anim = parentAnim * (animator ? animator->factor() : 1.0f);
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (const auto* sr = componentAs<SpriteRenderer>(c.get()); sr && sr->sprite) {
      out.push_back({sr->sortingOrder, o.serial(), sr, nullptr, pos, scale, anim});
    } else if (const auto* tl = componentAs<TextLabel>(c.get()); tl && !tl->text.empty()) {
      out.push_back({tl->sortingOrder, o.serial(), nullptr, tl, pos, scale, anim});
    }
  }
  for (size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), pos, scale, anim, out);
}

}  // namespace

std::vector<WorldItem> collectWorldItems() {
  std::vector<WorldItem> items;
  for (SceneObject* root : rootObjects()) collect(*root, {}, {1, 1, 1}, 1, items);
  // Drawables of one object share both order and serial, so the sort must be stable to keep them
  // in component order.
  std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    return a.order != b.order ? a.order < b.order : a.serial < b.serial;
  });
  return items;
}

}  // namespace platform
