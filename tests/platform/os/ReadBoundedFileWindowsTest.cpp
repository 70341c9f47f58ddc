// What Windows puts at a name that is no file on a disk: the device names every folder has.

#include "platform/os/ReadBoundedFile.h"

#include "tests/platform/os/OsTestFolder.h"

namespace {

class ReadBoundedFileWindowsTest : public OsTestFolder {};

} // namespace

TEST_F(ReadBoundedFileWindowsTest, RefusesADeviceName) {
    for (const String& name : {String("NUL"), NameOf("NUL")}) {
        SCOPED_TRACE(name);
        const TFileRead read = ReadBoundedFile(name, 1024);
        EXPECT_EQ(read.Status, TFileReadStatus::NotRegular);
        EXPECT_EQ(read.Type, TFileType::Device);
    }
}
