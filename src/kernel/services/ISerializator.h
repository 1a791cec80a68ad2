#pragma once

#include "kernel/module/IModule.h"
#include "kernel/services/Unbox.h"

namespace CorvexFramework::Core {

/// Keeps one record of each described class on the device, as JSON under the class's short name.
/// An unreadable record is logged and reads as a missing one.
class ISerializator : public virtual IModule {
public:
    static void Describe(TypeBuilder<ISerializator>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    /// An empty box when there is none.
    virtual Boxed Deserialize(const Type& type) = 0;
    /// Reads over the `type` at `address`; what the record lacks stays as it is.
    virtual void Deserialize(const Type& type, void* address) = 0;
    /// Without `overwrite`, a record that exists is kept and an error is logged.
    virtual void Serialize(const void* data, const Type& type, bool overwrite) = 0;
    virtual bool Exists(const Type& type) const = 0;
    virtual void Delete(const Type& type) = 0;

    template <class T>
    std::optional<T> Deserialize() {
        return Unbox<T>(Deserialize(TypeOf<T>()));
    }

    /// An Object is read under the name of its most derived class.
    template <Described T>
    T& Deserialize(T& objectToOverwrite) {
        if constexpr (std::derived_from<T, Object>)
            Deserialize(objectToOverwrite.GetType(), AddressOf(objectToOverwrite));
        else
            Deserialize(TypeOf<T>(), &objectToOverwrite);
        return objectToOverwrite;
    }

    template <class T>
    void Serialize(const T& data, bool overwrite) {
        Serialize(&data, TypeOf<T>(), overwrite);
    }

    template <class T>
    bool Exists() const {
        return Exists(TypeOf<T>());
    }

    template <class T>
    void Delete() {
        Delete(TypeOf<T>());
    }
};

} // namespace CorvexFramework::Core
