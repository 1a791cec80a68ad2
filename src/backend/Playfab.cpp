/*
 * Builds a value of a type known only at run time from JSON text, using its reflection.
 */
#include "backend/Playfab.h"

#include "platform/base/Text.h"

namespace CorvexFramework::Playfab {

Boxed ParseRecord(const Type& type, std::string_view text) {
    const Json json = Text::Trim(text).empty() ? Json() : Json::Parse(text);
    // Catches blank text, replaced by a null above, as well as a literal "null".
    if (json.IsNull())
        return {};
    const Boxed record = type.Create();
    ReadJson(json, type, record.value.get());
    return record;
}

} // namespace CorvexFramework::Playfab
