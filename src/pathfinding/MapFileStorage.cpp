/*
 * Converts grids, portal meshes and way-point nets between records in memory and big or small
 * id-named files under a root folder. Writing runs from a Save method through its Bytes method,
 * which fills a fixed-size buffer, to Finish and Save. Reading runs from a Read method through
 * ReadFile and ReadBytes to a Parse method, which pulls fields through a FieldReader and checks
 * them before a record is returned. The Bytes and Parse methods of one kind must list the same
 * fields in the same order, as the format carries no field tags. A refusal travels as a reason
 * string and is logged once, by ReadFile or Save.
 */
#include "pathfinding/MapFileStorage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "data/fileWrite.h"
#include "pathfinding/ByteBuffer.h"
#include "pathfinding/pathLog.h"

namespace fs = std::filesystem;
using NetMSG::ByteBuffer;

namespace Lattice::PathFinding {

namespace {

// Smallest record sizes, the bound on every count read from a file.
constexpr std::size_t kHeaderBytes = 40;
// Two indices of 2 bytes, the blocked and neighbour bytes, and a 2-byte sample count: 2 + 2 + 1 +
// 1 + 2. A cell without samples takes exactly this much.
constexpr std::size_t kMinCellBytes = 8;
// A 2-byte key and a 4-byte height.
constexpr std::size_t kSampleBytes = 6;
// A 4-byte id and three 4-byte coordinates; portals have no variable part, so this is their exact
// size.
constexpr std::size_t kPortalBytes = 16;
// A 2-byte id, 12 bytes of position and the 1-byte neighbour count; each neighbour adds 2 more.
constexpr std::size_t kMinPointBytes = 15;

// Formats with %g, so 0.5 reads "0.5" where std::to_string would give "0.500000".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A null out means the caller doesn't want the reason, so it is dropped.
void SetReason(std::string *out, std::string reason) {
    if (out)
        *out = std::move(reason);
}

// The name of a field for a refusal: "heightTop", or "cell 12 sample key". Built only on failure,
// since a large grid reads millions of fields.
struct Name {
    // Only pointers are held, so the texts must outlive the Name; the callers here pass string
    // literals.
    const char *field = "";
    const char *record = nullptr;
    long index = 0;
    const char *part = "";

    // Left implicit so that a bare literal, or a braced list for the constructor below, can be
    // passed straight to the reader's methods.
    Name(const char *f) : field(f) {}
    Name(const char *r, long i, const char *f) : field(f), record(r), index(i) {}
    // Returns a changed copy, so one Name can serve all three coordinates of a point.
    Name Part(const char *p) const {
        Name n = *this;
        n.part = p;
        return n;
    }
    // {"cell", 12, "sample key"} gives "cell 12 sample key"; "height" with no record gives just
    // "height", and Part(".x") appends to the end.
    std::string Text() const {
        std::string text = record ? std::string(record) + " " + std::to_string(index) + " " : std::string();
        return text + field + part;
    }
};

// Reads fields off a wrapped buffer, refusing to read past the end: the first shortfall names
// the field it cut into.
class FieldReader {
public:
    // The parsers take the span from their caller, and the reader is used only while that span is
    // alive.
    explicit FieldReader(std::span<const uint8_t> bytes) : _buffer(ByteBuffer::Wrap(bytes)) {}

    // A non-empty reason is the failure flag, so Fail must be given a text that isn't empty.
    bool failed() const { return !_reason.empty(); }
    const std::string &reason() const { return _reason; }
    std::size_t remaining() const { return _buffer.remaining(); }

    // Keeps the first reason only. Later failures are usually consequences of it and would hide
    // the field that caused the trouble.
    void Fail(std::string reason) {
        if (_reason.empty())
            _reason = std::move(reason);
    }

    // After any failure this and the other reads return 0 without touching the buffer, so a parser
    // can read several fields in a row and test failed() once, before it relies on the values.
    int16_t Short(const Name &what) { return Has(2, what) ? _buffer.GetShort() : 0; }
    int32_t Int(const Name &what) { return Has(4, what) ? _buffer.GetInt() : 0; }
    uint8_t Byte(const Name &what) { return Has(1, what) ? _buffer.Get() : 0; }
    // Refuses NaN and infinities here, which lets the parsers compare floats without handling
    // them. The bad value is still returned, so failed() has to be tested before use.
    float Float(const Name &what) {
        if (!Has(4, what))
            return 0.0f;
        float value = _buffer.GetFloat();
        if (!std::isfinite(value))
            Fail(what.Text() + " is not a finite number");
        return value;
    }
    // Reads 12 bytes in the order PutPoint writes them; a shortfall names the coordinate, such as
    // "positionInWorld.y".
    Vector3 Point(const Name &what) {
        float x = Float(what.Part(".x"));
        float y = Float(what.Part(".y"));
        float z = Float(what.Part(".z"));
        return {x, y, z};
    }
    // A count that must be 0 or more and whose records (at least perRecord bytes each) fit.
    bool CountFits(long long count, std::size_t perRecord, const Name &what) {
        // Returning false after an earlier failure lets callers use this one call as the gate for
        // all checks made before it.
        if (failed())
            return false;
        // Must come before the cast below, which would turn -1 into a huge unsigned number and
        // give a misleading reason.
        if (count < 0) {
            Fail(what.Text() + " " + std::to_string(count) + " is negative");
            return false;
        }
        // Keeps a corrupt count from driving a large allocation: 3 portals of 16 bytes need 48, so
        // with 40 bytes left the count is refused before any resize.
        if (static_cast<unsigned long long>(count) * perRecord > remaining()) {
            Fail(what.Text() + " " + std::to_string(count) + " needs at least " +
                 std::to_string(static_cast<unsigned long long>(count) * perRecord) + " bytes, " +
                 std::to_string(remaining()) + " left");
            return false;
        }
        return true;
    }
    // Leftover bytes mean the counts and the content disagree, so the file is refused even though
    // every field was read.
    void ExpectEnd() {
        if (!failed() && remaining() > 0)
            Fail(std::to_string(remaining()) + " bytes follow the last record");
    }

private:
    // The gate each read passes through: it requires that nothing has failed and that the whole
    // field is still there, so no field is read in part.
    bool Has(std::size_t bytes, const Name &what) {
        if (failed())
            return false;
        if (_buffer.remaining() < bytes) {
            Fail("the file ends inside " + what.Text());
            return false;
        }
        return true;
    }

    // The read position lives in the buffer, so the order of calls on the reader decides which
    // bytes a field gets.
    ByteBuffer _buffer;
    std::string _reason;
};

// Turns the reader's failure into the empty result of a Parse method. Record can't be deduced from
// the arguments, so the caller names it.
template <class Record> std::optional<Record> Refuse(FieldReader &in, std::string *reason) {
    SetReason(reason, in.reason());
    return std::nullopt;
}

// The whole file, or none with the reason; files larger than any writer makes are refused unread.
std::optional<std::vector<uint8_t>> ReadBytes(const fs::path &file, std::size_t limit, std::string *reason) {
    // The error_code overloads report file system errors as values instead of throwing.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        SetReason(reason, "no such file");
        return std::nullopt;
    }
    auto size = fs::file_size(file, ec);
    if (ec) {
        SetReason(reason, ec.message());
        return std::nullopt;
    }
    // Tested before the vector below is sized, so an oversized file costs no memory.
    if (size > limit) {
        SetReason(reason, std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
                              " a map file of this kind can hold");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    // Fails if the file could not be opened or became shorter since its size was taken. An empty
    // file passes as an empty vector, which the parsers then refuse at their first field.
    if (!in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        SetReason(reason, "could not be read");
        return std::nullopt;
    }
    return bytes;
}

// Shared by the three Read methods: checks the folder, loads the bytes, runs the parser and logs a
// refusal. The parser gets a view of bytes that die on return, so the record must hold its own
// copies.
template <class Record, class Parser>
std::optional<Record> ReadFile(const fs::path &folder, const fs::path &file, std::size_t limit, Parser parse) {
    std::error_code ec;
    // A missing folder gets its own log line and returns early, so it isn't also reported as a
    // refused file.
    if (!fs::is_directory(folder, ec)) {
        pathlog::Error("directoryPath is null : " + folder.string());
        return std::nullopt;
    }
    std::string reason;
    std::optional<std::vector<uint8_t>> bytes = ReadBytes(file, limit, &reason);
    std::optional<Record> record;
    if (bytes)
        record = parse(std::span<const uint8_t>(*bytes), &reason);
    // Covers both failures, unreadable bytes and a rejected parse, since each leaves the record
    // empty and has set the reason.
    if (!record)
        pathlog::Error(MapFileStorage::RefusalLine(file, reason));
    return record;
}

// Empty bytes mean that encoding failed; the reason is logged and the file on disk is left alone.
bool Save(const fs::path &file, const std::optional<std::vector<uint8_t>> &bytes, const std::string &reason) {
    if (!bytes) {
        pathlog::Error("Map file not written: " + file.string() + ": " + reason);
        return false;
    }
    return WriteFileReplacing(file, std::string_view(reinterpret_cast<const char *>(bytes->data()), bytes->size()));
}

// Checks for overflow first, so content cut off at the buffer's end never reaches a file. The
// bytes are copied out before the buffer is closed.
std::optional<std::vector<uint8_t>> Finish(ByteBuffer &buffer, std::size_t capacity, std::string *reason) {
    if (buffer.overflowed()) {
        SetReason(reason, "the content exceeds the " + std::to_string(capacity) + "-byte buffer");
        return std::nullopt;
    }
    buffer.Flip();
    std::vector<uint8_t> bytes = buffer.ToArray();
    buffer.Close();
    return bytes;
}

// Must keep the x, y, z order that FieldReader::Point reads.
void PutPoint(ByteBuffer &buffer, const Vector3 &p) {
    buffer.putFloat(p.x);
    buffer.putFloat(p.y);
    buffer.putFloat(p.z);
}

// Id 7 gives "7.Info". The three kinds share this pattern and are told apart by their folders
// alone.
std::string IdFileName(int id) {
    return std::to_string(id) + ".Info";
}

} // namespace

fs::path MapFileStorage::GridFolder(const fs::path &root) {
    return root / "pathdata/grid/";
}
fs::path MapFileStorage::PortalFolder(const fs::path &root) {
    return root / "pathdata/portal/";
}
fs::path MapFileStorage::PointNetFolder(const fs::path &root) {
    return root / "pathdata/pointNet/";
}
// Used for both saving and reading, so the two can't drift apart: id 7 lies at
// pathdata/grid/7.Info under the root.
fs::path MapFileStorage::GridFile(const fs::path &root, int id) {
    return GridFolder(root) / IdFileName(id);
}
fs::path MapFileStorage::PortalFile(const fs::path &root, int id) {
    return PortalFolder(root) / IdFileName(id);
}
fs::path MapFileStorage::PointNetFile(const fs::path &root, int id) {
    return PointNetFolder(root) / IdFileName(id);
}

// Builds the text that ReadFile logs, kept in one place so that the wording stays the same for
// each kind of map.
std::string MapFileStorage::RefusalLine(const fs::path &file, const std::string &reason) {
    return "Map file refused: " + file.string() + ": " + reason;
}

// Encodes a grid, or returns none with the reason when a count or the buffer is too small for it.
// Index ranges and repeated cells are not examined here; those rules are applied by ParseGridData.
std::optional<std::vector<uint8_t>> MapFileStorage::GridBytes(const GridData &data, std::string *reason) {
    ByteBuffer buffer = ByteBuffer::Allocate(kGridBufferBytes);
    buffer.putShort(data.id);
    PutPoint(buffer, data.positionInWorld);
    // Rows go before columns, the reverse of the order in GridData; ParseGridData reads them the
    // same way round, and swapping only one side would transpose grids.
    buffer.putShort(data.precisionZ);
    buffer.putShort(data.precisionX);
    buffer.putShort(data.cellPrecision);
    buffer.putFloat(data.cellHalfLength);
    buffer.putFloat(data.height);
    buffer.putFloat(data.heightTop);
    buffer.putFloat(data.heightBottom);
    if (data.cellList.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        SetReason(reason, "more cells than the count can hold");
        return std::nullopt;
    }
    buffer.putInt(static_cast<int32_t>(data.cellList.size()));
    // Stops at the first overflow, since Finish rejects the buffer anyway and encoding the
    // remaining cells would be wasted work.
    for (std::size_t i = 0; i < data.cellList.size() && !buffer.overflowed(); ++i) {
        const CellData &cell = data.cellList[i];
        // The count is stored as a signed 16-bit number; a larger size would wrap when cast and
        // read back as a wrong or negative count.
        if (cell.hightDic.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
            SetReason(reason, "cell " + std::to_string(i) + " has " + std::to_string(cell.hightDic.size()) +
                                  " samples; the count holds at most 32767");
            return std::nullopt;
        }
        buffer.putShort(cell.indexXInGrid);
        buffer.putShort(cell.indexZInGrid);
        buffer.putBool(cell.isBlocked);
        buffer.put(cell.neighbors);
        buffer.putShort(static_cast<int16_t>(cell.hightDic.size()));
        for (const auto &[key, value] : cell.hightDic) {
            buffer.putShort(key);
            buffer.putFloat(value);
        }
    }
    return Finish(buffer, kGridBufferBytes, reason);
}

// Encodes 6 bytes of header and 16 per portal, so a mesh of 3 portals takes 54 bytes. The count is
// checked before the buffer is allocated.
std::optional<std::vector<uint8_t>> MapFileStorage::PortalBytes(const PortalMeshData &data, std::string *reason) {
    if (data.portalDataList.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
        SetReason(reason, std::to_string(data.portalDataList.size()) + " portals; the count holds at most 32767");
        return std::nullopt;
    }
    ByteBuffer buffer = ByteBuffer::Allocate(kOtherBufferBytes);
    buffer.putInt(data.id);
    buffer.putShort(static_cast<int16_t>(data.portalDataList.size()));
    for (const PortalData &portal : data.portalDataList) {
        buffer.putInt(portal.id);
        PutPoint(buffer, portal.position);
    }
    return Finish(buffer, kOtherBufferBytes, reason);
}

// Encodes a net whose points vary in size: 15 bytes plus 2 per neighbour, so a point with 4
// neighbours takes 23.
std::optional<std::vector<uint8_t>> MapFileStorage::PointNetBytes(const PointNetData &data, std::string *reason) {
    if (data.pointList.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
        SetReason(reason, std::to_string(data.pointList.size()) + " points; the count holds at most 32767");
        return std::nullopt;
    }
    ByteBuffer buffer = ByteBuffer::Allocate(kOtherBufferBytes);
    buffer.putInt(data.id);
    buffer.putShort(static_cast<int16_t>(data.pointList.size()));
    for (const WayPointData &point : data.pointList) {
        buffer.putShort(point.id);
        PutPoint(buffer, point.position);
        // Kept: the count is one byte, so a list of 256 or more is cut to its size modulo 256.
        std::size_t count = point.neighbors.size() % 256;
        // With 300 neighbours the count is 44 and the first 44 are written; with 256 it is 0 and
        // none are. The loop below uses the same count, which keeps the file readable.
        if (count != point.neighbors.size())
            pathlog::Warning("Way-point " + std::to_string(point.id) + " of net " + std::to_string(data.id) + " has " +
                             std::to_string(point.neighbors.size()) + " neighbours; the file keeps the first " +
                             std::to_string(count));
        buffer.put(static_cast<uint8_t>(count));
        for (std::size_t k = 0; k < count; ++k)
            buffer.putShort(point.neighbors[k]);
    }
    return Finish(buffer, kOtherBufferBytes, reason);
}

// The file name comes from the record's own id, so saving two grids with one id writes to the same
// file. False means that encoding or writing failed.
bool MapFileStorage::SaveGridData(const fs::path &root, const GridData &data) {
    std::string reason;
    auto bytes = GridBytes(data, &reason);
    return Save(GridFile(root, data.id), bytes, reason);
}

bool MapFileStorage::SavePortalLineData(const fs::path &root, const PortalMeshData &data) {
    std::string reason;
    auto bytes = PortalBytes(data, &reason);
    return Save(PortalFile(root, data.id), bytes, reason);
}

bool MapFileStorage::SavePointNetData(const fs::path &root, const PointNetData &data) {
    std::string reason;
    auto bytes = PointNetBytes(data, &reason);
    return Save(PointNetFile(root, data.id), bytes, reason);
}

// Decodes in stages, each relying on the one before: header fields, header ranges, cell count,
// then the cells with their samples. A record is returned only if every check passed, never a
// partly filled one.
std::optional<GridData> MapFileStorage::ParseGridData(std::span<const uint8_t> bytes, std::string *reason) {
    FieldReader in(bytes);
    GridData data;
    data.id = in.Short("id");
    data.positionInWorld = in.Point("positionInWorld");
    data.precisionZ = in.Short("precisionZ");
    data.precisionX = in.Short("precisionX");
    data.cellPrecision = in.Short("cellPrecision");
    data.cellHalfLength = in.Float("cellHalfLength");
    data.height = in.Float("height");
    data.heightTop = in.Float("heightTop");
    data.heightBottom = in.Float("heightBottom");
    int32_t count = in.Int("cell count");
    if (in.failed())
        return Refuse<GridData>(in, reason);

    // The checks form one else-if chain, so the first broken rule is reported. The bounds test
    // reaches the full width to each side: 10 columns with a half length of 0.5 test
    // positionInWorld.x - 10 and + 10. A 4 x 3 grid may list at most 12 cells.
    if (data.precisionX < 1)
        in.Fail("precisionX is " + std::to_string(data.precisionX) + "; a grid has at least one column");
    else if (data.precisionZ < 1)
        in.Fail("precisionZ is " + std::to_string(data.precisionZ) + "; a grid has at least one row");
    else if (data.cellPrecision < 1 || data.cellPrecision > kMaxCellPrecision)
        in.Fail("cellPrecision is " + std::to_string(data.cellPrecision) + "; it must lie in 1.." +
                std::to_string(kMaxCellPrecision));
    else if (!(data.cellHalfLength > 0.0f))
        in.Fail("cellHalfLength is " + Number(data.cellHalfLength) + "; it must be above 0");
    else if (!(data.heightTop > 0.0f))
        in.Fail("heightTop is " + Number(data.heightTop) + "; it must be above 0");
    else if (!(data.heightBottom > 0.0f))
        in.Fail("heightBottom is " + Number(data.heightBottom) + "; it must be above 0");
    else if (!std::isfinite(data.positionInWorld.x - data.cellHalfLength * 2.0f * data.precisionX) ||
             !std::isfinite(data.positionInWorld.x + data.cellHalfLength * 2.0f * data.precisionX) ||
             !std::isfinite(data.positionInWorld.z - data.cellHalfLength * 2.0f * data.precisionZ) ||
             !std::isfinite(data.positionInWorld.z + data.cellHalfLength * 2.0f * data.precisionZ) ||
             !std::isfinite(data.height - data.heightBottom) || !std::isfinite(data.height + data.heightTop))
        in.Fail("the grid's bounds are not finite numbers");
    else if (count > static_cast<long long>(data.precisionX) * data.precisionZ)
        in.Fail("cell count " + std::to_string(count) + " is more than the " + std::to_string(data.precisionX) + " x " +
                std::to_string(data.precisionZ) + " cells of the grid");
    // Also stops here if the chain above failed, and refuses a negative count, which the
    // comparison with columns times rows lets through.
    if (!in.CountFits(count, kMinCellBytes, "cell count"))
        return Refuse<GridData>(in, reason);

    const int px = data.precisionX;
    const int pz = data.precisionZ;
    const int cp = data.cellPrecision;
    // Up to 32767 x 32767, over a billion slots, which is why the duplicate check below has two
    // forms.
    const std::size_t slots = static_cast<std::size_t>(px) * static_cast<std::size_t>(pz);
    // Repeated indices: a bit per slot when that is small, else a sort of the keys afterwards.
    const bool useBits = slots <= (std::size_t(1) << 24);
    // Left empty when the keys are sorted instead, so it may be indexed only while useBits is
    // true.
    std::vector<bool> taken(useBits ? slots : 0);
    std::vector<int64_t> keys;
    if (!useBits)
        keys.reserve(static_cast<std::size_t>(count));
    // The cell that last used each sample key, so repeated keys are found without clearing.
    std::vector<int32_t> sampleOwner(static_cast<std::size_t>(cp) * cp, -1);

    // Sized only now that the count is known to fit both the grid and the remaining bytes.
    data.cellList.resize(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count && !in.failed(); ++i) {
        CellData &cell = data.cellList[static_cast<std::size_t>(i)];
        cell.indexXInGrid = in.Short({"cell", i, "indexXInGrid"});
        cell.indexZInGrid = in.Short({"cell", i, "indexZInGrid"});
        // Any byte other than 0 counts as blocked.
        cell.isBlocked = in.Byte({"cell", i, "isBlocked"}) != 0;
        cell.neighbors = in.Byte({"cell", i, "neighbors"});
        int16_t samples = in.Short({"cell", i, "sample count"});
        // Failed reads return 0, and zeros would look like a valid cell at (0, 0), so the loop
        // leaves before using them.
        if (in.failed())
            break;
        auto where = [i] { return "cell " + std::to_string(i); };
        const int x = cell.indexXInGrid;
        const int z = cell.indexZInGrid;
        // Must precede the slot computation, which indexes taken without a further check.
        if (x < 0 || x >= px || z < 0 || z >= pz) {
            in.Fail(where() + " has indices (" + std::to_string(x) + ", " + std::to_string(z) + ") outside the " +
                    std::to_string(px) + " x " + std::to_string(pz) + " grid");
            break;
        }
        // In a grid of 10 columns, the cell (2, 3) gets slot 2 + 3 * 10 = 32, the same numbering
        // as Grid::Key.
        const std::size_t slot = static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * px;
        if (useBits) {
            if (taken[slot]) {
                in.Fail(where() + " repeats the indices (" + std::to_string(x) + ", " + std::to_string(z) + ")");
                break;
            }
            taken[slot] = true;
        } else {
            keys.push_back(static_cast<int64_t>(slot));
        }
        // Sample keys are distinct and lie in 0..cp * cp - 1, so a cell precision of 4 allows at
        // most 16. A negative count passes here and is refused by CountFits next.
        if (samples > cp * cp) {
            in.Fail(where() + " has " + std::to_string(samples) + " samples; a cell has at most " +
                    std::to_string(cp * cp));
            break;
        }
        if (!in.CountFits(samples, kSampleBytes, {"cell", i, "sample count"}))
            break;
        cell.hightDic.reserve(static_cast<std::size_t>(samples));
        for (int s = 0; s < samples; ++s) {
            int16_t key = in.Short({"cell", i, "sample key"});
            float value = in.Float({"cell", i, "sample height"});
            if (in.failed())
                break;
            // Keeps the key within sampleOwner, which has cp * cp entries.
            if (key < 0 || key >= cp * cp) {
                in.Fail(where() + " has the sample key " + std::to_string(key) + "; keys lie in 0.." +
                        std::to_string(cp * cp - 1));
                break;
            }
            // If cell 7 used key 5, entry 5 holds 7: a second key 5 in cell 7 is refused, while
            // cell 8 finds 7 there and may use the key.
            if (sampleOwner[static_cast<std::size_t>(key)] == i) {
                in.Fail(where() + " repeats the sample key " + std::to_string(key));
                break;
            }
            sampleOwner[static_cast<std::size_t>(key)] = i;
            cell.hightDic.emplace_back(key, value);
        }
    }
    // Sorting puts equal slots side by side for adjacent_find. A repeated slot is turned back into
    // indices: with 10 columns, 32 gives 32 % 10 = 2 and 32 / 10 = 3.
    if (!in.failed() && !useBits) {
        std::sort(keys.begin(), keys.end());
        auto repeated = std::adjacent_find(keys.begin(), keys.end());
        if (repeated != keys.end())
            in.Fail("two cells share the indices (" + std::to_string(*repeated % px) + ", " +
                    std::to_string(*repeated / px) + ")");
    }
    in.ExpectEnd();
    if (in.failed())
        return Refuse<GridData>(in, reason);
    return data;
}

// Decodes a portal mesh. Ids must be unique within the file and stay clear of the range the search
// uses for its temporary portals; an empty mesh is accepted.
std::optional<PortalMeshData> MapFileStorage::ParsePortalLineData(std::span<const uint8_t> bytes, std::string *reason) {
    FieldReader in(bytes);
    PortalMeshData data;
    data.id = in.Int("mesh id");
    int16_t count = in.Short("portal count");
    if (!in.failed() && data.id < 1)
        // Its portal ids would lie below 10, where the search numbers its temporary portals.
        in.Fail("mesh id " + std::to_string(data.id) + "; mesh ids start at 1");
    // Also catches a mesh id refused just above, so nothing is allocated for it.
    if (!in.CountFits(count, kPortalBytes, "portal count"))
        return Refuse<PortalMeshData>(in, reason);
    data.portalDataList.resize(static_cast<std::size_t>(count));
    // A hash set rather than a flag per id, because portal ids span 32 bits.
    std::unordered_set<int32_t> ids;
    for (int i = 0; i < count && !in.failed(); ++i) {
        PortalData &portal = data.portalDataList[static_cast<std::size_t>(i)];
        portal.id = in.Int({"portal", i, "id"});
        portal.position = in.Point({"portal", i, "position"});
        if (in.failed())
            break;
        if (portal.id < kFirstPortalId) {
            in.Fail("portal id " + std::to_string(portal.id) + " lies below " + std::to_string(kFirstPortalId) +
                    ", among the search's temporary portals");
            break;
        }
        // insert reports false for an id already present; the loop condition then ends the loop.
        if (!ids.insert(portal.id).second)
            in.Fail("portal id " + std::to_string(portal.id) + " appears twice");
    }
    in.ExpectEnd();
    if (in.failed())
        return Refuse<PortalMeshData>(in, reason);
    return data;
}

// Decodes a way-point net. Point ids must be unique but may be negative, and neighbour ids are
// kept as read.
std::optional<PointNetData> MapFileStorage::ParsePointNetData(std::span<const uint8_t> bytes, std::string *reason) {
    FieldReader in(bytes);
    PointNetData data;
    data.id = in.Int("net id");
    int16_t count = in.Short("point count");
    if (!in.CountFits(count, kMinPointBytes, "point count"))
        return Refuse<PointNetData>(in, reason);
    data.pointList.resize(static_cast<std::size_t>(count));
    // One flag for each of the 65536 values a 16-bit id can take, so no id needs a range check.
    std::vector<bool> seen(std::size_t(1) << 16);
    for (int i = 0; i < count && !in.failed(); ++i) {
        WayPointData &point = data.pointList[static_cast<std::size_t>(i)];
        point.id = in.Short({"point", i, "id"});
        point.position = in.Point({"point", i, "position"});
        uint8_t neighbours = in.Byte({"point", i, "neighbour count"});
        // Checked per point, since the count in the header only vouched for the 15 fixed bytes of
        // each.
        if (!in.CountFits(neighbours, 2, {"point", i, "neighbour count"}))
            break;
        point.neighbors.resize(neighbours);
        for (int k = 0; k < neighbours; ++k)
            point.neighbors[static_cast<std::size_t>(k)] = in.Short({"point", i, "neighbour id"});
        // The unsigned cast maps negative ids to the upper half: -1 becomes 65535, so each id has
        // its own flag.
        std::size_t slot = static_cast<uint16_t>(point.id);
        if (!in.failed() && seen[slot])
            in.Fail("point id " + std::to_string(point.id) + " appears twice");
        seen[slot] = true;
    }
    in.ExpectEnd();
    if (in.failed())
        return Refuse<PointNetData>(in, reason);
    return data;
}

// The id picks the file; the returned record carries the id stored inside it. The size limit is
// the capacity GridBytes encodes into, so one constant governs both directions.
std::optional<GridData> MapFileStorage::ReadGridData(const fs::path &root, int id) {
    return ReadFile<GridData>(GridFolder(root), GridFile(root, id), kGridBufferBytes,
                              [](std::span<const uint8_t> b, std::string *r) { return ParseGridData(b, r); });
}

// None if the folder or file is missing or the content is refused; the cause has been logged by
// then, so callers needn't log it again.
std::optional<PortalMeshData> MapFileStorage::ReadPortalLineData(const fs::path &root, int id) {
    return ReadFile<PortalMeshData>(
        PortalFolder(root), PortalFile(root, id), kOtherBufferBytes,
        [](std::span<const uint8_t> b, std::string *r) { return ParsePortalLineData(b, r); });
}

// Shares its size limit with portal meshes, as PointNetBytes and PortalBytes fill buffers of the
// same capacity.
std::optional<PointNetData> MapFileStorage::ReadPointNetData(const fs::path &root, int id) {
    return ReadFile<PointNetData>(PointNetFolder(root), PointNetFile(root, id), kOtherBufferBytes,
                                  [](std::span<const uint8_t> b, std::string *r) { return ParsePointNetData(b, r); });
}

} // namespace Lattice::PathFinding
