#pragma once
// Plays the flow fixture (fixtures/scenes/*.json) through the headless runner.
// A "cold start" is a new world over the same data folder with every
// class-wide value back at its initial value, as a new process would have.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Host.h"
#include "Runner.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/flow/OnlineCalls.h"

namespace flow_test {

inline const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/flow/fixtures";

// Records the online calls, with what the save folder held at each.
struct RecordingOnline : game::OnlineCalls {
    std::vector<std::string> calls;
    std::vector<bool> savedAtCall;  // whether the chapter's object record existed then
    std::string watchedSave;
    void unlockAchievement(std::string_view chapter) override;
    void chapterSelected() override { calls.push_back("chapterSelected"); }
};

class FlowPlay : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new process: class-wide values at their start, the same saves and settings.
    void coldStart(const char* scene = "", int width = 1280, int height = 720);
    void run(const std::string& line) { ASSERT_EQ(runner->runLine(line), "") << line << "\n" << trace.str(); }
    void wait(float seconds) { runner->waitSeconds(seconds); }
    // Steps frames until the scene runs or the seconds are over; the time it took.
    float waitForScene(const std::string& name, float seconds);

    eng::World& world() { return host->world(); }
    eng::SceneObject& obj(const std::string& nameOrPath);
    bool active(const std::string& path) { return obj(path).activeInHierarchy(); }
    bool saved(const std::string& saveName) const;
    double now() { return world().time().time; }

    std::filesystem::path data;
    std::unique_ptr<host::Host> host;
    std::ostringstream trace;
    std::unique_ptr<runner::Runner> runner;
    RecordingOnline online;
};

}  // namespace flow_test
