// CommandMacros: the labels and commands of the sixteen macro buttons, and their place in the preferences.
#pragma once

#include <QString>

#include <array>

class VellEasyPrefs;

inline constexpr int kMacroCount = 16;

struct CommandMacros {
    void ReadPreferences(const VellEasyPrefs& prefs);
    void WritePreferences(VellEasyPrefs& prefs) const;

    std::array<QString, kMacroCount> mCommandMacroButtonText;
    std::array<QString, kMacroCount> mCommandMacroCommandText;
};
