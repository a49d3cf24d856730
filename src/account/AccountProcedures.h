#pragma once

#include "common/Money.h"
#include "data/RowSet.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;

// The customer's account as the finance page reads it: movements with a
// running balance, the monthly debit, the statement, waiting cheques and
// notes, BA/BS totals, the distributor's bank accounts, loyalty points and
// electronic documents.  Each runs in one read transaction with bound
// parameters only, the same statements on both stores.  Amounts in the rows
// are decimal text (Money::toVariant), dates are QDate values.

// ap_CariHareket: the rows and the @TBORC / @TALACAK outputs.
struct CariHareketResult
{
    RowSet rows;
    Money tBorc;   // total debit
    Money tAlacak; // total credit
};

// ap_CariHareketDokumu: the statement rows, the totals and the customer's
// card as output values (cut to the sizes of the outputs: name and address
// 100, city, district and phone 30 characters).
struct CariHareketDokumu
{
    RowSet rows;
    Money tBorc;
    Money tAlacak;
    QString cariIsim;
    QString cariAdres;
    QString cariIl;
    QString cariIlce;
    QString cariTel;
};

// ap_eBelgeBilgi: where the portal keeps an invoice.
struct EBelgeBilgi
{
    QString tip;
    QString uuid;
    bool found = false;
};

namespace Procedures {

// The customer's movements in date order (then in the order they were
// written): TARIH, BELGE_NO, ACIKLAMA, PLASIYER_KODU, VADE_TARIHI, BORC,
// ALACAK, BAKIYE (debit minus credit up to and including the row), EBELGE
// ("Getir" for a sales invoice the e-document portal holds, else ""), UUID,
// TIP (the portal's identifier and document type, "" when none),
// HAREKET_TURU ('A' ... 'H'; 'B' and 'C' are invoices) and FTIRSIP (the kind
// of the invoice of a 'B' or 'C' row: '1' sales, '2' returns; "" else).  A customer without
// movements gives no rows and zero totals.
CariHareketResult ap_CariHareket(Database &db, const QString &cariKod);

// The debit of each of the last twelve months, the month of `today` first
// and going back: SURE ("MM.yyyy", e.g. "01.2026") and BORCT, the sum of the
// debits (BORC) of the movements dated in that month; a month without debits
// has 0.  Always twelve rows.
RowSet ap_GetAylikBorc(Database &db, const QString &cariKod, const QDate &today = QDate::currentDate());

// The statement of a customer: rows tarih, BELGE_NO, VADE_TARIHI, BORC,
// ALACAK, BAKIYE, aciklama (the same movements and running balance as
// ap_CariHareket) with the totals and the customer's card.
CariHareketDokumu ap_CariHareketDokumu(Database &db, const QString &cariKod);

// The customer's cheques and notes still waiting (DURUM 'B'), by due date:
// EVRAK_TIPI ("Müşteri Çeki" or "Müşteri Senedi"), EVRAKNO, VADETARIH,
// ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO.
RowSet ap_CekSenet(Database &db, const QString &cariKod);

// The BA/BS form totals: per customer, month and kind the number of
// invoices and their net total (GENELTOPLAM - KDV).  BS are the sales
// invoices (FTIRSIP '1'), BA the purchase invoices ('2').  Only the
// customer-months of a kind whose net total reaches BabsThreshold are
// listed, as the forms ask.  The tax office and number come from the ERP's
// customer card (TBLCASABIT).  Columns CARI_KODU, CARI_ISIM, vergi_dairesi,
// vergi_no, AY ("MM.yyyy"), BELGE_ADEDI, TIP ("BS" or "BA"), NETTOPLAM;
// ordered by customer, month (oldest first) and kind.  Without a customer
// code (std::nullopt) every customer is listed.
RowSet ap_BABS(Database &db, const std::optional<QString> &cariKod);

// The distributor's bank accounts: banka_adi, subesi, hesap_no, iban_no,
// aciklama, in the order they were entered.
RowSet ap_BankaBilgileri(Database &db);

// The customer's points by date: TARIH, BELGE_NO, ACIKLAMA, PUAN.
RowSet ap_Puan(Database &db, const QString &cariKod);

// The customer's electronic document of an invoice number: TIP and UUID;
// found is false when the portal has none.  The customer is part of the
// key, so one customer never reaches another's document of the same number.
EBelgeBilgi ap_eBelgeBilgi(Database &db, const QString &belgeNo, const QString &cariKod);

// The number of electronic documents of the customer's invoice (0 or 1).
int af_EBelge(Database &db, const QString &fatirsNo, const QString &cariKod);

} // namespace Procedures

namespace Account {

// The net total from which a customer-month is reported on the BA/BS forms.
inline const Money BabsThreshold = Money::fromInteger(5000);

// The period text of a month: "MM.yyyy".
QString periodText(const QDate &date);

// The balance box under the movements: debit total minus credit total; a
// positive difference is shown as it is under "Borç Bakiye", anything else
// (zero included) as its opposite under "Alacak Bakiye".
struct BalanceDisplay
{
    Money amount;
    QString caption;
};
BalanceDisplay balanceDisplay(Money tBorc, Money tAlacak);

} // namespace Account
