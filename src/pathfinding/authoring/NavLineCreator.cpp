/*
 * Gathers the way points below its object into one net record and hands it to the map file writer.
 * Saving takes two passes: the first numbers the points and records their positions, the second
 * turns their links into those numbers.
 */
#include "pathfinding/authoring/NavLineCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/authoring/PointDrawArea.h"
#include "pathfinding/engineVectors.h"
#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

void NavLineCreator::CreateAPoint() {
    scene().CreateObject("Point", transform())->AddComponent<PointDrawArea>();
}

bool NavLineCreator::SaveAllPoint(const std::filesystem::path &root) {
    PointNetData net;
    net.id = id;
    const std::vector<engine::Transform *> &children = transform()->children();
    std::vector<PointDrawArea *> points;
    for (std::size_t i = 0; i < children.size(); ++i) {
        PointDrawArea *point = children[i]->gameObject()->GetComponent<PointDrawArea>();
        if (!point) {
            pathlog::Warning("Way-point net " + std::to_string(id) + ": child " + children[i]->gameObject()->name() +
                             " has no PointDrawArea and is left out");
            continue;
        }
        // The id counts children that are left out too: if the second of three has no
        // PointDrawArea, the ids are 0 and 2 while the list positions are 0 and 1.
        point->id = static_cast<int16_t>(i);
        net.pointList.push_back({point->id, FromEngine(children[i]->position()), {}});
        points.push_back(point);
    }
    // Runs after the numbering because a link may lead to a later child whose id was still old.
    // points and net.pointList grew together, so i names the same point in both; dead handles are
    // skipped.
    for (std::size_t i = 0; i < points.size(); ++i)
        for (const engine::Handle<PointDrawArea> &handle : points[i]->neighbors)
            if (const PointDrawArea *neighbour = handle.Get())
                net.pointList[i].neighbors.push_back(neighbour->id);
    return MapFileStorage::SavePointNetData(root, net);
}

void NavLineCreator::OnDrawGizmos() {
    const std::vector<engine::Transform *> &children = transform()->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (PointDrawArea *point = children[i]->gameObject()->GetComponent<PointDrawArea>())
            point->id = static_cast<int16_t>(i);
}

} // namespace Lattice::PathFinding
