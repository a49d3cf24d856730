#pragma once

#include "config/SettingsEffects.h"
#include "config/UiChange.h"

#include <QList>
#include <QStringList>

class QWidget;

// A control (widget, action or menu) whose feature is not there: hidden, and
// kept hidden by the changes below while marked; what they ask for meanwhile
// is kept and comes back when the mark goes.
void setFeatureMissing(QObject *control, bool missing);
bool featureMissing(const QObject *control);

// Applies changes to the objects under `root` (the root included) that carry
// the change's name: widgets, actions, menus, timers, pages of tab widgets and
// columns of DataGrids.  A tool button of a tool bar is switched through its
// action; a page of a tab widget through its tab.  Names that match nothing are
// skipped silently and returned (for diagnostics).
QStringList applyUiChanges(QWidget *root, const QList<UiChange> &changes);

// Applies the chosen parts of the decisions to the main window:
//   ReadPart   its changes, the timers (interval, start or stop, one tick at
//              once), the window caption and the text of the last label of
//              the status bar;
//   PagePart   its changes and the default inner pages (the tab of that
//              caption becomes current in every tab widget that has one);
//   ClientPart the client customisation.
// Returns the names that matched nothing.
QStringList applySettingsEffects(QWidget *mainWindow, const SettingsEffects &effects,
                                 int parts = SettingsEffects::AllParts);

// For a page that joins the main window after the parts were applied to it:
// the widget changes of those parts (no timers, caption or status text) and,
// with the page part, the default inner pages.  Returns the names that matched
// nothing in the page.
QStringList applySettingsEffectsToPage(QWidget *page, const SettingsEffects &effects, int parts);

// For a page created after the start sequence: applies the widget changes of
// currentSettingsEffects() (all parts; no timers, caption or status text) and
// its default inner pages to the page.  Returns the names that matched nothing
// there, which is normal: most changes belong to other pages.
QStringList honourSettingsEffects(QWidget *page);
