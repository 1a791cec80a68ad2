/*
 * Tracks achievements through named integer properties. A property has a current value, a target
 * and a constraint that says when it is active; an achievement lists properties by name and
 * unlocks once all of them are active. Properties must be defined before the achievements that use
 * them. After that, SetValue and AddValue change the values, and CheckAchievements reports what
 * has newly unlocked. Tags select properties for checks, resets and lookups.
 */
#include "game/achievements/AchievementManager.h"

#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace Vaultrix::Scripts {

namespace {

// Compares with the current value, not the target, so a property keeps its best result. With a
// "greater" constraint and a value of 5, 8 is accepted while 3 and 5 are not; a "less" constraint
// works the other way round. Equality and range constraints accept any value.
bool MovesTowardsActivation(const Property& prop, int value) {
    switch (prop.Activation()) {
        case Constraint::ACTIVE_IF_GREATER_THAN:
        case Constraint::ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO:
            return value > prop.Value();
        case Constraint::ACTIVE_IF_LESS_THAN:
        case Constraint::ACTIVE_IF_LESS_THAN_OR_EQUALS_TO:
            return value < prop.Value();
        default:
            return true;
    }
}

bool Passes(const Property& prop, const std::optional<Names>& tags) {
    // No tags at all means no filter, whereas an empty list lets nothing pass, since no tag can
    // match it.
    return !tags || AchievementManager::HasTag(prop, *tags);
}

} // namespace

Property::Property(std::string name, int initialValue, Constraint activation, int activationValue,
                   Names tags)
    : m_Tags(std::move(tags)),
      m_Name(std::move(name)),
      m_Value(initialValue),
      m_Activation(activation),
      m_ActivationValue(activationValue),
      m_InitialValue(initialValue) {}

bool Property::IsActive() const {
    switch (m_Activation) {
        case Constraint::ACTIVE_IF_GREATER_THAN:
            return m_Value > m_ActivationValue;
        case Constraint::ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO:
            return m_Value >= m_ActivationValue;
        case Constraint::ACTIVE_IF_LESS_THAN:
            return m_Value < m_ActivationValue;
        case Constraint::ACTIVE_IF_LESS_THAN_OR_EQUALS_TO:
            return m_Value <= m_ActivationValue;
        case Constraint::ACTIVE_IF_EQUALS_TO:
            return m_Value == m_ActivationValue;
        case Constraint::ACTIVE_IF_IN_RANGE:
            // The range runs from the initial value up to, but not including, the target. From 10
            // to 20, both 10 and 19 are active and 20 is not, so such a property starts out
            // active.
            return m_InitialValue <= m_Value && m_Value < m_ActivationValue;
    }
    return false;
}

void AchievementManager::DefineProperty(const std::string& name, int initialValue,
                                        Constraint activationMode, int value, Names tags,
                                        bool overrideProp) {
    if (!overrideProp && m_Props.contains(name))
        throw ArgumentError("Such property already exists: " + name);
    // Overriding replaces the whole property, so its current value starts again at `initialValue`.
    // Achievements refer to it by name and follow the new definition.
    m_Props.insert_or_assign(name,
                             Property(name, initialValue, activationMode, value, std::move(tags)));
}

void AchievementManager::DefineAchievement(const std::string& name, Names relatedProps) {
    // A name already taken is ignored without a message, and an unknown property causes a warning
    // and no achievement. This check lets CheckAchievements look properties up with `at`, which
    // would throw for a missing name.
    if (!FindAchievement(name) && CheckPropertyExists(relatedProps))
        m_Achievements.push_back(std::make_shared<Achievement>(name, std::move(relatedProps)));
}

int AchievementManager::GetValue(const std::string& prop) const {
    // -1 stands for an unknown property, but it can also be a real value, so it does not prove
    // that the property is missing.
    return CheckPropertyExists(prop) ? m_Props.at(prop).Value() : -1;
}

int AchievementManager::GetActivationValue(const std::string& prop) const {
    return CheckPropertyExists(prop) ? m_Props.at(prop).ActivationValue() : -1;
}

void AchievementManager::DoSetValue(const std::string& prop, int value,
                                    bool ignoreActivationConstraint) {
    if (!CheckPropertyExists(prop))
        return;
    Property& property = m_Props.at(prop);
    // A refused value is dropped silently. Passing `ignoreActivationConstraint` is the way to move
    // a property back, for example from 8 to 3 under a "greater" constraint.
    if (ignoreActivationConstraint || MovesTowardsActivation(property, value))
        property.SetValue(value);
}

void AchievementManager::SetValue(const std::string& prop, int value,
                                  bool ignoreActivationConstraint) {
    DoSetValue(prop, value, ignoreActivationConstraint);
}

void AchievementManager::SetValue(const Names& props, int value, bool ignoreActivationConstraint) {
    for (const std::string& prop : props)
        DoSetValue(prop, value, ignoreActivationConstraint);
}

void AchievementManager::AddValue(const std::string& prop, int value) {
    // The sum passes the same test as a set value: under a "greater" constraint at 5, adding 3
    // stores 8, while adding -2 changes nothing.
    DoSetValue(prop, SaturatingAdd(GetValue(prop), value), false);
}

void AchievementManager::AddValue(const Names& props, int value) {
    // A name listed twice is added to twice, as each step reads the value left by the one before.
    for (const std::string& prop : props)
        AddValue(prop, value);
}

Achievements AchievementManager::CheckAchievements(const std::optional<Names>& tags) {
    const auto counts = [&](const std::string& name) {
        const Property& prop = m_Props.at(name);
        // With tags given, every property of an achievement needs a matching one. A single
        // property without it holds the achievement back, even if all are active.
        return Passes(prop, tags) && prop.IsActive();
    };
    Achievements unlocked;
    for (const auto& achievement : m_Achievements) {
        // An achievement without properties passes at the first check, because a test of all items
        // holds for an empty list.
        if (!achievement->Unlocked && std::ranges::all_of(achievement->Props, counts)) {
            // The flag is set before the achievement is returned, so later checks do not report it
            // again. The result shares ownership and stays valid after RemoveUnlocked.
            achievement->Unlocked = true;
            unlocked.push_back(achievement);
        }
    }
    return unlocked;
}

bool AchievementManager::CheckPropertyExists(const std::string& prop) const {
    // The list overload is called only for a missing name, where it logs the warning and returns
    // false. A known name needs no temporary list.
    return m_Props.contains(prop) || CheckPropertyExists(Names{prop});
}

bool AchievementManager::CheckPropertyExists(const Names& props) const {
    std::string missing;
    // All missing names are gathered first, so one call logs at most one warning. An empty list
    // counts as existing.
    for (const std::string& prop : props) {
        if (!m_Props.contains(prop))
            missing += prop + "\n";
    }
    if (!missing.empty()) {
        Log::Warning(
            "Unknown achievement property \"{}\". Check if it was correctly defined by "
            "defineProperty().",
            missing);
    }
    return missing.empty();
}

bool AchievementManager::HasTag(const Property& prop, const Names& tags) {
    // One tag in common is enough.
    return std::ranges::find_first_of(prop.Tags(), tags) != prop.Tags().end();
}

void AchievementManager::ResetProperties(const std::optional<Names>& tags) {
    for (auto& [name, prop] : m_Props) {
        // Only properties are reset. Achievements keep their unlocked flag, so those already
        // reported are not reported again.
        if (Passes(prop, tags))
            prop.Reset();
    }
}

void AchievementManager::RemoveAchievement(const std::string& name) {
    // Comparing addresses means that `name` is not read once erasing begins, even if it belongs to
    // the achievement being erased.
    if (const Achievement* found = FindAchievement(name))
        std::erase_if(m_Achievements, [&](const auto& each) { return each.get() == found; });
}

void AchievementManager::RemoveUnlocked() {
    std::erase_if(m_Achievements, [](const auto& each) { return each->Unlocked; });
}

void AchievementManager::RemoveUnlocked(const Achievements& unlockedList) {
    // The match is by name and ignores the unlocked flag, so an achievement defined again under a
    // listed name is removed too. Names no longer present are passed over.
    for (const auto& achievement : unlockedList)
        RemoveAchievement(achievement->Name);
}

void AchievementManager::Clear() {
    // Both must go together: achievements left without their properties would make the lookup in
    // CheckAchievements throw.
    m_Props.clear();
    m_Achievements.clear();
}

std::map<std::string, int> AchievementManager::GetPropValuesInAchievement(
    const std::string& achievementName, const std::string& propName) const {
    if (const Achievement* achievement = FindAchievement(achievementName))
        return GetPropValuesInAchievement(*achievement, propName);
    return {};
}

std::map<std::string, int> AchievementManager::GetPropValuesInAchievement(
    const Achievement& achievement, const std::string& propName) const {
    // The map is empty when the achievement does not use this property; otherwise it has two
    // entries, such as 3 for "current" and 10 for "target".
    if (std::ranges::count(achievement.Props, propName) == 0)
        return {};
    return {{"current", GetValue(propName)}, {"target", GetActivationValue(propName)}};
}

const Achievement* AchievementManager::FindAchievement(const std::string& name) const {
    const auto found = std::ranges::find(m_Achievements, name, &Achievement::Name);
    // The pointer does not own the achievement, so it must not be kept past a removal or Clear.
    return found == m_Achievements.end() ? nullptr : found->get();
}

// The result fits the list overloads of SetValue and AddValue, which allows all properties with a
// tag to be changed together.
Names AchievementManager::NamesWithTag(const Names& tags) const {
    Names names;
    for (const auto& [name, prop] : m_Props) {
        if (HasTag(prop, tags))
            names.push_back(name);
    }
    return names;
}

} // namespace Vaultrix::Scripts
