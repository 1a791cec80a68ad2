/*
 * Declares a text serializator whose overrides look records up by type and move their text by
 * string key.
 */
#pragma once

#include "modules/storage/TextSerializator.h"

namespace CorvexFramework::LocalCacheManager {

/// Keeps records in the preferences as plain JSON.
class JsonSerializator final : public TextSerializator {
public:
    static void Describe(TypeBuilder<JsonSerializator>& type);

    using ISerializator::Delete;
    using ISerializator::Exists;

    // These overrides would hide other ISerializator overloads of the same names without the using
    // declarations.
    bool Exists(const Type& type) const override;
    void Delete(const Type& type) override;

private:
    std::string ReadText(const std::string& key) const override;
    void WriteText(const std::string& key, const std::string& text) override;
};

} // namespace CorvexFramework::LocalCacheManager
