/*
 * Checks that a stored file is replaced whole or not at all. Both tests write to one path in a
 * temporary folder, then read it back and count the entries beside it, so a stray temporary file
 * fails them as surely as wrong bytes do.
 */
#include "engine/Files.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Kesto::Testing {
namespace {

namespace fs = std::filesystem;

struct FilesTest : testing::Test {
    std::ptrdiff_t fileCount() const { return std::distance(fs::directory_iterator(file.parent_path()), {}); }

    TemporaryFolder folder;
    fs::path file = folder.path / "not yet made" / "a.json";
};

TEST_F(FilesTest, StoresWholeFilesThatOnlyTheirOwnerReadsEvenOverALeftover)
{
    // The zero byte and line ending catch C-string handling and text-mode translation.
    const std::string bytes = std::string(100'000, 'x') + '\0' + "\r\n";
    EXPECT_FALSE(Files::read(file));
    ASSERT_FALSE(Files::store(file, ""));
    EXPECT_EQ(Files::read(file), "");
    EXPECT_FALSE(Files::read(file.parent_path()));

    std::ofstream(file.string() + ".new") << "left by a crash";
    ASSERT_FALSE(Files::store(file, bytes, Files::Access::ownerOnly));
    EXPECT_EQ(Files::read(file), bytes);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fileCount(), 1);

    ASSERT_FALSE(Files::moveAside(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Files::read(file.string() + ".unreadable"), bytes);
}

TEST_F(FilesTest, AnyFailedWriteLeavesTheOldFileAndNothingElse)
{
    ASSERT_FALSE(Files::store(file, "old"));
    for (int failing = 1; failing <= 4; ++failing) {
        int writes = 0;
        const Files::WriteGate gate([&](const fs::path&) {
            // Only one write is refused, so commit must remember an append's failure although
            // later writes succeed. Round 4 expects success and comes last, because it replaces
            // the "old" that earlier rounds look for.
            return ++writes == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
        });
        {
            // The inner scope destroys the writer before the files are counted.
            Files::Writer writer(file, fs::path(file).replace_extension("part"));
            std::ignore = writer.append("ne");
            std::ignore = writer.append("w");
            EXPECT_EQ(Files::read(file), "old");
            EXPECT_EQ(bool(writer.commit()), failing <= 3);
        }
        EXPECT_EQ(Files::read(file), failing <= 3 ? "old" : "new");
        EXPECT_EQ(fileCount(), 1);
    }
}

} // namespace
} // namespace Kesto::Testing
