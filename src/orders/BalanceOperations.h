#pragma once

#include "common/Money.h"
#include "orders/BalanceLog.h"

#include <QList>
#include <QString>

// The rules of "Sipariş Bakiye İşlemleri": per loaded order balance line the
// operation chosen ("İptal Et" / "Sevk Et" or none) and a note.
namespace BalanceOperations {

enum class Islem { None, Iptal, Sevk };

struct Row
{
    QString siparisNo;
    QString stokKodu;
    Money kalanMiktar;
    Money netTutar;
    Islem islem = Islem::None;
    QString aciklama;
};

// Who records the operations, for the log rows.
struct Recorder
{
    QString cariKodu;  // the current customer
    QString kayitId;   // the customer code for a customer, else the salesman code
    int terminalNo = 1;
};

// "İptal Et" / "Sevk Et" and back; an empty text is no operation.
QString caption(Islem islem);
Islem fromCaption(const QString &text);
// The log's code of an operation: "IPTAL", "SEVK", empty for none.
QString code(Islem islem);

// What "Seçilenlerin Tutarı" adds up: the net amounts of the rows to ship.
Money selectedTotal(const QList<Row> &rows);

// Empty when "Kaydet" may ask its question, else the caution: no row with an
// operation, or the first such row (in grid order) without a note.  Later
// marked rows may go without one.  No rows at all passes.
QString saveCheck(const QList<Row> &rows);

// The log rows of the marked rows, dated `today`.
QList<BalanceLogEntry> entries(const QList<Row> &rows, const Recorder &who, const QDate &today);

} // namespace BalanceOperations
