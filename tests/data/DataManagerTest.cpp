#include <gtest/gtest.h>

#include <climits>

#include "data/DataManager.h"
#include "support/TestEngine.h"

namespace {

// The offset only hides the number; every value, extremes included, comes back.
TEST(DataManagerTest, StoredIntegersWrapAroundTheOffset) {
    test::TestEngine t;
    for (int value : {0, 1, -1, 123456, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        DataManager::SetInt("k", value);
        EXPECT_EQ(DataManager::GetInt("k"), value);
        EXPECT_NE(t.engine().settings().GetInt("k"), value);
    }
    EXPECT_EQ(DataManager::GetInt("missing"), 0);
}

}  // namespace
