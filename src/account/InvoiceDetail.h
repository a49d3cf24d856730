#pragma once

#include "data/RowSet.h"

#include <QDate>
#include <QString>

class Database;

// What the invoice detail dialog reads about one invoice: the header, its
// lines and its extra texts.  Each runs in one read transaction.
namespace InvoiceDetail {

// The movement kind and direction of the lines of a document kind
// (FTIRSIP): "1" sales invoice C/F, "2" purchase invoice G/F, "3" sales
// delivery note C/I, "4" purchase delivery note G/I; both empty for any
// other kind, which then has no lines.
struct LineKind
{
    QString gcKod; // STHAR_GCKOD
    QString bgTip; // STHAR_BGTIP
};
LineKind lineKind(const QString &ftirsip);

// The header of the customer's invoice of that number and date: CARI_KOD,
// CARI_ISIM, ADRES1, IL, ILCE (from the customer's card), EBELGEMI (the
// number of electronic documents, af_EBelge), ARATOPLAM (GENELTOPLAM - KDV)
// and every column of TBLFATUIRS.  A document kind (FTIRSIP) keeps to
// documents of that kind; without one the kinds come in their order.  No row
// when there is no such invoice.
RowSet header(Database &db, const QString &fatirsNo, const QString &cariKod, const QDate &tarih,
              const QString &ftirsip = {});

// The lines of a document in their order: STOK_KODU, STOK_ADI,
// URETICI_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK,
// STHAR_SATISK2, STRA_SATISK3 ... STRA_SATISK6, BRUT_TUTAR (quantity x gross
// price), NETTUTAR (quantity x net price) and ISK1 (STHAR_SATISK x 100000,
// the first discount in percent).  A line whose product has left the
// catalogue keeps its code with an empty name.
struct LinesKey
{
    QString fatirsNo;
    QString ftirsip;
    QString cariKod;
    int subeKodu = 0;
};
RowSet lines(Database &db, const LinesKey &key);

// Extra texts ACIK1 ... ACIK4 of the document header; no row without any.
RowSet extras(Database &db, int subeKodu, const QString &fkod, const QString &fatirsNo, const QString &cKod);

} // namespace InvoiceDetail
