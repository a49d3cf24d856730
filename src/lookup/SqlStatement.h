#pragma once

#include <QString>
#include <QVariantMap>

// A statement of the lookup area as built, before it runs: its text (with
// identifiers from fixed lists only) and the values bound to it.
struct SqlStatement
{
    QString sql;
    QVariantMap params;
};
