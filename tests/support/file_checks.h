#pragma once

#include "files/file_result.h"

#include <gtest/gtest.h>

// A file operation's success, or its failure with the reason it gave.
inline ::testing::AssertionResult succeeded(const file_result& result) {
    if (result)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "failed: " << result.reason;
}
