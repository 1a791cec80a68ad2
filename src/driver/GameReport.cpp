/*
 * Builds the JSON that tells where the run stands. ReportGame gives a fixed set of zeros until the
 * game manager exists and is inited; after that it reads the runner, camera, score and inventory
 * afresh on each call. ReportChunks adds the z of the world loader's active children, in the order
 * of its child list.
 */
#include "driver/GameReport.h"

#include "game/rules/GameManager.h"
#include "game/runner/Course.h"
#include "game/runner/ThirdPersonCharacter.h"
#include "game/world/ScoreCounter.h"
#include "platform/scene/World.h"

namespace Vaultrix {

using namespace Scripts;

namespace {

Json ReportChunks() {
    Json::Items centres;
    for (const auto& chunk : GetWorld().FindWithTag(Constants::WORLD_LOADER)->Children()) {
        if (chunk->IsActive())
            centres.push_back(Course::ZOf(*chunk));
    }
    return centres;
}

} // namespace

Json ReportGame() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->IsInited()) {
        // This answer has no camera or chunk keys, so a reader must look at ready before asking
        // for them.
        return Json::Members{{"ready", false}, {"state", EnumName(GameStateType::None)},
                             {"y", 0},         {"z", 0},
                             {"vy", 0},        {"vz", 0},
                             {"start_z", 0},   {"grounded", false},
                             {"distance", 0},  {"gold", 0}};
    }
    const ThirdPersonCharacter& runner = *game->Character();
    const Vector3 position = runner.Body()->Position(), velocity = runner.Body()->Velocity();
    // Camera minus runner: with the camera at z 4 and the runner at z 10, eye.z is -6 and
    // camera_behind is 6, positive while the camera has the smaller z.
    const Vector3 eye = GetWorld().FindWithTag(Constants::CAMERA)->GetTransform().Position() -
                        runner.GetTransform().Position();
    return Json::Members{{"ready", true},
                         {"state", EnumName(game->CurrentState())},
                         {"y", runner.Height()},
                         {"z", position.z},
                         {"vy", velocity.y},
                         {"vz", velocity.z},
                         {"start_z", Course::ZOf(*game->StartLine())},
                         {"grounded", runner.IsGrounded()},
                         {"distance", ScoreCounter::Instance().Distance()},
                         {"gold", Inventory::Instance().Gold()},
                         {"camera_above", eye.y},
                         {"camera_behind", -eye.z},
                         {"chunks", ReportChunks()}};
}

} // namespace Vaultrix
