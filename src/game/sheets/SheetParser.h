#pragma once

#include "foundation/utilities/Sheet.h"

/// Settings assets that fill their records from a published spreadsheet.
namespace CorvexGoogleSheetParser {

using namespace Platform;
namespace Sheet = CorvexFramework::Sheet;

/// Reads the cells of a field type that the parser does not know.
class ICustomStringParser {
public:
    virtual ~ICustomStringParser() = default;

    virtual std::optional<Boxed> TryParse(const std::string& text) const = 0;
    virtual bool IsOfType(const Type& type) const = 0;
};

using CustomParsers = std::vector<std::shared_ptr<const ICustomStringParser>>;

namespace SheetParser {

/// For the types that Sheet::ReadCell knows, it has the last word over `parsers`.
void SetField(const Field& field, void* target, const std::string& text,
              const CustomParsers& parsers);

/// SetField with those parsers.
Sheet::CellReader CellReaderOf(CustomParsers parsers);
/// With plain spaces for the non-breaking ones that spreadsheets put into column names.
Sheet::Rows WithPlainHeader(Sheet::Rows rows);

/// From rows of a name and a value.
template <class T>
T& ParseToObject(T& target, const Sheet::Rows& rows, char separator, const CustomParsers& parsers) {
    Sheet::ReadPairs(TypeOf<T>(), &target, rows, separator, CellReaderOf(parsers));
    return target;
}

/// From a table whose first row names the columns; see Sheet::ReadTable.
template <class T>
void ParseToList(std::vector<T>& list, const Sheet::Rows& rows, char separator,
                 const CustomParsers& parsers) {
    Sheet::ReadTable(list, WithPlainHeader(rows), separator, CellReaderOf(parsers));
}

} // namespace SheetParser

} // namespace CorvexGoogleSheetParser
