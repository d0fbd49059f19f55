#pragma once
// For tests that draw: each test process starts its own Xvfb (it picks a free
// display number itself, so tests run in parallel), points DISPLAY at it and
// stops it at the end; Mesa renders in software there. A hidden window gives
// the GL ES 2.0 context.
//
// Mesa's and SDL's libraries keep a few allocations until the process ends
// (some from driver modules already unloaded, which cannot be suppressed by
// name), so leak checking is off in these processes and their children.
#include <memory>

#include <gtest/gtest.h>

#include "SdlWindow.h"

namespace testdisplay {

class XvfbDisplay : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    int pid_ = -1;
};

// A hidden window of that size with its context current, or a failed assertion.
std::unique_ptr<desktop::SdlWindow> openGlWindow(int width, int height);

}  // namespace testdisplay
