#pragma once

#include <QStringList>

namespace SqlScript {

// Splits a script into statements at semicolons that are not inside quotes,
// comments, dollar-quoted bodies or a CREATE TRIGGER ... END block.  Comments
// and blank statements are dropped.
QStringList split(const QString &script);

} // namespace SqlScript
