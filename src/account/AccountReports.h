#pragma once

#include "account/AccountProcedures.h"
#include "reports/Report.h"

#include <QString>

// The printed reports of the account pages as data, ready for the renderer.
namespace AccountReports {

// The account statement of a customer (CariHareketReport): the title block
// with the distributor's title, the customer's code, name, address, district
// "/" city and phone, one line per movement and the debit, credit and
// balance totals, all three in the amount format of the rows.  Every value is
// written as it stands.
Report cariHareketReport(const CariHareketDokumu &statement, const QString &cariKod, const QString &firmaUnvan);

// The invoice (FaturaReport) from the first row of the invoice header and its
// lines: the lines, the totals block and the amount in words "YALNIZ : "
// followed by GENELTOPLAM in Turkish words (TutarYaziyla, kind 0).
Report faturaReport(const RowSet &header, const RowSet &lines, const QString &cariIsim, const QString &firmaUnvan);

// "YALNIZ : " + the amount in words.
QString amountInWords(const Money &amount);

} // namespace AccountReports
