/*
 * Binds each component type to a name and its settable members to field names, through chained
 * calls on the registry. The strings are separate from the C++ names: renaming a member needs only
 * its pointer changed here, while changing a string changes the name under which the field is
 * registered. A new public member stays unknown to the registry until it gets a Field call of its
 * own.
 */
#include "pathfinding/pathFindingComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "pathfinding/MainPathFinding.h"
#include "pathfinding/authoring/CreateAll.h"
#include "pathfinding/authoring/GridCreator.h"
#include "pathfinding/authoring/NavLineCreator.h"
#include "pathfinding/authoring/PointDrawArea.h"
#include "pathfinding/authoring/PortalCreator.h"
#include "pathfinding/authoring/PortalDrawArea.h"
#include "pathfinding/demo/BaseMove.h"
#include "pathfinding/demo/DynimicBlocks.h"
#include "pathfinding/demo/MoveTest.h"
#include "pathfinding/demo/RandomPath.h"
#include "pathfinding/demo/ShowRandomPoint.h"

using namespace Lattice::PathFinding;

// Defined in the global namespace, as declared in the header; the using directive only shortens
// the component names.
void RegisterPathFindingComponents(engine::ComponentRegistry &registry) {
    registry.Register<MainPathFinding>("MainPathFinding")
        .Field("gridIDList", &MainPathFinding::gridIDList)
        .Field("portalMeshList", &MainPathFinding::portalMeshList)
        .Field("pointNetList", &MainPathFinding::pointNetList);

    registry.Register<BaseMove>("BaseMove")
        .Field("IsNavLine", &BaseMove::IsNavLine)
        .Field("IsUseMouse", &BaseMove::IsUseMouse)
        .Field("canAvoidObject", &BaseMove::canAvoidObject)
        .Field("portalID", &BaseMove::portalID)
        .Field("go", &BaseMove::go);
    // dynimickBlock is public too but has no field, since Make creates it at run time. pos1 and
    // pos2 may stay unset.
    registry.Register<DynimicBlocks>("DynimicBlocks")
        .Field("dynimicBlockID", &DynimicBlocks::dynimicBlockID)
        .Field("halfLength", &DynimicBlocks::halfLength)
        .Field("halfWidth", &DynimicBlocks::halfWidth)
        .Field("pos1", &DynimicBlocks::pos1)
        .Field("pos2", &DynimicBlocks::pos2);
    // With randomList left empty, Awake fills it with the object's children; IsOK is set there and
    // has no field.
    registry.Register<RandomPath>("RandomPath").Field("randomList", &RandomPath::randomList);
    registry.Register<ShowRandomPoint>("ShowRandomPoint");
    // A speed given here lasts only while IsNavLine and IsUseMouse are both off; otherwise Update
    // overwrites it each frame with 2 or 4.
    registry.Register<MoveTest>("MoveTest")
        .Field("mouseGO", &MoveTest::mouseGO)
        .Field("randomPath", &MoveTest::randomPath)
        .Field("IsNavLine", &MoveTest::IsNavLine)
        .Field("IsUseMouse", &MoveTest::IsUseMouse)
        .Field("canAvoidObject", &MoveTest::canAvoidObject)
        .Field("speed", &MoveTest::speed);

    registry.Register<GridCreator>("GridCreator")
        .Field("id", &GridCreator::id)
        .Field("cellSizeX", &GridCreator::cellSizeX)
        .Field("cellSizeZ", &GridCreator::cellSizeZ)
        .Field("cellHalfLength", &GridCreator::cellHalfLength)
        .Field("cellPrecision", &GridCreator::cellPrecision)
        .Field("heightTop", &GridCreator::heightTop)
        .Field("heightBottom", &GridCreator::heightBottom)
        .Field("climbHeight", &GridCreator::climbHeight)
        .Field("gridHeight", &GridCreator::gridHeight);
    registry.Register<PortalCreator>("PortalCreator")
        .Field("portalList", &PortalCreator::portalList)
        .Field("id", &PortalCreator::id);
    registry.Register<PortalDrawArea>("PortalDrawArea")
        .Field("length", &PortalDrawArea::length)
        .Field("width", &PortalDrawArea::width);
    registry.Register<NavLineCreator>("NavLineCreator").Field("id", &NavLineCreator::id);
    registry.Register<PointDrawArea>("PointDrawArea")
        .Field("id", &PointDrawArea::id)
        .Field("neighbors", &PointDrawArea::neighbors);
    registry.Register<CreateAll>("CreateAll");
}
