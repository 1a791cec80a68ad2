#pragma once

#include "backend/sheets/SheetParser.h"
#include "platform/scene/assets/Asset.h"

#include <deque>

namespace CorvexFramework::GoogleSheetConfigs {

class DownloadableObject : public Asset {
public:
    static void Describe(TypeBuilder<DownloadableObject>& type) { type.Base<Asset>(); }

    /// The callback hears in a later frame whether it succeeded.
    virtual void StartDownloading(Callback<bool> downloadCallback) = 0;
    /// Calls `onLoad` whatever the outcome.
    void Load(Callback<> onLoad);

    /// For callers to keep.
    bool IsDownloading = false;
};

/// An asset that downloads its sheet into the data folder and fills its records from that file. A
/// download that fails leaves both as they were.
class SheetParserContainer : public DownloadableObject {
public:
    static void Describe(TypeBuilder<SheetParserContainer>& type);

    /// There is one file, so downloads run in turn; each ends in its own callback.
    void StartDownloading(Callback<bool> downloadCallback) override;
    /// `defaultParsers`, unless a subclass brings its own.
    virtual StringParsers GetCustomParsers() const { return defaultParsers; }
    virtual void ParseSheet(const Sheet::Rows& rows) = 0;

    /// A tab when the address ends in "tsv", and otherwise a comma.
    char GetSeparator() const { return url.ends_with("tsv") ? '\t' : ','; }
    std::filesystem::path FilePath() const;
    /// From the end of a successful download until its callback has returned.
    bool Downloaded() const { return downloaded; }

    /// Does nothing when there is no file.
    void ParseLocalFile();
    void CheckDownload();
    /// For an authoring tool.
    void SetFileDirty() {}

    std::string url;
    /// Set by code: a settings file cannot name a parser.
    StringParsers defaultParsers;

private:
    void BeginDownload();
    void FinishDownload();

    /// The first is that of the download under way.
    std::deque<Callback<bool>> downloadCallbacks;
    bool downloaded = false;
};

} // namespace CorvexFramework::GoogleSheetConfigs
