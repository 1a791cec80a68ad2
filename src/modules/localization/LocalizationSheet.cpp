/*
 * Cuts a sheet's text into rows and cells and matches its headings to languages. An empty text
 * leaves both lists empty, and NamesALanguage is then false.
 */
#include "modules/localization/LocalizationSheet.h"

#include "foundation/utilities/Sheet.h"
#include "platform/base/Text.h"

namespace CorvexFramework::Localization {

LocalizationSheet::LocalizationSheet(std::string_view text, Extention extention) {
    const char separator = extention == Extention::TSV ? '\t' : ',';
    const Sheet::Rows lines = Sheet::SplitRows(text);
    if (lines.empty())
        return;

    const auto headings = Text::Split(Text::Replace(lines[0], "\u00A0", " "), separator);
    for (const std::string& heading : std::span(headings).subspan(1))
        columns.push_back({heading, ParseEnum<SystemLanguage>(Text::Trim(heading))});

    for (const std::string& line : std::span(lines).subspan(1)) {
        std::vector<std::string> cells = Text::Split(line, separator);
        // Cells beyond the headings are dropped: with three headings, a row of five cells keeps
        // its key and two texts.
        cells.resize(std::min(cells.size(), headings.size()));
        // A line with a key alone has no text to offer.
        if (cells.size() > 1)
            rows.push_back({std::string(Text::Trim(cells[0])), {cells.begin() + 1, cells.end()}});
    }
}

bool LocalizationSheet::NamesALanguage() const {
    return std::ranges::any_of(columns,
                               [](const Column& each) { return each.language.has_value(); });
}

} // namespace CorvexFramework::Localization
