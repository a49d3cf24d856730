#pragma once

#include "config/UiChange.h"

#include <QList>
#include <QString>
#include <QStringList>

// Per-client variants of the user interface, keyed by the client brand
// (TProperties::CompanyBr).  Brands are compared exactly, case included; an
// unknown brand has no adjustments.  Each brand's list is data: visibility,
// caption and width changes by object or column name.
QStringList customisedBrands();

// The adjustments of the brand for this session; `isSalesman` is the session's
// Plasiyermi == "E" (salesmen and staff).
QList<UiChange> clientCustomisation(const QString &brand, bool isSalesman);
