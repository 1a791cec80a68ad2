#pragma once

#include "foundation/promises/Dispatcher.h"
#include "game/sheets/SheetParser.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexGoogleSheetParser {

using CorvexFramework::Core::Dispatcher;

class ILoadable : public virtual Object {
public:
    virtual void Load(Callback<> onLoad) = 0;
};

class DownloadableObject : public Asset, public virtual ILoadable {
public:
    static void Describe(TypeBuilder<DownloadableObject>& type) { type.Base<Asset>(); }

    /// Calls `onLoad` whether or not the download succeeds.
    void Load(Callback<> onLoad) override;
    /// The callback hears in a later frame whether it succeeded.
    virtual void StartDownloading(Callback<bool> downloadCallback) = 0;

    /// For callers to keep.
    bool IsDownloading = false;
};

/// An asset that can download its sheet into the data folder and read itself anew from that file.
/// A download that fails leaves both the file and the asset as they were.
class SheetParserContainer : public DownloadableObject {
public:
    enum class Type { TSV, CSV };

    static void Describe(TypeBuilder<SheetParserContainer>& type);

    void StartDownloading(Callback<bool> downloadCallback) override;
    virtual CustomParsers GetCustomParsers() const = 0;
    virtual void ParseSheet(const Sheet::Rows& rows) = 0;

    std::filesystem::path FilePath() const;
    std::string Extension() const { return _type == Type::CSV ? ".csv" : ".tsv"; }
    char GetSeparator() const { return _type == Type::CSV ? ',' : '\t'; }
    /// From the end of a successful download until its callback has returned.
    bool Downloaded() const { return downloaded; }

    /// Does nothing when nothing has been downloaded, in this run or an earlier one.
    void ParseLocalFile();
    void CheckDownload();
    void SetFileDirty() {}

private:
    void OnDownloaded(bool succeeded, Callback<bool> downloadCallback);

    Type _type = Type::TSV;
    std::string _url;
    bool downloaded = false;
};

} // namespace CorvexGoogleSheetParser
