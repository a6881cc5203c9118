#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace NetMSG {

// A byte buffer with typed big-endian puts and gets, the storage of the path finder's map files.
// The puts store into the allocated storage and never lengthen it: a put past its end writes
// nothing and sets overflowed(), which the writers report. A get past the content yields 0xFF for
// each missing byte (a short or int reads -1), as the file format has always read.
class ByteBuffer {
public:
    // Storage of that many bytes, all of it content; position 0.
    static ByteBuffer Allocate(std::size_t capacity);
    // The given bytes as content (copied); position 0.
    static ByteBuffer Wrap(std::span<const uint8_t> bytes);

    void putShort(int16_t value);
    void putInt(int32_t value);
    void putFloat(float value);
    void putBool(bool value);
    void put(uint8_t value);

    uint8_t Get();
    int16_t GetShort();
    int32_t GetInt();
    float GetFloat();
    bool GetBool();

    // The content ends at the current position, which goes back to 0.
    void Flip();
    // Empty content, position 0.
    void Clear();
    std::vector<uint8_t> ToArray() const;
    // Releases the storage.
    void Close();

    std::size_t position() const { return _position; }
    std::size_t length() const { return _length; }
    std::size_t remaining() const { return _position < _length ? _length - _position : 0; }
    bool overflowed() const { return _overflowed; }

private:
    void PutBytes(const uint8_t *bytes, std::size_t count);

    std::vector<uint8_t> _storage;
    std::size_t _length = 0;
    std::size_t _position = 0;
    // Saved position; -1 = none. Every constructor, Flip and Clear reset it.
    int64_t _bookmark = -1;
    bool _overflowed = false;
};

} // namespace NetMSG
