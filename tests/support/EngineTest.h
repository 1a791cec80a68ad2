#pragma once

#include "platform/scene/World.h"
#include "platform/scene/assets/Resources.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace Platform;

// Not the whole namespace: it has a Ref, a Field and a Key of its own.
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::EndsWith,
    testing::FloatNear, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs,
    testing::StartsWith, testing::UnorderedElementsAre;

/// A real engine on a virtual clock, with empty asset and data folders of its own. A test fails
/// when it leaves a logged error that it has not taken.
class EngineTest : public testing::Test {
protected:
    static constexpr double StartTime = 1'800'000'000;

    EngineTest();
    ~EngineTest() override;

    /// A path in the repository, such as "assets".
    static std::filesystem::path SourcePath(const std::string& relative);

    std::filesystem::path TempFolder() const { return folder; }
    std::filesystem::path DataFolder() const { return folder / "data"; }

    /// Drops the engine and makes another over the same folders, with the same types registered.
    void RestartEngine();
    /// Restarts the engine with the game's own assets under those that the test writes.
    void UsePackagedAssets();

    /// `file` is named with its extension.
    void WriteAsset(const std::string& file, std::string_view content);
    /// Loads, additively, a scene with these objects: JSON objects separated by commas.
    void LoadObjects(std::string_view objects);

    /// The object at a path from the top of the scene.
    static Ref<SceneObject> Find(std::string_view path) { return GetWorld().Root().Find(path); }

    /// A `T` on a new object.
    template <class T>
    static Ref<T> Spawn() {
        return SceneObject::Create(TypeOf<T>().Name())->template AddComponent<T>();
    }

    /// Frames of 1/60 s, not drawn.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until `done`, leaving other threads time between frames. False after `maxFrames`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int maxFrames = 20'000);

    /// The lines of that level logged since they were last taken.
    std::vector<std::string> TakeLog(Log::Level level);
    std::vector<std::string> TakeErrors() { return TakeLog(Log::Level::Error); }

    std::unique_ptr<Engine> engine;

private:
    std::filesystem::path folder;
    std::vector<std::filesystem::path> assetFolders;
    int scenes = 0;

    std::mutex logLock;
    std::map<Log::Level, std::vector<std::string>> log;
    Log::Redirect redirect;
};

} // namespace Testing
