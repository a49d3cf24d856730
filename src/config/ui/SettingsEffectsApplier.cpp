#include "config/ui/SettingsEffectsApplier.h"

#include "config/ui/ApplySettingsEffects.h"

void SettingsEffectsApplier::apply(QWidget *window, const SettingsEffects &effects, int parts)
{
    if (!window)
        return;
    // Controls that came into the window some other way since the earlier
    // parts were applied get their changes now.
    if (!m_unmatched.isEmpty()) {
        QList<UiChange> pending;
        for (const UiChange &change : m_effects.allChanges(m_parts)) {
            if (m_unmatched.contains(change.name))
                pending << change;
        }
        m_unmatched = applyUiChanges(window, pending);
    }
    m_effects = effects;
    m_parts |= parts;
    for (const QString &name : applySettingsEffects(window, effects, parts)) {
        if (!m_unmatched.contains(name))
            m_unmatched << name;
    }
}

void SettingsEffectsApplier::pageAdded(QWidget *page)
{
    if (!page || m_parts == 0)
        return;
    const QStringList missing = applySettingsEffectsToPage(page, m_effects, m_parts);
    // What the page holds is no longer missing.
    m_unmatched.removeIf([&missing](const QString &name) { return !missing.contains(name); });
}
