/*
 * Gives each test an engine over a temporary folder, and collects what is logged so that
 * unexpected errors fail the test. RestartEngine builds every engine, the first included, from the
 * current list of asset folders. Tests then write assets, load scenes and step frames by hand.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>
#include <thread>

extern const char SourceFolder[];

namespace Testing {
namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vaultrix-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw FileError("Cannot make a temporary folder");
    return pattern;
}

} // namespace

EngineTest::EngineTest()
    : folder(MakeTempFolder()),
      assetFolders{folder / "assets"},
      redirect([this](Log::Level level, std::string_view text) {
          const std::scoped_lock lock(logLock);
          log[level].emplace_back(text);
      }) {
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are checked too and its
    // folder is no longer in use when removed.
    engine.reset();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "The test did not expect these errors";
    std::filesystem::remove_all(folder);
}

std::filesystem::path EngineTest::SourcePath(const std::string& relative) {
    return std::filesystem::path(SourceFolder) / relative;
}

void EngineTest::RestartEngine() {
    // The registry lives in the engine, so it is copied out before the old one is destroyed. The
    // first call starts with an empty one.
    TypeRegistry types = engine ? engine->types : TypeRegistry();
    engine.reset();
    engine = std::make_unique<Engine>(EngineOptions{.assetFolders = assetFolders,
                                                    .dataFolder = DataFolder(),
                                                    .seed = 1,
                                                    .virtualClock = StartTime});
    engine->types = std::move(types);
}

void EngineTest::UsePackagedAssets() {
    // The packaged folder goes in front because WriteAsset writes to the last one. At the back, it
    // would have tests write into the repository.
    assetFolders.insert(assetFolders.begin(), SourcePath("assets"));
    RestartEngine();
}

void EngineTest::WriteAsset(const std::string& file, std::string_view content) {
    const std::filesystem::path path = assetFolders.back() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

void EngineTest::LoadObjects(std::string_view objects) {
    const std::string name = fmt::format("Test{}", ++scenes);
    WriteAsset(fmt::format("Scenes/{}.json", name), fmt::format("{{\"children\": [{}]}}", objects));
    GetWorld().LoadScene(name, LoadSceneMode::Additive);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine->RunFrame(false);
}

void EngineTest::StepSeconds(double seconds) {
    Step(RoundToInt(seconds / Clock::VirtualFrameTime));
}

bool EngineTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is checked again after the last frame, so one met there still counts. At half
    // a millisecond each, the default 20,000 frames give other threads at least ten real seconds.
    for (int i = 0; i < maxFrames && !done(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

std::vector<std::string> EngineTest::TakeLog(Log::Level level) {
    const std::scoped_lock lock(logLock);
    return std::exchange(log[level], {});
}

} // namespace Testing
