/*
 * Sets one opacity on a node and, by recursion, on everything below it.
 */
#include "app/ui/fades.h"

namespace game {

void setBranchOpacity(Node& root, int opacity) {
    root.setOpacity(opacity);
    for (const Ref<Node>& child : root.children()) setBranchOpacity(*child, opacity);
}

void fadeInBranch(Node& root, float seconds) {
    setBranchOpacity(root, 0);
    // Every node ends fully opaque, even one that was partly transparent before.
    root.run(
        tween(seconds, [](Node& node, float share) { setBranchOpacity(node, static_cast<int>(share * kOpaque)); }));
}

}  // namespace game
