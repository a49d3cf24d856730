#pragma once

#include "reports/Report.h"

class NetsisCompany;

// SiparisBas: the printed customer order of the ERP, as a report for the one
// renderer (preview, printer, PDF).  Throws NetsisError when the order is not
// there or cannot be read.
namespace NetsisPrint {

Report SiparisBas(NetsisCompany &company, const QString &cariKodu, const QString &fatirsNo, const QString &firmaUnvan);

// The printed delivery note of the ERP (kind 2) of the customer: its lines
// with the orders they deliver.  Throws NetsisError when the note is not
// there or cannot be read.
Report IrsaliyeBas(NetsisCompany &company, const QString &cariKodu, const QString &fatirsNo, const QString &firmaUnvan);

} // namespace NetsisPrint
