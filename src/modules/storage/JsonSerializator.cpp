/*
 * Keeps each record as one preference entry, named after its type and holding the given text
 * unchanged.
 */
#include "modules/storage/JsonSerializator.h"

#include "platform/device/Preferences.h"

namespace CorvexFramework::LocalCacheManager {

void JsonSerializator::Describe(TypeBuilder<JsonSerializator>& type) {
    type.Base<TextSerializator>().Attribute(DefaultModuleAttribute());
}

bool JsonSerializator::Exists(const Type& type) const {
    // The type's name is the key, so a renamed type no longer finds its old record.
    return Service<Preferences>().HasKey(type.Name());
}

void JsonSerializator::Delete(const Type& type) {
    Service<Preferences>().DeleteKey(type.Name());
}

std::string JsonSerializator::ReadText(const std::string& key) const {
    return Service<Preferences>().GetString(key);
}

void JsonSerializator::WriteText(const std::string& key, const std::string& text) {
    Service<Preferences>().SetString(key, text);
    // Saves at once, so the caller has no separate step to remember.
    Service<Preferences>().Save();
}

} // namespace CorvexFramework::LocalCacheManager
