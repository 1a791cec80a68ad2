#pragma once

#include "foundation/utilities/Sheet.h"

/// Settings assets that fill their records from a published spreadsheet, and their module.
namespace CorvexFramework::GoogleSheetConfigs {

/// Reads the cells of one field type.
class ICustomStringParser {
public:
    virtual ~ICustomStringParser() = default;

    /// An ItemType, or none for a text that is not one.
    virtual std::optional<Boxed> TryParse(const std::string& field) const = 0;
    virtual const Type& ItemType() const = 0;
};

using StringParsers = std::vector<std::shared_ptr<const ICustomStringParser>>;

namespace SheetParser {

/// The first parser for the field's type has the first word, and the built-in reading the last:
/// that of Sheet::ReadCell, or else JSON, where a cell that will not do changes nothing.
void SetField(const Field& field, void* target, const std::string& txt,
              const StringParsers& stringParsers);

/// SetField with those parsers.
Sheet::CellReader CellReaderOf(StringParsers stringParsers);

/// From rows of a name and a value.
template <class T>
T& ParseToObject(T& obj, const Sheet::Rows& rows, char separator,
                 const StringParsers& stringParsers) {
    Sheet::ReadPairs(TypeOf<T>(), &obj, rows, separator, CellReaderOf(stringParsers));
    return obj;
}

/// From a table whose first row names the columns; see Sheet::ReadTable.
template <class T>
void ParseToList(std::vector<T>& list, const Sheet::Rows& rows, char separator,
                 const StringParsers& stringParsers) {
    Sheet::ReadTable(list, rows, separator, CellReaderOf(stringParsers));
}

} // namespace SheetParser

} // namespace CorvexFramework::GoogleSheetConfigs
