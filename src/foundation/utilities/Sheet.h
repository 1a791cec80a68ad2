#pragma once

#include "foundation/Framework.h"
#include "platform/base/Event.h"
#include "platform/base/reflection/Reflection.h"

#include <filesystem>
#include <map>

/// Spreadsheets as text, read into described records. A cell is exactly the text between two
/// separators: there is no quoting. A name means the first field so called, in any letter case; one
/// that means none is passed over.
namespace CorvexFramework::Sheet {

using Rows = std::vector<std::string>;
/// Puts a cell's text into that field of the record at an address.
using CellReader = std::function<void(const Field& field, void* record, const std::string& text)>;
/// From an identifier to its record's position.
using Index = std::map<std::string, std::size_t>;

/// A line ends at CR, LF or both. A byte order mark is dropped.
Rows SplitRows(std::string_view text);

/// Reads an int, a float, a string or a list of strings, and returns false for any other type. What
/// is not a number reads as 0. A list is split at "-", or else at ",", and then loses its spaces.
bool ReadCell(const Field& field, void* record, const std::string& text);
/// Throws InvalidCastError unless `value` is of the field's type.
void StoreCell(const Field& field, void* record, const Boxed& value);

/// Each row holds a name and a value.
void ReadPairs(const Type& type, void* record, const Rows& rows, char separator,
               const CellReader& readCell);
/// One row of a table, under the row that names its columns.
void ReadRow(const Type& type, void* record, const std::string& header, const std::string& row,
             char separator, const CellReader& readCell);

/// The first row names the columns. The others update the records in order, and add to them when
/// there are too few; records beyond the last row stay.
template <class T>
void ReadTable(std::vector<T>& records, const Rows& rows, char separator,
               const CellReader& readCell) {
    for (std::size_t row = 1; row < rows.size(); ++row) {
        T& record = row <= records.size() ? records[row - 1] : records.emplace_back();
        ReadRow(TypeOf<T>(), &record, rows.front(), rows[row], separator, readCell);
    }
}

/// Logs an error, and keeps the earlier one, when the identifier is taken.
void AddToIndex(Index& index, const std::string& id, std::size_t position);
/// None, after an error that names the asset, when the identifier is unknown.
std::optional<std::size_t> FindInIndex(const Index& index, const std::string& id,
                                       std::string_view assetName);

template <class T, class IdOf>
Index IndexById(const std::vector<T>& records, IdOf idOf) {
    Index index;
    for (std::size_t position = 0; position < records.size(); ++position)
        AddToIndex(index, std::invoke(idOf, records[position]), position);
    return index;
}

template <class T>
const T* FindById(const std::vector<T>& records, const Index& index, const std::string& id,
                  std::string_view assetName) {
    const std::optional<std::size_t> position = FindInIndex(index, id, assetName);
    return position ? &records[*position] : nullptr;
}

/// Replaces `file` with what is at `url`, or logs why it cannot and leaves the file whole. Calls
/// back once with whether it succeeded; at once on a device with no network.
void Download(const std::string& url, const std::filesystem::path& file, Callback<bool> onDone);

} // namespace CorvexFramework::Sheet
