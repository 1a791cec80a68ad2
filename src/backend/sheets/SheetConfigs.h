#pragma once

#include "backend/config/IRecordAsset.h"
#include "backend/sheets/SheetParserContainer.h"

/// A settings file names its class, so each sheet gets a registered one of its own:
///
///     struct PricesSheet : Config<Prices> {
///         static void Describe(TypeBuilder<PricesSheet>& type) { type.Base<Config<Prices>>(); }
///     };
namespace CorvexFramework::GoogleSheetConfigs {

/// Any Config, whatever its record.
class BaseConfig : public SheetParserContainer, public virtual IRecordAsset {
public:
    static void Describe(TypeBuilder<BaseConfig>& type) { type.Base<SheetParserContainer>(); }
};

/// One record, read from rows of a name and a value.
template <class T>
class Config : public BaseConfig {
public:
    static void Describe(TypeBuilder<Config>& type) {
        type.template Base<BaseConfig>().Field("data", &Config::data);
    }

    const T& Data() const { return data; }
    const Type& RecordType() const final { return TypeOf<T>(); }
    Boxed Record() const final { return Boxed::Of(data); }

    void ParseSheet(const Sheet::Rows& rows) override {
        SheetParser::ParseToObject(data, rows, GetSeparator(), GetCustomParsers());
    }

private:
    T data = T();
};

/// Records read from a table.
template <class T>
class ConfigList : public SheetParserContainer {
public:
    static void Describe(TypeBuilder<ConfigList>& type) {
        type.template Base<SheetParserContainer>().Field("data", &ConfigList::data);
    }

    const std::vector<T>& GetItems() const { return data; }

    void ParseSheet(const Sheet::Rows& rows) override {
        SheetParser::ParseToList(data, rows, GetSeparator(), GetCustomParsers());
        SetFileDirty();
    }

private:
    std::vector<T> data;
};

/// A record with an identifier, which may be optional. The empty text is one like any other.
template <class T>
concept IUniqueItem = requires(const T& item) {
    { item.Id() } -> std::convertible_to<std::optional<std::string>>;
};

/// Records read from a table, and found by identifier. Those without one are dropped.
template <IUniqueItem T>
class ConfigDictionary : public SheetParserContainer {
public:
    static void Describe(TypeBuilder<ConfigDictionary>& type) {
        type.template Base<SheetParserContainer>().Field("items", &ConfigDictionary::items);
    }

    const std::vector<T>& Items() const { return items; }

    /// Null, after a logged error, when there is none. Good until the next sheet is parsed.
    const T* GetById(const std::string& id) {
        return Sheet::FindById(items, Dictionary(), id, Name());
    }
    const T* operator[](const std::string& id) { return GetById(id); }
    bool Contains(const std::string& id) { return Dictionary().contains(id); }

    void ParseSheet(const Sheet::Rows& rows) override {
        SheetParser::ParseToList(items, rows, GetSeparator(), GetCustomParsers());
        OnItemsDownloaded(items);
        FillDictionary();
    }

protected:
    /// After each parse, and before the records are indexed.
    virtual void OnItemsDownloaded(std::vector<T>& /*items*/) {}

private:
    static std::optional<std::string> IdOf(const T& item) { return item.Id(); }

    const Sheet::Index& Dictionary() {
        if (!dict)
            FillDictionary();
        return *dict;
    }

    void FillDictionary() {
        std::erase_if(items, [](const T& item) { return !IdOf(item); });
        dict = Sheet::IndexById(items, [](const T& item) { return *IdOf(item); });
    }

    std::vector<T> items;
    std::optional<Sheet::Index> dict;
};

} // namespace CorvexFramework::GoogleSheetConfigs
