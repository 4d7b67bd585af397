#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The running test's name, fit to name one folder: a parameterised test's
// name holds a slash, which would make the folder a subfolder and leave its
// parent behind when the test removes it.
inline std::string testFolderName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}
