#pragma once

#include "game/sheets/SheetParserContainer.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/assets/Resources.h"

namespace CorvexGoogleSheetParser {

/// A record that says which it is. An empty identifier counts as none.
template <class T>
concept IUniqueItem = requires(const T& item) {
    { item.UniqueId() } -> std::convertible_to<std::string>;
};

/// A table of records, in the sheet's order and by identifier.
template <IUniqueItem T>
class SheetDictionary : public SheetParserContainer {
public:
    static void Describe(TypeBuilder<SheetDictionary>& type) {
        type.template Base<SheetParserContainer>().Field("_items", &SheetDictionary::_items);
    }

    const std::vector<T>& Items() const { return _items; }

    /// Null, after a logged error, when there is none. Good until the next sheet is parsed.
    const T* GetById(const std::string& id) {
        if (!_dict)
            FillDictionary();
        return Sheet::FindById(_items, *_dict, id, Name());
    }
    const T* operator[](const std::string& id) { return GetById(id); }

    void ParseSheet(const Sheet::Rows& rows) override {
        SheetParser::ParseToList(_items, rows, GetSeparator(), GetCustomParsers());
        OnItemsDownloaded(_items);
        FillDictionary();
    }

protected:
    virtual void OnItemsDownloaded(const std::vector<T>& items) = 0;

private:
    void FillDictionary() {
        std::erase_if(_items, [](const T& item) { return item.UniqueId().empty(); });
        _dict = Sheet::IndexById(_items, &T::UniqueId);
    }

    std::optional<Sheet::Index> _dict;
    std::vector<T> _items;
};

/// The packaged `TSelf`, loaded from the path that its ResourcesFolder names and then kept.
template <class TSelf>
Ref<TSelf> PackagedInstance(std::string_view errorEnding) {
    struct Kept {
        Ref<TSelf> _instance;
    };
    Ref<TSelf>& instance = Service<Kept>()._instance;
    if (instance)
        return instance;

    const std::string path = TSelf().ResourcesFolder();
    instance = GetResources().Load<TSelf>(path);
    if (!instance) {
        Log::Error("Cannot find instance of {} under path: {}{}", TypeOf<TSelf>().Name(), path,
                   errorEnding);
    }
    return instance;
}

/// A table of which the game has one. `TSelf` is the class that derives from this.
template <IUniqueItem T, class TSelf>
class SheetDictionarySingleton : public SheetDictionary<T> {
public:
    static void Describe(TypeBuilder<SheetDictionarySingleton>& type) {
        type.template Base<SheetDictionary<T>>();
    }

    /// Empty, after a logged error, when it is missing.
    static Ref<TSelf> Instance() { return PackagedInstance<TSelf>("!"); }

    virtual std::string ResourcesFolder() const = 0;
};

/// A record of which the game has one, read from rows of a name and a value.
template <class T, class TSelf>
class SheetSingleton : public SheetParserContainer {
public:
    static void Describe(TypeBuilder<SheetSingleton>& type) {
        type.template Base<SheetParserContainer>().Field("_localInstance",
                                                         &SheetSingleton::_localInstance);
    }

    /// Empty, after a logged error, when it is missing.
    static Ref<TSelf> Instance() { return PackagedInstance<TSelf>(""); }
    static const T& Main() { return Instance()->_localInstance; }

    virtual std::string ResourcesFolder() const = 0;

    void ParseSheet(const Sheet::Rows& rows) override {
        SheetParser::ParseToObject(_localInstance, rows, GetSeparator(), GetCustomParsers());
    }

private:
    T _localInstance;
};

} // namespace CorvexGoogleSheetParser
