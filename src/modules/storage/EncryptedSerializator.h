#pragma once

#include "kernel/services/ISecurePrefs.h"
#include "modules/storage/TextSerializator.h"

namespace CorvexFramework::EncryptedSerializator {

/// Keeps records in the application's ISecurePrefs. Without one it fails to initialise, finds no
/// record and refuses every write: it never stores anything in the clear.
class EncryptedSerializator final : public TextSerializator {
public:
    static void Describe(TypeBuilder<EncryptedSerializator>& type);

    using ISerializator::Delete;
    using ISerializator::Exists;

    bool Exists(const Type& type) const override;
    void Delete(const Type& type) override;

private:
    IPromise<> GetInitPromise() override;
    std::string ReadText(const std::string& key) const override;
    void WriteText(const std::string& key, const std::string& text) override;

    Ref<ISecurePrefs> securePrefs;
};

} // namespace CorvexFramework::EncryptedSerializator
