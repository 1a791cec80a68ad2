#pragma once

#include "game/common/Namespace.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vaultrix::Scripts {

using Names = std::vector<std::string>;

/// How a property's value must compare with its activation value.
enum class Constraint {
    ACTIVE_IF_GREATER_THAN,
    ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO,
    ACTIVE_IF_LESS_THAN,
    ACTIVE_IF_LESS_THAN_OR_EQUALS_TO,
    ACTIVE_IF_EQUALS_TO,
    /// From the initial value up to but not including the activation value.
    ACTIVE_IF_IN_RANGE
};

class Property {
public:
    Property(std::string name, int initialValue, Constraint activation, int activationValue,
             Names tags = {});

    const std::string& Name() const { return m_Name; }
    const Names& Tags() const { return m_Tags; }
    Constraint Activation() const { return m_Activation; }
    int ActivationValue() const { return m_ActivationValue; }
    int Value() const { return m_Value; }
    void SetValue(int value) { m_Value = value; }
    void Reset() { m_Value = m_InitialValue; }
    bool IsActive() const;

private:
    Names m_Tags;
    std::string m_Name;
    int m_Value;
    Constraint m_Activation;
    int m_ActivationValue, m_InitialValue;
};

struct Achievement {
    Achievement(std::string theId, Names theRelatedProps)
        : Props(std::move(theRelatedProps)), Name(std::move(theId)) {}

    bool Unlocked = false;
    Names Props;
    std::string Name;
};

/// Shared, so that a list stays good when the manager drops one of them.
using Achievements = std::vector<std::shared_ptr<Achievement>>;

/// Named counters, and achievements that unlock once when all their counters are active. It saves
/// nothing and raises nothing: its owner sets values and then asks what has unlocked. An unknown
/// property name logs a warning, reads as -1 and takes no writes.
class AchievementManager {
public:
    /// Throws ArgumentError for a name that is taken, unless `overrideProp`.
    void DefineProperty(const std::string& name, int initialValue, Constraint activationMode,
                        int value, Names tags = {}, bool overrideProp = false);
    /// Does nothing when the name is taken or a property is unknown.
    void DefineAchievement(const std::string& name, Names relatedProps);

    int GetValue(const std::string& prop) const;
    int GetActivationValue(const std::string& prop) const;

    /// A value moves only towards its activation, unless the constraint is ignored.
    void DoSetValue(const std::string& prop, int value, bool ignoreActivationConstraint);
    void SetValue(const std::string& prop, int value, bool ignoreActivationConstraint = false);
    void SetValue(const Names& props, int value, bool ignoreActivationConstraint = false);
    void AddValue(const std::string& prop, int value);
    void AddValue(const Names& props, int value);
    void SetValueWithTag(const Names& tags, int value) { SetValue(NamesWithTag(tags), value); }
    void AddValueWithTag(const Names& tags, int value) { AddValue(NamesWithTag(tags), value); }

    /// Those that this call unlocks. With `tags`, a property that has none of them never counts.
    Achievements CheckAchievements(const std::optional<Names>& tags = {});

    bool CheckPropertyExists(const std::string& prop) const;
    bool CheckPropertyExists(const Names& props) const;
    static bool HasTag(const Property& prop, const Names& tags);
    /// All of them, or those that have one of `tags`.
    void ResetProperties(const std::optional<Names>& tags = {});

    void RemoveAchievement(const std::string& name);
    void RemoveUnlocked();
    void RemoveUnlocked(const Achievements& unlockedList);
    void Clear();

    /// "current" and "target"; empty unless there is such an achievement and it lists `propName`.
    std::map<std::string, int> GetPropValuesInAchievement(const std::string& achievementName,
                                                          const std::string& propName) const;
    std::map<std::string, int> GetPropValuesInAchievement(const Achievement& achievement,
                                                          const std::string& propName) const;

private:
    const Achievement* FindAchievement(const std::string& name) const;
    Names NamesWithTag(const Names& tags) const;

    std::map<std::string, Property> m_Props;
    /// In the order of their definition.
    Achievements m_Achievements;
};

} // namespace Vaultrix::Scripts
