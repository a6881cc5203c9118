#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "enemy_content/enemyContent.h"
#include "engine/assets/AssetStore.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(QUILLON_SOURCE_DIR) / "assets";

// Rerun the generator (build/enemy_content) when this fails after a change to its tables, and
// commit what it writes: the shipped skills, buffs, trees, effect bodies and body settings are its
// output, byte for byte.
TEST(EnemyContentTest, TheShippedEnemyContentIsTheGeneratorsOutput) {
    test::TempDir dir;
    for (const char *bodies : {"Character/Enemy", "Character/shuijing"}) {
        fs::create_directories(dir.path() / bodies);
        fs::copy(kShipped / bodies, dir.path() / bodies, fs::copy_options::recursive);
    }
    ASSERT_TRUE(enemycontent::Write(dir.path()));
    int compared = 0;
    for (const auto &entry : fs::recursive_directory_iterator(dir.path())) {
        if (!entry.is_regular_file())
            continue;
        fs::path relative = entry.path().lexically_relative(dir.path());
        SCOPED_TRACE(relative.generic_string());
        std::optional<std::string> shipped = engine::AssetStore::ReadFile(kShipped / relative);
        ASSERT_TRUE(shipped.has_value());
        EXPECT_EQ(engine::AssetStore::ReadFile(entry.path()).value_or(""), *shipped);
        ++compared;
    }
    // The thirty kinds' trees and bodies, their skills and the buffs, at the least.
    EXPECT_GT(compared, 100);
}

// A folder without the bodies it patches is refused, and nothing half written is left to ship.
TEST(EnemyContentTest, AMissingBodyStopsTheRun) {
    test::TempDir dir;
    EXPECT_FALSE(enemycontent::Write(dir.path()));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

} // namespace
