#pragma once

#include "reports/Report.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Database;

// The program's own delivery-note form "S İ P A R İ Ş  K O N T R O L  F İ Ş İ"
// (IRSALIYE_OZELDIZAYN) for the one report renderer: the customer, the
// note's date, the print time and the salesman, the orders the note
// delivers, one line per product ordered by shelf and code (code,
// manufacturer code, name, brand group, quantity, line note, the stock
// before the note, shelf), then the shipping text and the notes; "Sayfa N / M"
// at the foot of each page comes from the renderer.
namespace DeliveryNoteReport {

inline const QString Title = QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ");
inline const QString NotFound = QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz...");

// None when the company store has no such delivery note of the customer.
// Store errors throw DbError.
std::optional<Report> build(Database &erp, const QString &fatirsNo, const QString &cariKodu,
                            const QString &yazdiran, const QString &firmaUnvan,
                            const QDateTime &printedAt = QDateTime::currentDateTime());

} // namespace DeliveryNoteReport
