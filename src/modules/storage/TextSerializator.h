#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/ISerializator.h"

namespace CorvexFramework::Core {

/// Turns records into JSON text and back. A subclass says where that text is kept.
class TextSerializator : public Module, public ISerializator {
public:
    static void Describe(TypeBuilder<TextSerializator>& type);

    using ISerializator::Deserialize;
    using ISerializator::Serialize;

    Boxed Deserialize(const Type& type) final;
    void Deserialize(const Type& type, void* address) final;
    void Serialize(const void* data, const Type& type, bool overwrite) final;

private:
    /// Only called for a key that exists. May throw.
    virtual std::string ReadText(const std::string& key) const = 0;
    /// Also flushes the store. May throw.
    virtual void WriteText(const std::string& key, const std::string& text) = 0;

    /// False, with nothing changed, for a record that is missing or unreadable.
    bool ReadOver(const Type& type, void* address) const;
};

} // namespace CorvexFramework::Core
