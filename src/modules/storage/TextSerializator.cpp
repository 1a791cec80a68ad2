/*
 * Moves described records between memory and JSON text, with the type's name as the key. Both
 * Deserialize overloads go through ReadOver. Errors are caught and logged here, so a caller that
 * gets no Boxed back has no other sign of a failed call.
 */
#include "modules/storage/TextSerializator.h"

#include "platform/base/Log.h"
#include "platform/base/reflection/Serialization.h"

namespace CorvexFramework::Core {

void TextSerializator::Describe(TypeBuilder<TextSerializator>& type) {
    type.Base<Module>().Base<ISerializator>();
}

Boxed TextSerializator::Deserialize(const Type& type) {
    const Boxed record = type.Create();
    return ReadOver(type, record.value.get()) ? record : Boxed();
}

void TextSerializator::Deserialize(const Type& type, void* address) {
    ReadOver(type, address);
}

void TextSerializator::Serialize(const void* data, const Type& type, bool overwrite) {
    try {
        // Without overwrite an existing record wins: the throw lands in the catch below and
        // becomes a log line.
        if (!overwrite && Exists(type))
            throw InvalidOperationError("Already exists!");
        WriteText(type.Name(), type.Write(data).Dump());
    } catch (const Error& error) {
        Log::Error("Cannot serialize object of type <b>{}</b>. {}", type.Name(), error.what());
    }
}

bool TextSerializator::ReadOver(const Type& type, void* address) const {
    if (!Exists(type))
        return false;
    try {
        // Parsing finishes before the record is touched, so malformed text cannot leave it half
        // filled.
        FromJsonOverwrite(Json::Parse(ReadText(type.Name())), type, address);
        return true;
    } catch (const Error& error) {
        Log::Error("Cannot deserialize object of type <b>{}</b>: {}", type.Name(), error.what());
        return false;
    }
}

} // namespace CorvexFramework::Core
