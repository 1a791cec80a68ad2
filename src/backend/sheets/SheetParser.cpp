#include "backend/sheets/SheetParser.h"

#include "backend/Playfab.h"

namespace CorvexFramework::GoogleSheetConfigs::SheetParser {
namespace {

/// A string that may be missing, as an identifier may.
using OptionalString = std::optional<std::string>;

void ReadCellAsJson(const Field& field, void* target, const std::string& txt) {
    try {
        if (const Boxed value = Playfab::ParseRecord(field.type(), txt); value.value)
            Sheet::StoreCell(field, target, value);
    } catch (const Error&) {
        // The field keeps its value, or what a custom parser has made of the cell.
    }
}

} // namespace

void SetField(const Field& field, void* target, const std::string& txt,
              const StringParsers& stringParsers) {
    const auto parser = std::ranges::find_if(
        stringParsers, [&](const auto& each) { return each->ItemType() == field.type(); });
    if (const auto value = parser == stringParsers.end() ? std::nullopt : (*parser)->TryParse(txt))
        Sheet::StoreCell(field, target, *value);

    if (field.type() == TypeOf<OptionalString>())
        Sheet::StoreCell(field, target, Boxed::Of(OptionalString(txt)));
    else if (!Sheet::ReadCell(field, target, txt))
        ReadCellAsJson(field, target, txt);
}

Sheet::CellReader CellReaderOf(StringParsers stringParsers) {
    return [stringParsers](const Field& field, void* target, const std::string& txt) {
        SetField(field, target, txt, stringParsers);
    };
}

} // namespace CorvexFramework::GoogleSheetConfigs::SheetParser
