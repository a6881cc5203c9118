/*
 * Pins the byte layout of ByteBuffer's puts, and what happens at the buffer's end: reads are
 * padded with 0xFF bytes, while a put that doesn't fit is dropped and flagged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pathfinding/ByteBuffer.h"

using NetMSG::ByteBuffer;

namespace {

// Flip comes before ToArray so the result holds just the bytes put, not all 16 allocated.
std::vector<uint8_t> Written(void (*put)(ByteBuffer &)) {
    ByteBuffer buffer = ByteBuffer::Allocate(16);
    put(buffer);
    buffer.Flip();
    return buffer.ToArray();
}

} // namespace

TEST(ByteBufferTest, PutsWriteBigEndianBytes) {
    struct Row {
        std::string name;
        void (*put)(ByteBuffer &);
        std::vector<uint8_t> bytes;
    };
    const std::vector<Row> rows = {
        {"short -2", [](ByteBuffer &b) { b.putShort(-2); }, {0xFF, 0xFE}},
        {"int 1", [](ByteBuffer &b) { b.putInt(1); }, {0x00, 0x00, 0x00, 0x01}},
        {"float 1.0", [](ByteBuffer &b) { b.putFloat(1.0f); }, {0x3F, 0x80, 0x00, 0x00}},
        {"bool true", [](ByteBuffer &b) { b.putBool(true); }, {0x01}},
        {"byte 0x2C", [](ByteBuffer &b) { b.put(0x2C); }, {0x2C}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Written(row.put), row.bytes);
    }
}

TEST(ByteBufferTest, ReadsPastTheEndAsFFBytes) {
    const std::vector<uint8_t> bytes = {0xAB, 0xCD};
    ByteBuffer buffer = ByteBuffer::Wrap(bytes);
    // The two stored bytes fill the high half and padding the low half. The later reads find only
    // padding: 0xFFFF is -1 as a short, and a nonzero byte is true.
    EXPECT_EQ(buffer.GetInt(), static_cast<int32_t>(0xABCDFFFFu));
    EXPECT_EQ(buffer.GetShort(), -1);
    EXPECT_TRUE(buffer.GetBool());
    EXPECT_EQ(buffer.Get(), 0xFF);
}

TEST(ByteBufferTest, APutPastTheStorageWritesNothingAndIsReported) {
    ByteBuffer buffer = ByteBuffer::Allocate(3);
    buffer.putShort(7);
    EXPECT_FALSE(buffer.overflowed());
    // One byte is left and two are needed, so not even half of the value is stored.
    buffer.putShort(8);
    EXPECT_TRUE(buffer.overflowed());
    buffer.Flip();
    EXPECT_EQ(buffer.ToArray(), (std::vector<uint8_t>{0x00, 0x07}));
}
