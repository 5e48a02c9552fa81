/*
 * Checks that a LogCapture in scope records messages from the three log calls in order, with exact
 * texts, and can filter them by level.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(Log, CaptureKeepsLevelsApartAndExactTexts) {
    LogCapture capture;
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"plain", "careful", "broken"}));
    EXPECT_EQ(capture.texts(LogLevel::Warning), std::vector<std::string>{"careful"});
    EXPECT_EQ(capture.texts(LogLevel::Error), std::vector<std::string>{"broken"});
    EXPECT_EQ(capture.Count("plain"), 1);
}
