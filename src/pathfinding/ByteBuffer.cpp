/*
 * Moves typed values in and out of a byte vector, most significant byte first. The multi-byte puts
 * funnel into PutBytes and the multi-byte gets into Get, and both sides share one position. A
 * writer therefore has to call Flip before its bytes are read back or exported at their true
 * length.
 */
#include "pathfinding/ByteBuffer.h"

#include <bit>
#include <cstring>

namespace NetMSG {

ByteBuffer ByteBuffer::Allocate(std::size_t capacity) {
    ByteBuffer buffer;
    buffer._storage.assign(capacity, 0);
    buffer._length = capacity;
    return buffer;
}

ByteBuffer ByteBuffer::Wrap(std::span<const uint8_t> bytes) {
    ByteBuffer buffer;
    buffer._storage.assign(bytes.begin(), bytes.end());
    buffer._length = bytes.size();
    return buffer;
}

void ByteBuffer::PutBytes(const uint8_t *bytes, std::size_t count) {
    // The flag is sticky: with 6 bytes of storage and position 4, a refused putInt also makes a
    // following putShort fail, although its 2 bytes would fit. The output thus never has a gap in
    // the middle.
    if (_overflowed || _position + count > _storage.size()) {
        _overflowed = true;
        return;
    }
    std::memcpy(_storage.data() + _position, bytes, count);
    _position += count;
}

void ByteBuffer::putShort(int16_t value) {
    auto v = static_cast<uint16_t>(value);
    uint8_t bytes[2] = {uint8_t(v >> 8), uint8_t(v)};
    PutBytes(bytes, 2);
}

void ByteBuffer::putInt(int32_t value) {
    auto v = static_cast<uint32_t>(value);
    uint8_t bytes[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    PutBytes(bytes, 4);
}

void ByteBuffer::putFloat(float value) {
    putInt(static_cast<int32_t>(std::bit_cast<uint32_t>(value)));
}

void ByteBuffer::putBool(bool value) {
    put(value ? 1 : 0);
}

void ByteBuffer::put(uint8_t value) {
    PutBytes(&value, 1);
}

uint8_t ByteBuffer::Get() {
    if (_position >= _length)
        return 0xFF;
    return _storage[_position++];
}

int16_t ByteBuffer::GetShort() {
    // Separate statements fix the order of the reads; operands of | could be evaluated in either
    // order. Bytes 0x01 0x02 give 258.
    uint16_t b0 = Get();
    uint16_t b1 = Get();
    return static_cast<int16_t>(static_cast<uint16_t>((b0 << 8) | b1));
}

int32_t ByteBuffer::GetInt() {
    uint32_t b0 = Get();
    uint32_t b1 = Get();
    uint32_t b2 = Get();
    uint32_t b3 = Get();
    return static_cast<int32_t>((b0 << 24) | (b1 << 16) | (b2 << 8) | b3);
}

float ByteBuffer::GetFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(GetInt()));
}

bool ByteBuffer::GetBool() {
    return Get() != 0;
}

void ByteBuffer::Flip() {
    _bookmark = -1;
    // The length must take the position before the position is reset, or the content would be
    // empty.
    _length = _position;
    _position = 0;
}

void ByteBuffer::Clear() {
    _bookmark = -1;
    _position = 0;
    _length = 0;
}

std::vector<uint8_t> ByteBuffer::ToArray() const {
    // Copies from the start whatever the position is. Before Flip, an allocated buffer yields its
    // full capacity, unwritten zeros included.
    return std::vector<uint8_t>(_storage.begin(), _storage.begin() + static_cast<std::ptrdiff_t>(_length));
}

void ByteBuffer::Close() {
    _storage.clear();
    _storage.shrink_to_fit();
    _length = 0;
    _position = 0;
}

} // namespace NetMSG
