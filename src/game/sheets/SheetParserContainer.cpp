/*
 * Fetches a sheet into a file in the data folder and rebuilds the asset's records from that file.
 * A download reports its result first, and the parsing and the caller's callback follow on the
 * main thread. Parsing can also be asked for by itself, since it needs only the file.
 */
#include "game/sheets/SheetParserContainer.h"

#include "platform/base/Files.h"
#include "platform/device/Device.h"

namespace CorvexGoogleSheetParser {

void DownloadableObject::Load(Callback<> onLoad) {
    StartDownloading([onLoad](bool) { onLoad(); });
}

void SheetParserContainer::Describe(TypeBuilder<SheetParserContainer>& type) {
    type.Base<DownloadableObject>()
        .Field("_type", &SheetParserContainer::_type)
        .Field("_url", &SheetParserContainer::_url);
}

void SheetParserContainer::StartDownloading(Callback<bool> downloadCallback) {
    Sheet::Download(_url, FilePath(), {this, [this, downloadCallback](bool succeeded) {
                                           OnDownloaded(succeeded, downloadCallback);
                                       }});
}

void SheetParserContainer::OnDownloaded(bool succeeded, Callback<bool> downloadCallback) {
    Log::Info("downloaded config: {}", Name());
    downloaded = succeeded;
    // Parsing comes before the callback, so the callback already finds the new records. The flag
    // drops last, which lets CheckDownload still act from within the callback.
    Dispatcher::RunOnMainThread({this, [this, succeeded, downloadCallback] {
                                     if (succeeded)
                                         ParseLocalFile();
                                     downloadCallback(succeeded);
                                     downloaded = false;
                                 }});
}

std::filesystem::path SheetParserContainer::FilePath() const {
    // Assets with the same name and type share one file, so names must differ.
    return Service<Device>().DataFolder() / (Name() + Extension());
}

void SheetParserContainer::ParseLocalFile() {
    // With no file to read, the present records stay.
    if (const std::optional<std::string> text = Files::Read(FilePath())) {
        Log::Info(*text);
        ParseSheet(Sheet::SplitRows(*text));
    }
}

void SheetParserContainer::CheckDownload() {
    if (downloaded)
        ParseLocalFile();
}

} // namespace CorvexGoogleSheetParser
