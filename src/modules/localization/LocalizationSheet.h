#pragma once

#include "modules/localization/LocalizationConfig.h"

namespace CorvexFramework::Localization {

/// A sheet cut into cells: a row for each key and a column for each language, with no quoting.
struct LocalizationSheet {
    struct Column {
        std::string heading;
        /// None when the heading is not the exact name of a language.
        std::optional<SystemLanguage> language;
    };

    struct Row {
        std::string key;
        /// By column. There may be fewer than columns, never more.
        std::vector<std::string> texts;
    };

    LocalizationSheet(std::string_view text, Extention extention);

    /// False for what is no sheet at all, such as an error page.
    bool NamesALanguage() const;

    /// Without the column of the keys.
    std::vector<Column> columns;
    std::vector<Row> rows;
};

} // namespace CorvexFramework::Localization
