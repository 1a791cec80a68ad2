/*
 * Queues the download requests of one sheet asset and runs them in turn. BeginDownload fetches the
 * file; FinishDownload, on the main thread, parses it, calls the front callback and starts the
 * next.
 */
#include "backend/sheets/SheetParserContainer.h"

#include "foundation/promises/Dispatcher.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace CorvexFramework::GoogleSheetConfigs {

void DownloadableObject::Load(Callback<> onLoad) {
    StartDownloading([onLoad](bool) { onLoad(); });
}

void SheetParserContainer::Describe(TypeBuilder<SheetParserContainer>& type) {
    type.Base<DownloadableObject>().Field("url", &SheetParserContainer::url);
}

void SheetParserContainer::StartDownloading(Callback<bool> downloadCallback) {
    downloadCallbacks.push_back(std::move(downloadCallback));
    // A size of 1 means that nothing was under way. Any later request is started by
    // FinishDownload.
    if (downloadCallbacks.size() == 1)
        BeginDownload();
}

void SheetParserContainer::BeginDownload() {
    const auto complete = [this](bool succeeded) {
        downloaded = succeeded;
        Dispatcher::RunOnMainThread({this, &SheetParserContainer::FinishDownload});
    };
    Sheet::Download(url, FilePath(), {this, complete});
}

void SheetParserContainer::FinishDownload() {
    try {
        CheckDownload();
    } catch (const std::exception& error) {
        // Rows that cannot be parsed make the download a failure for its callback.
        Log::Exception(error);
        downloaded = false;
    }

    // The callback may ask for another download, or unload this asset.
    const Ref<SheetParserContainer> self = this;
    // The closure owns copies, so it needs nothing of this asset should the callback unload it.
    Log::Guard(
        [callback = downloadCallbacks.front(), succeeded = downloaded] { callback(succeeded); });
    if (!self)
        return;
    downloaded = false;
    // Popped only now: during the callback its entry keeps the queue from being empty, so a new
    // request waits instead of starting a second download.
    downloadCallbacks.pop_front();
    if (!downloadCallbacks.empty())
        BeginDownload();
}

std::filesystem::path SheetParserContainer::FilePath() const {
    return Service<Device>().DataFolder() / Name();
}

void SheetParserContainer::ParseLocalFile() {
    if (const std::optional<std::string> text = Files::Read(FilePath()))
        ParseSheet(Sheet::SplitRows(*text));
}

void SheetParserContainer::CheckDownload() {
    if (downloaded)
        ParseLocalFile();
}

} // namespace CorvexFramework::GoogleSheetConfigs
