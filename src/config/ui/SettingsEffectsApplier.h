#pragma once

#include "config/SettingsEffects.h"

#include <QStringList>

class QWidget;

// Applies the settings' decisions to a main window part by part and keeps
// them for what comes later: a page added after a part was applied gets that
// part too.  The names that nothing answered to are kept, so that a name that
// is wrong, or whose control is missing, shows up (unmatched()).
class SettingsEffectsApplier
{
public:
    // Applies the parts to the window (see applySettingsEffects) and
    // remembers them with the decisions.
    void apply(QWidget *window, const SettingsEffects &effects, int parts);
    // A page joined the window: the parts applied so far, to the page.
    void pageAdded(QWidget *page);

    int appliedParts() const { return m_parts; }
    // The names of the applied changes that matched nothing in the window or
    // in any page added since, in the order first met.
    QStringList unmatched() const { return m_unmatched; }

private:
    SettingsEffects m_effects;
    int m_parts = 0;
    QStringList m_unmatched;
};
