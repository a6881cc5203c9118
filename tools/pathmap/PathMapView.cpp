/*
 * Draws a loaded world as a top view in a pixel buffer. RenderTopView takes the bounds of the
 * grids, picks a whole-number scale from them and sizes a Canvas, which turns world x and z into
 * pixels and paints rectangles, discs and lines. The layers go on in a fixed order, later ones
 * covering earlier ones: grids, net paths, portal lines, way-points, portals and last the search.
 * The finished buffer is moved out of the canvas.
 */
#include "PathMapView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pathfinding/Grid.h"
#include "pathfinding/PointNet.h"
#include "pathfinding/Portal.h"
#include "pathfinding/World.h"

namespace pathmap {

using namespace Lattice::PathFinding;
using engine::PixelBuffer;

namespace {

constexpr int kMaxWidth = 1200;
// World units added on all four sides. This also keeps the extent above zero, which the scale
// divides by.
constexpr float kMargin = 1.0f;

const uint32_t kBackground = PixelBuffer::Pack(0x1c, 0x20, 0x28);
const uint32_t kGridArea = PixelBuffer::Pack(0x2a, 0x30, 0x3a);
const uint32_t kWalkable = PixelBuffer::Pack(0xd8, 0xd6, 0xcc);
const uint32_t kCellEdge = PixelBuffer::Pack(0xb4, 0xb2, 0xa8);
const uint32_t kBlocked = PixelBuffer::Pack(0x7a, 0x3e, 0x2c);
const uint32_t kOccupied = PixelBuffer::Pack(0xe0, 0xa0, 0x20);
const uint32_t kClosed = PixelBuffer::Pack(0xd0, 0x30, 0x30);
const uint32_t kGridOutline = PixelBuffer::Pack(0x90, 0x98, 0xa8);
const uint32_t kPortal = PixelBuffer::Pack(0xb0, 0x48, 0xe0);
const uint32_t kPortalLine = PixelBuffer::Pack(0x20, 0xc8, 0xe8);
const uint32_t kWayPoint = PixelBuffer::Pack(0xf0, 0xd0, 0x20);
const uint32_t kNetPath = PixelBuffer::Pack(0x2c, 0xa0, 0x44);
const uint32_t kOutline = PixelBuffer::Pack(0x10, 0x10, 0x10);
const uint32_t kTurning = PixelBuffer::Pack(0xf0, 0x80, 0x10);
const uint32_t kWalk = PixelBuffer::Pack(0xe0, 0x20, 0xa0);
const uint32_t kStart = PixelBuffer::Pack(0x30, 0xd0, 0x50);
const uint32_t kTarget = PixelBuffer::Pack(0xe8, 0x30, 0x30);

// X and Y turn world coordinates into pixels, while the drawing methods expect pixels, so callers
// convert first. Y grows with z and nothing is flipped here, so z points up if the buffer's rows
// count upward.
class Canvas {
public:
    Canvas(float minX, float minZ, float scale, int width, int height)
        : _minX(minX), _minZ(minZ), _scale(scale), _image(width, height, kBackground) {}

    PixelBuffer &image() { return _image; }
    float X(float x) const { return (x - _minX) * _scale; }
    float Y(float z) const { return (z - _minZ) * _scale; }
    float scale() const { return _scale; }

    // Covers the pixels the rectangle touches: x from 2.3 to 4.1 paints columns 2, 3 and 4.
    // Coordinates go to SetPixel without clipping here.
    void FillRect(float x0, float y0, float x1, float y1, uint32_t colour) {
        for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
            for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x)
                _image.SetPixel(x, y, colour);
    }
    void FillDisc(float cx, float cy, float r, uint32_t colour) {
        for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r) + 1; ++y)
            for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r) + 1; ++x) {
                float dx = x + 0.5f - cx;
                float dy = y + 0.5f - cy;
                if (dx * dx + dy * dy <= r * r)
                    _image.SetPixel(x, y, colour);
            }
    }
    // A segment of the given width in pixels, stamped as discs along its length.
    void Line(float x0, float y0, float x1, float y1, float width, uint32_t colour) {
        float length = std::hypot(x1 - x0, y1 - y0);
        // Two stamps per pixel leave no gaps: length 10 gives 20 steps and 21 discs. The minimum
        // of 1 avoids a division by zero for a segment without length, which becomes a dot.
        int steps = std::max(1, static_cast<int>(length * 2.0f));
        for (int i = 0; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            FillDisc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width * 0.5f, colour);
        }
    }

private:
    float _minX;
    float _minZ;
    float _scale;
    PixelBuffer _image;
};

void DrawGrid(Canvas &canvas, const Grid &grid) {
    canvas.FillRect(canvas.X(grid.LeftSide()), canvas.Y(grid.BottomSide()), canvas.X(grid.RightSide()),
                    canvas.Y(grid.TopSide()), kGridArea);
    const float side = grid.cellLength * canvas.scale();
    // Seven percent of the cell's side, but at least 2 pixels: a side of 48 gives 3.36, a side of
    // 20 gives 2.
    const float mark = std::max(2.0f, side * 0.07f);
    for (std::size_t i = 0; i < grid.CellCount(); ++i) {
        const Cell &cell = grid.CellAt(i);
        const float x0 = canvas.X(cell.leftSide);
        const float y0 = canvas.Y(cell.bottomSide);
        const float x1 = canvas.X(cell.rightSide);
        const float y1 = canvas.Y(cell.topSide);
        // An open cell is filled twice, first with the edge colour and then one pixel smaller,
        // which leaves a thin border. A blocked cell keeps this single fill and gets no side
        // marks.
        canvas.FillRect(x0, y0, x1, y1, cell.IsBlocked() ? kBlocked : kCellEdge);
        if (!cell.IsBlocked())
            canvas.FillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, cell.IsIn() ? kOccupied : kWalkable);
        if (cell.IsBlocked())
            continue;
        const uint8_t mask = cell.GetNeighborByte();
        // A set bit means the way to that neighbour is open, so a clear bit gets the red mark.
        auto closed = [mask](SideType s) { return (mask & SideBit(s)) == 0; };
        if (closed(SideType::Left))
            canvas.FillRect(x0 + 1, y0 + 1, x0 + 1 + mark, y1 - 1, kClosed);
        if (closed(SideType::Right))
            canvas.FillRect(x1 - 1 - mark, y0 + 1, x1 - 1, y1 - 1, kClosed);
        if (closed(SideType::Bottom))
            canvas.FillRect(x0 + 1, y0 + 1, x1 - 1, y0 + 1 + mark, kClosed);
        if (closed(SideType::Top))
            canvas.FillRect(x0 + 1, y1 - 1 - mark, x1 - 1, y1 - 1, kClosed);
        const float corner = mark * 1.5f;
        if (closed(SideType::LeftBottom))
            canvas.FillRect(x0 + 1, y0 + 1, x0 + 1 + corner, y0 + 1 + corner, kClosed);
        if (closed(SideType::RightBottom))
            canvas.FillRect(x1 - 1 - corner, y0 + 1, x1 - 1, y0 + 1 + corner, kClosed);
        if (closed(SideType::LeftTop))
            canvas.FillRect(x0 + 1, y1 - 1 - corner, x0 + 1 + corner, y1 - 1, kClosed);
        if (closed(SideType::RightTop))
            canvas.FillRect(x1 - 1 - corner, y1 - 1 - corner, x1 - 1, y1 - 1, kClosed);
    }
    const float l = canvas.X(grid.LeftSide());
    const float r = canvas.X(grid.RightSide());
    const float b = canvas.Y(grid.BottomSide());
    const float t = canvas.Y(grid.TopSide());
    canvas.Line(l, b, r, b, 2, kGridOutline);
    canvas.Line(r, b, r, t, 2, kGridOutline);
    canvas.Line(r, t, l, t, 2, kGridOutline);
    canvas.Line(l, t, l, b, 2, kGridOutline);
}

// Draws from start through points; an empty list draws nothing. Segments are shifted one by one
// along their own normals, so a way back along the same points falls on the other side.
void Polyline(Canvas &canvas, const Vector3 &start, const std::vector<Vector3> &points, float offset, float width,
              uint32_t colour) {
    Vector3 from = start;
    for (const Vector3 &to : points) {
        float dx = canvas.X(to.x) - canvas.X(from.x);
        float dy = canvas.Y(to.z) - canvas.Y(from.z);
        float length = std::hypot(dx, dy);
        // To the right of the direction of travel.
        float ox = length > 0 ? dy / length * offset : 0;
        // Travel with dx 10, dy 0 and offset 3 shifts by (0, -3), the right-hand side when z
        // points up. A repeated point has no direction and gets no shift.
        float oy = length > 0 ? -dx / length * offset : 0;
        canvas.Line(canvas.X(from.x) + ox, canvas.Y(from.z) + oy, canvas.X(to.x) + ox, canvas.Y(to.z) + oy, width,
                    colour);
        from = to;
    }
}

void DrawSearch(Canvas &canvas, const SearchOverlay &search) {
    const float border = std::max(2.0f, canvas.scale() * 0.1f);
    for (const Cell *cell : search.turningCells) {
        const float x0 = canvas.X(cell->leftSide);
        const float y0 = canvas.Y(cell->bottomSide);
        const float x1 = canvas.X(cell->rightSide);
        const float y1 = canvas.Y(cell->topSide);
        canvas.FillRect(x0, y0, x1, y0 + border, kTurning);
        canvas.FillRect(x0, y1 - border, x1, y1, kTurning);
        canvas.FillRect(x0, y0, x0 + border, y1, kTurning);
        canvas.FillRect(x1 - border, y0, x1, y1, kTurning);
    }
    const float width = std::max(3.0f, canvas.scale() * 0.18f);
    // An empty path draws nothing here, yet the start and target below still appear. A walk that
    // stops short leaves a visible gap before the target.
    Polyline(canvas, search.from, search.path, 0, width, kWalk);
    for (const Vector3 &point : search.path)
        canvas.FillDisc(canvas.X(point.x), canvas.Y(point.z), width * 0.9f, kWalk);
    const float r = canvas.scale() * 0.25f;
    canvas.FillDisc(canvas.X(search.from.x), canvas.Y(search.from.z), r + 1, kOutline);
    canvas.FillDisc(canvas.X(search.from.x), canvas.Y(search.from.z), r, kStart);
    canvas.FillDisc(canvas.X(search.to.x), canvas.Y(search.to.z), r + 1, kOutline);
    canvas.FillDisc(canvas.X(search.to.x), canvas.Y(search.to.z), r, kTarget);
}

} // namespace

// A null search leaves out the last layer. The picture's size follows the grids alone, so portals
// and way-points do not widen it.
PixelBuffer RenderTopView(const World &world, const SearchOverlay *search) {
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxZ = std::numeric_limits<float>::lowest();
    for (const Grid *grid : world.Grids()) {
        minX = std::min(minX, grid->LeftSide());
        maxX = std::max(maxX, grid->RightSide());
        minZ = std::min(minZ, grid->BottomSide());
        maxZ = std::max(maxZ, grid->TopSide());
    }
    // Without grids the bounds still hold the extreme float values, which give no usable size.
    // This small square grows by the margin to -2..2, a picture of 192 x 192 at scale 48.
    if (world.Grids().empty()) {
        minX = minZ = -1;
        maxX = maxZ = 1;
    }
    minX -= kMargin;
    minZ -= kMargin;
    maxX += kMargin;
    maxZ += kMargin;
    // Rounded down to whole pixels per unit. A width of 102 with margins gives 1200 / 102 = 11.76,
    // so scale 11 and 1122 pixels. Above 1200 units the lower limit of 1 applies and the picture
    // grows wider than kMaxWidth; its height has no limit.
    const float scale = std::clamp(std::floor(kMaxWidth / (maxX - minX)), 1.0f, 48.0f);
    const int width = static_cast<int>(std::ceil((maxX - minX) * scale));
    const int height = static_cast<int>(std::ceil((maxZ - minZ) * scale));
    Canvas canvas(minX, minZ, scale, width, height);

    for (const Grid *grid : world.Grids())
        DrawGrid(canvas, *grid);
    const float lineWidth = std::max(2.0f, scale * 0.12f);
    // A path without point1 has no start to draw from and is skipped. The offset of one line width
    // parts the two directions of a link.
    for (const PointNet *net : world.PointNets())
        for (const PointNetPath *path : net->Paths())
            if (path->point1)
                Polyline(canvas, path->point1->GetPosition(), path->path, lineWidth, lineWidth, kNetPath);
    // The first stored point serves as the start and the others follow; a single point has no
    // segment to draw.
    for (const PortalLine *line : world.StoredPortalLines())
        if (line->path.size() > 1)
            Polyline(canvas, line->path.front(), {line->path.begin() + 1, line->path.end()}, 0, lineWidth * 1.5f,
                     kPortalLine);
    // A second pass over the nets, so the squares lie on top of the paths of all nets.
    for (const PointNet *net : world.PointNets())
        for (std::size_t i = 0; i < net->PointCount(); ++i) {
            const Vector3 &p = net->PointAt(i).GetPosition();
            const float r = scale * 0.22f;
            canvas.FillRect(canvas.X(p.x) - r - 1, canvas.Y(p.z) - r - 1, canvas.X(p.x) + r + 1, canvas.Y(p.z) + r + 1,
                            kOutline);
            canvas.FillRect(canvas.X(p.x) - r, canvas.Y(p.z) - r, canvas.X(p.x) + r, canvas.Y(p.z) + r, kWayPoint);
        }
    for (const Portal *portal : world.Portals()) {
        const float r = scale * 0.2f;
        canvas.FillDisc(canvas.X(portal->position.x), canvas.Y(portal->position.z), r + 1, kOutline);
        canvas.FillDisc(canvas.X(portal->position.x), canvas.Y(portal->position.z), r, kPortal);
    }
    if (search)
        DrawSearch(canvas, *search);
    // image() returns a reference, so without the explicit move the pixels would be copied. The
    // canvas is not used again.
    return std::move(canvas.image());
}

} // namespace pathmap
