#pragma once

#include "data/CustomerRestriction.h"
#include "data/RowSet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// Who copies an order request into the basket: the customer whose basket it
// is (the signed-in customer or the one a salesman serves) and the writer of
// the basket rows.
struct OrderCopyCaller
{
    QString cariKodu;
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    int terminalNo = 1;
    QString kayitId; // the customer code for a customer, else the salesman code
};

struct OrderCopyResult
{
    enum Status {
        Copied,   // the lines that could go in are in the basket
        NotFound, // no such order request of this customer: nothing written
    };
    Status status = NotFound;
    int lines = 0;             // basket rows written or topped up
    QStringList skipped;       // products that have left the catalogue since
};

// The lists of the order tab and of the salesman page.  Each procedure runs
// in one transaction with bound parameters only.
// Whose lists a salesman's page shows: his salesman code (none: not narrowed
// by a code) and the customers his restrictions admit (none: no limit).
struct SalesmanScope
{
    std::optional<QString> code;
    CustomerRestrictions customers;
};

// Whose order balances a reader may see: a customer only his own; a
// salesman the customers his restrictions admit; staff (no restriction)
// every customer's.
struct BalanceReader
{
    std::optional<QString> ownCustomer; // set for a signed-in customer
    CustomerRestrictions customers;
};

namespace Procedures {

// The customer's order requests, newest first: "H" those still waiting
// (also those whose transfer failed), "E" those transferred into the ERP.
// Columns siparis_no, tarih, genel_toplam, siparis_not, entegre_no,
// onaylayan, AKTARAN, onay_tarih, siparis_yanit.  Throws
// std::invalid_argument for another ONAY.
RowSet ap_Siparis(Database &db, const QString &cariKod, const QString &onay);

// The lines of the same order requests, by order and line: siparis_no,
// stok_kodu, stok_adi, URETICI_KODU, miktar, net_fiat, nettutar, kdvnettutar,
// KAYIT_ID, GONDEREN_ID.
RowSet ap_SiparisDetay(Database &db, const QString &cariKod, const QString &onay);

// The customer's open ERP order lines (order balances) dated from `ilk` to
// `son`, both days included, oldest first: FISNO, sthar_tarih, stok_kodu,
// stok_Adi, URETICI_KODU, MARKA, muadil, STOK_DURUM, STOK_BAKIYE,
// STHAR_GCMIK, TESLIMMIK, KALANMIK, NETTUTAR.  A balance that already went
// back into the basket (an open cancellation record) is left out.
RowSet ap_MSiparisBak(Database &db, const QString &cariKods, const QDate &ilk, const QDate &son);

// The open customer-order lines of one product that the reader may see, of
// one branch or of all, oldest first: STHAR_TARIH, FISNO, STOK_KODU,
// CARI_KOD, CARI_ISIM, STHAR_GCMIK, TESLIMMIK, KALANMIK.
RowSet ap_StokMusteriSiparis(Database &db, const QString &stokKodu, const std::optional<int> &subeKodu,
                             const BalanceReader &reader);

// Copies every line of the caller's customer's order request `sipNo` into
// that customer's basket, in one transaction: a product already in the
// basket gets the ordered quantity on top (up to the basket's largest
// quantity), the others come in as new ticked rows written by the caller.
// The basket prices them as it prices every row; the order's own pocket
// discount and special price are not copied.  Products that have left the
// catalogue are skipped and named.
OrderCopyResult ap_SiparisToSepet(Database &db, qint64 sipNo, const OrderCopyCaller &caller);

// The open customer-order lines of the salesman's customers (of every
// customer when the code is empty), never of customers the restrictions do
// not admit, of one branch or of all: PLASIYER_KODU,
// cari_isim, IL, ILCE, fisno, tarih, STOK_KODU, stok_adi, URETICI_KODU,
// MARKA, STOK_BAKIYE, miktar, TESLIMMIK, KALANMIK, kalantutar (two
// decimals), by customer, order and product.
RowSet ap_PlsSiparisBakiye(Database &db, const SalesmanScope &salesman, const std::optional<int> &subeKodu);

// The salesman's sales delivery notes (every salesman's when the code is
// empty), only of customers the restrictions admit, newest first: TARIH,
// FATIRS_NO, ACIK4, CARI_KODU, CARI_ISIM, ACIKLAMA, FATKALEM_ADEDI,
// GENELTOPLAM.
RowSet ap_PlsIrsaliye(Database &db, const SalesmanScope &salesman);

} // namespace Procedures
