#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

// The application object exists only while tests run: test discovery lists the tests without any display.
class GuiTestApp : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char arg0_[5] = "test";
    char* argv_[2] = {arg0_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const guiTestApp = ::testing::AddGlobalTestEnvironment(new GuiTestApp);
