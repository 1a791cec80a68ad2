/*
 * Turns the text of a cell into a field's value, and readies the rows and cell reader that
 * whole-sheet parsing works with.
 */
#include "game/sheets/SheetParser.h"

#include "platform/base/Text.h"

namespace CorvexGoogleSheetParser::SheetParser {

void SetField(const Field& field, void* target, const std::string& text,
              const CustomParsers& parsers) {
    const auto parser = std::ranges::find_if(
        parsers, [&](const auto& each) { return each->IsOfType(field.type()); });
    // The first parser that claims the type is the one asked. If it yields nothing, nothing is
    // stored here.
    if (parser != parsers.end()) {
        if (const std::optional<Boxed> value = (*parser)->TryParse(text))
            Sheet::StoreCell(field, target, *value);
    }
    Sheet::ReadCell(field, target, text);
}

Sheet::CellReader CellReaderOf(CustomParsers parsers) {
    // The reader owns its parsers, so it may outlive the caller's list.
    return
        [parsers = std::move(parsers)](const Field& field, void* record, const std::string& text) {
            SetField(field, record, text, parsers);
        };
}

Sheet::Rows WithPlainHeader(Sheet::Rows rows) {
    if (!rows.empty())
        rows.front() = Text::Replace(rows.front(), "\u00A0", " ");
    return rows;
}

} // namespace CorvexGoogleSheetParser::SheetParser
