#pragma once

#include "reports/Report.h"

// The card receipt "Kredi Kartı Makbuzu": one receipt of ap_BankaMakbuz on
// one A4 page, with the cardholder's consent paragraph naming the
// distributor by its legal title.
namespace PosReceiptReport {

// The receipt of `row` of `receipts` (ap_BankaMakbuz's columns).  An empty
// report name when the row is not there.
Report makbuz(const RowSet &receipts, int row, const QString &firmaUnvan);

// The consent paragraph with its values filled in.
QString consentText(const QString &cariIsim, const QString &tutar, const QString &taksit, const QString &ipAdres,
                    const QString &firmaUnvan);

} // namespace PosReceiptReport
