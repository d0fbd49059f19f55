// The pipe grid as the Hospital scene authors it, against the code's table of
// right orientations: turned right, every piece lies on the one network from
// IN to OUT, every opening meets another, and a piece with one right turn
// looks different in each of its four. The grid itself is the puzzle's clue.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Host.h"
#include "TestFolders.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/chapters/hospital/Pipe.h"
#include "game/chapters/hospital/PipeCheck.h"

namespace {

using Cell = std::pair<int, int>;  // column, row on the wall, in grid steps
constexpr float kStep = 1.8f;

// The screen-plane directions a piece's arms point in, as (dx, dy) steps.
std::set<Cell> openings(const eng::SceneObject& piece) {
    std::set<Cell> out;
    const eng::Vec3 middle = piece.transform().position();
    for (const eng::SceneObject* arm : piece.children()) {
        if (arm->name().rfind("Arm ", 0) != 0) continue;
        const eng::Vec3 d = arm->transform().position() - middle;
        if (std::abs(d.x) > std::abs(d.y))
            out.insert({d.x > 0 ? 1 : -1, 0});
        else
            out.insert({0, d.y > 0 ? 1 : -1});
    }
    return out;
}

Cell cellOf(eng::Vec3 p, eng::Vec3 origin) {
    return {static_cast<int>(std::lround((p.x - origin.x) / kStep)), static_cast<int>(std::lround((p.y - origin.y) / kStep))};
}

TEST(PipeGrid, TurnedRightEveryPieceLiesOnTheOneNetworkFromInToOut) {
    host::Host game(host::HostOptions{std::filesystem::path(EQ_SOURCE_DIR) / "content",
                                      testsupport::freshDataFolder("hospital-grid"), "Hospital", 1280, 720, 160});
    ASSERT_TRUE(game.start());
    eng::World& world = game.world();
    eng::SceneObject* grid = world.findByPath("/MRIFbx/Wall3/Pipe Grid");
    ASSERT_NE(grid, nullptr);
    grid->setActive(true);

    std::vector<game::Pipe*> pieces = world.findAll<game::Pipe>();
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(game::PipeCheck::kPieces));
    const eng::Vec3 origin = world.findByPath("/MRIFbx/Wall3/Pipe Grid/Pieces")->transform().position();

    std::map<Cell, std::set<Cell>> network;
    for (game::Pipe* pipe : pieces) {
        eng::SceneObject& piece = pipe->object();
        SCOPED_TRACE(piece.name());
        EXPECT_EQ(pipe->Position, 1) << "authored unturned";
        EXPECT_TRUE(piece.transform().localEulerAngles() == eng::Vec3{}) << "the facing turn belongs to the parent";
        std::vector<int> right;
        std::set<std::set<Cell>> looks;
        for (int o = 1; o <= 4; ++o) {
            piece.transform().setLocalEulerAngles({90.0f * static_cast<float>(o - 1), 0, 0});  // as the piece turns
            looks.insert(openings(piece));
            if (game::PipeCheck::accepts(pipe->pipeNumber, o)) right.push_back(o);
        }
        ASSERT_FALSE(right.empty());
        if (right.size() == 1) EXPECT_EQ(looks.size(), 4u) << "one right turn, so four looks";
        piece.transform().setLocalEulerAngles({90.0f * static_cast<float>(right.front() - 1), 0, 0});
        network[cellOf(piece.transform().position(), origin)] = openings(piece);
    }
    ASSERT_EQ(network.size(), pieces.size()) << "one piece a cell";

    // IN and OUT are where an opening at the grid's edge leads out.
    std::set<Cell> outside;
    for (const auto& [cell, open] : network)
        for (const Cell& d : open) {
            const Cell next{cell.first + d.first, cell.second + d.second};
            const auto it = network.find(next);
            if (it == network.end())
                outside.insert(next);
            else
                EXPECT_TRUE(it->second.contains({-d.first, -d.second})) << "an opening meets none at " << next.first << "," << next.second;
        }
    const Cell in = cellOf(world.findByPath("/MRIFbx/Wall3/Pipe Grid/Inlet")->transform().position(), origin);
    const Cell out = cellOf(world.findByPath("/MRIFbx/Wall3/Pipe Grid/Outlet")->transform().position(), origin);
    EXPECT_EQ(outside, (std::set<Cell>{in, out})) << "the only ways out are IN and OUT";

    // Every piece is reached from IN.
    std::set<Cell> reached;
    std::vector<Cell> todo{{in.first + 1, in.second}};
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        if (!network.contains(c) || !reached.insert(c).second) continue;
        for (const Cell& d : network[c]) todo.push_back({c.first + d.first, c.second + d.second});
    }
    EXPECT_EQ(reached.size(), network.size());
}

}  // namespace
