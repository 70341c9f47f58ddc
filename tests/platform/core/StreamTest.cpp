/*
 * Drives one memory stream through writing, seeking, reading and shrinking; each step starts from
 * the position and contents the previous one left, so their order matters.
 */
#include "platform/core/TMemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(MemoryStream, GrowsAsWrittenAndReadsBack) {
    TMemoryStream stream;
    stream.WriteBuffer("abc", 3);
    EXPECT_EQ(stream.Position(), 3);
    stream.SetPosition(5); // beyond the end: the gap reads as zeros once written past
    stream.WriteBuffer("Z", 1);
    EXPECT_EQ(stream.Size(), 6);
    EXPECT_EQ(stream.DataString(), std::string_view("abc\0\0Z", 6));

    stream.SetPosition(1);
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 8), 5);
    EXPECT_EQ(std::memcmp(buffer, "bc\0\0Z", 5), 0);
    EXPECT_EQ(stream.Read(buffer, 8), 0);

    stream.SetPosition(4);
    EXPECT_THROW(stream.ReadBuffer(buffer, 3), EReadError);
    EXPECT_THROW(stream.Seek(-1, soBeginning), EStreamError);
    // The stream still holds 6 bytes, and 6 - 2 = 4.
    EXPECT_EQ(stream.Seek(-2, soEnd), 4);

    // Position 4 lies past the new size, so it is pulled back to 2.
    stream.SetSize(2);
    EXPECT_EQ(stream.Position(), 2);
    stream.Clear();
    EXPECT_EQ(stream.Size(), 0);
}
