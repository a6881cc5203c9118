/*
 * Keeps the links between portals symmetric, together with the lines that belong to them.
 * AddNeighbor and RemoveNeighbor update this side and then call themselves on the other portal.
 * The other portal's type decides the place: real ones go to neighbors with a line in the world,
 * temporary ones to tempNeighbors with a line in this portal's table.
 */
#include "pathfinding/Portal.h"

#include <algorithm>

#include "pathfinding/PortalMesh.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

namespace {

bool Contains(const std::vector<Portal *> &list, const Portal *portal) {
    return std::find(list.begin(), list.end(), portal) != list.end();
}

} // namespace

void Portal::Init(const PortalData &data, PortalMesh *mesh) {
    _portalMesh = mesh;
    id = data.id;
    position = data.position;
}

void Portal::InitNeighbors() {
    if (!_portalMesh)
        return;
    for (Portal *other : _portalMesh->portalList)
        if (other->id != id)
            AddNeighbor(other);
}

void Portal::AddNeighbor(Portal *other) {
    // Ends the mutual recursion: A adds B, B adds A, and the third call finds B already listed and
    // returns.
    if (!other || other == this || Contains(neighbors, other) || Contains(tempNeighbors, other))
        return;
    if (other->type == kReal) {
        neighbors.push_back(other);
        _world->AddPortalLine(other, this);
    } else {
        tempNeighbors.push_back(other);
        if (!tempNeighborsDistanceDic.contains(other->id)) {
            PooledPortalLine line = PortalLine::Create();
            line->portal1 = other;
            line->portal2 = this;
            // Needs both portals set, as it reads their positions for the path and the distance.
            line->Temporary();
            tempNeighborsDistanceDic.emplace(other->id, std::move(line));
        }
    }
    other->AddNeighbor(this);
}

void Portal::RemoveNeighbor(Portal *other) {
    // The mirrored call stops here once both sides have dropped the link.
    if (!other || (!Contains(neighbors, other) && !Contains(tempNeighbors, other)))
        return;
    if (other->type == kTemporary) {
        std::erase(tempNeighbors, other);
        tempNeighborsDistanceDic.erase(other->id);
    } else {
        std::erase(neighbors, other);
        _world->RemovePortalLine(other, this);
    }
    other->RemoveNeighbor(this);
}

void Portal::ClearAllNeighbors() {
    // Each removal erases the last entry, so the loop rereads the list instead of holding an
    // iterator.
    while (!neighbors.empty())
        RemoveNeighbor(neighbors.back());
}

PooledPortalLine Portal::GetPortalLine(const Portal *other) const {
    if (!other)
        return nullptr;
    auto it = tempNeighborsDistanceDic.find(other->id);
    if (it == tempNeighborsDistanceDic.end())
        return nullptr;
    const PortalLine &filed = *it->second;
    PooledPortalLine copy = PortalLine::Create();
    copy->portal1 = filed.portal1;
    copy->portal2 = filed.portal2;
    copy->path = filed.path;
    // A filed straight line has two points, so the copy's path comes out empty while its distance
    // still carries the full length.
    if (copy->path.size() > 1) {
        copy->path.pop_back();
        copy->path.erase(copy->path.begin());
    }
    copy->distance = filed.distance;
    return copy;
}

} // namespace Lattice::PathFinding
