#pragma once

#include "data/RowSet.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The columns of the pending cheque and note lists (ap_CekSenet and
// ap_CekSenet_BuGun): one select list over TBLCEKSENET for both, so the two
// lists always carry the same columns.  EVRAK_TIPI is "Müşteri Çeki" for a
// cheque (TUR 'C') and "Müşteri Senedi" for a note; the two texts are bound
// values, added to the statement's parameters by bindTypes().
namespace PendingDocuments {

inline const QString ChequeType = QStringLiteral("Müşteri Çeki");
inline const QString NoteType = QStringLiteral("Müşteri Senedi");
// DURUM of a waiting document.
inline const QString Waiting = QStringLiteral("B");

inline QStringList columns()
{
    return {QStringLiteral("EVRAK_TIPI"),  QStringLiteral("EVRAKNO"),     QStringLiteral("VADETARIH"),
            QStringLiteral("ASIL_BORCLU"), QStringLiteral("TUTAR"),       QStringLiteral("EVRAK_BILGI"),
            QStringLiteral("CIRO_TARIH"),  QStringLiteral("CIRO_ISIM"),   QStringLiteral("SERINO")};
}

// "SELECT ... FROM TBLCEKSENET" with the columns above; the caller adds the
// conditions (waiting documents are DURUM 'B') and the order.
inline QString selectFrom()
{
    return QStringLiteral("SELECT CASE TUR WHEN :tur_cek THEN :evrak_cek ELSE :evrak_senet END AS EVRAK_TIPI, "
                          "EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO "
                          "FROM TBLCEKSENET");
}

inline void bindTypes(QVariantMap &params)
{
    params.insert(QStringLiteral("tur_cek"), QStringLiteral("C"));
    params.insert(QStringLiteral("evrak_cek"), ChequeType);
    params.insert(QStringLiteral("evrak_senet"), NoteType);
}

// The rows of a statement over selectFrom() under the column names above,
// spelt the same on both stores (PostgreSQL hands back lower-case names).
inline RowSet named(const RowSet &rows)
{
    RowSet out(columns());
    out.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i)
        out.addRow(rows.row(i));
    return out;
}

} // namespace PendingDocuments
