#include "terminal/CommandMacros.h"

#include "state/VellEasyPrefs.h"

namespace {

QString LabelKey(int index)
{
    return QString("Macro%1Button").arg(index + 1);
}

QString CommandKey(int index)
{
    return QString("Macro%1Command").arg(index + 1);
}

} // namespace

void CommandMacros::ReadPreferences(const VellEasyPrefs& prefs)
{
    for (int i = 0; i < kMacroCount; ++i) {
        mCommandMacroButtonText[i] = prefs.GetPrefString(LabelKey(i), QString("Macro %1").arg(i + 1));
        mCommandMacroCommandText[i] = prefs.GetPrefString(CommandKey(i));
    }
}

void CommandMacros::WritePreferences(VellEasyPrefs& prefs) const
{
    for (int i = 0; i < kMacroCount; ++i)
        prefs.SetPrefString(LabelKey(i), mCommandMacroButtonText[i]);
    for (int i = 0; i < kMacroCount; ++i)
        prefs.SetPrefString(CommandKey(i), mCommandMacroCommandText[i]);
}
