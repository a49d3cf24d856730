#pragma once

#include "aging/AgingProcedures.h"
#include "reports/Report.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class Database;

// The printed aging report of one customer (YaslandirmaReport), built as data
// for the report renderer.
namespace AgingPrint {

// Shown instead of the report when the customer owes nothing.
extern const QString NoDebtMessage; // "Müşterinin borcu bulunmamaktadır."

struct Context
{
    bool salesman = false; // Plasiyermi "E": the report shows the condition code
    QString firmaUnvan;    // the distributor's legal title
};

// The report of the procedure's result for the customer code.
Report yaslandirmaReport(const QString &cariKod, const YaslandirmaResult &aging, const Context &context);

// ap_GetYaslandirma for the customer and its report; empty when the customer
// has no open document.
std::optional<Report> prepare(Database &db, const QString &cariKod, const Context &context, const QDate &today);

// YaslandirmaRaporu: previews the report, or shows NoDebtMessage with the
// positive icon (kind 0) and previews nothing.
void YaslandirmaRaporu(Database &db, const QString &cariKod, const Context &context, const QDate &today,
                       const std::function<void(const QString &text, int kind)> &message,
                       const std::function<void(const Report &)> &preview);

} // namespace AgingPrint
