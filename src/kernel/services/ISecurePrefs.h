#pragma once

#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

/// Preferences whose values are stored enciphered.
class ISecurePrefs : public virtual IModule {
public:
    static void Describe(TypeBuilder<ISecurePrefs>& type) { type.Base<IModule>(); }

    /// None when the key is absent. Throws for a value that cannot be deciphered.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    virtual bool Exists(const std::string& key) const = 0;
    /// Flushes the store to disk.
    virtual void Save() = 0;
    virtual void Delete(const std::string& key) = 0;
};

} // namespace CorvexFramework::Core
