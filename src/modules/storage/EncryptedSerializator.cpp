/*
 * Keeps each record's text in the ISecurePrefs module that initialisation looks up, with the
 * type's name as the key. Exists and Delete accept that there is no such module, while WriteText
 * throws.
 */
#include "modules/storage/EncryptedSerializator.h"

namespace CorvexFramework::EncryptedSerializator {
namespace {

constexpr const char* NoStore = "EncryptedSerializator needs an ISecurePrefs module";

} // namespace

void EncryptedSerializator::Describe(TypeBuilder<EncryptedSerializator>& type) {
    type.Base<TextSerializator>().Attribute(DependsOn<ISecurePrefs>());
}

IPromise<> EncryptedSerializator::GetInitPromise() {
    securePrefs = GetApp().GetModule<ISecurePrefs>();
    // The rejected promise reports a missing store at start-up, before a write would throw the
    // same error.
    return securePrefs ? Promise<>::Resolved() : Promise<>::Rejected(NotFoundError(NoStore));
}

bool EncryptedSerializator::Exists(const Type& type) const {
    return securePrefs && securePrefs->Exists(type.Name());
}

void EncryptedSerializator::Delete(const Type& type) {
    if (securePrefs)
        securePrefs->Delete(type.Name());
}

std::string EncryptedSerializator::ReadText(const std::string& key) const {
    // A missing record reads as empty text.
    return securePrefs->GetValue(key).value_or("");
}

void EncryptedSerializator::WriteText(const std::string& key, const std::string& text) {
    if (!securePrefs)
        throw NotFoundError(NoStore);
    securePrefs->SetValue(key, text);
    // SetValue and Save are separate steps of the store, so each write is followed by its own
    // Save.
    securePrefs->Save();
}

} // namespace CorvexFramework::EncryptedSerializator
