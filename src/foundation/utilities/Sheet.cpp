/*
 * Reads separated text into records through reflection. SplitRows cuts the text into rows,
 * ReadPairs or ReadRow cuts those into cells, and ReadNamed finds the field that a cell's name
 * means and hands both to the caller's CellReader. Such a reader can try ReadCell first and use
 * StoreCell for the types that it turns down. The index functions map identifiers to record
 * positions, and Download fetches a sheet into a file.
 */
#include "foundation/utilities/Sheet.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/Http.h"

namespace CorvexFramework::Sheet {
namespace {

using Strings = std::vector<std::string>;

constexpr double DownloadTimeoutSeconds = 100;

void ReadNamed(const Type& type, void* record, std::string_view name, const std::string& text,
               const CellReader& readCell) {
    for (const Field& field : type.Fields()) {
        if (Text::EqualsIgnoreCase(field.name, name))
            return readCell(field, record, text);
    }
}

Strings SplitList(const std::string& text) {
    // The dash is tried first, so "1-2,3" becomes "1" and "2,3". Text with neither separator is a
    // list of one and keeps its spaces.
    for (const char separator : {'-', ','}) {
        if (text.find(separator) != std::string::npos)
            return Text::Split(Text::Replace(text, " ", ""), separator);
    }
    return {text};
}

} // namespace

Rows SplitRows(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    // CR LF must be replaced first; otherwise each pair would turn into two breaks with an empty
    // row between them.
    Rows rows = Text::Split(Text::Replace(Text::Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
    // A final line break leaves one empty row, and only that one is dropped. Blank rows further up
    // stay, because ReadTable matches rows to records by position.
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

bool ReadCell(const Field& field, void* record, const std::string& text) {
    const Type& type = field.type();
    void* const value = field.address(record);
    if (type == TypeOf<int>())
        *static_cast<int*>(value) = Text::ParseInt(text).value_or(0);
    else if (type == TypeOf<float>())
        *static_cast<float*>(value) = Text::ParseGroupedFloat(text).value_or(0);
    else if (type == TypeOf<std::string>())
        *static_cast<std::string*>(value) = text;
    else if (type == TypeOf<Strings>())
        *static_cast<Strings*>(value) = SplitList(text);
    else
        return false;
    return true;
}

void StoreCell(const Field& field, void* record, const Boxed& value) {
    // Copy works on untyped addresses, so the types must be compared first. They have to be the
    // same: an int is not converted for a float field.
    if (value.type != &field.type())
        throw InvalidCastError("The value for " + field.name + " is no " + field.type().Name());
    field.type().Copy(field.address(record), value.value.get(), {});
}

void ReadPairs(const Type& type, void* record, const Rows& rows, char separator,
               const CellReader& readCell) {
    for (const std::string& row : rows) {
        // A blank row or a lone name is skipped, and cells after the second are ignored.
        if (const Strings cells = Text::Split(row, separator); cells.size() >= 2)
            ReadNamed(type, record, cells[0], cells[1], readCell);
    }
}

void ReadRow(const Type& type, void* record, const std::string& header, const std::string& row,
             char separator, const CellReader& readCell) {
    const Strings names = Text::Split(header, separator), cells = Text::Split(row, separator);
    // Cells pair with names by position. A short row leaves the fields of its missing columns as
    // they were, and cells beyond the header are ignored.
    for (std::size_t column = 0; column < std::min(names.size(), cells.size()); ++column)
        ReadNamed(type, record, names[column], cells[column], readCell);
}

void AddToIndex(Index& index, const std::string& id, std::size_t position) {
    // With the ids A, B, A the index holds A at 0 and B at 1; the third record can then be reached
    // only by its position.
    if (!index.emplace(id, position).second) {
        Log::Error(
            "Cannot add item to the dictionary: <color='white'>{}</color>. "
            "Such Id already added!",
            id);
    }
}

std::optional<std::size_t> FindInIndex(const Index& index, const std::string& id,
                                       std::string_view assetName) {
    // FindById uses this position without a range check, so the index must be built again after
    // records are removed or reordered.
    if (const auto found = index.find(id); found != index.end())
        return found->second;
    Log::Error("Item with Id: {} not found in the config {}", id, assetName);
    return std::nullopt;
}

void Download(const std::string& url, const std::filesystem::path& file, Callback<bool> onDone) {
    if (!Service<Device>().IsInternetReachable()) {
        Log::Error("No internet!");
        return onDone(false);
    }
    // The callback is captured by value because the response may arrive after this function has
    // returned.
    Service<Http>().Send({.url = url, .timeoutSeconds = DownloadTimeoutSeconds, .file = file},
                         [onDone](const HttpResponse& response) {
                             if (!response.Succeeded())
                                 Log::Error(response.error);
                             onDone(response.Succeeded());
                         });
}

} // namespace CorvexFramework::Sheet
