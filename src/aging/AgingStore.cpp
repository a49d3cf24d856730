#include "aging/AgingStore.h"

#include "data/Database.h"

namespace AgingStore {

namespace {

// The movement amounts as whole ten-thousandths, the same on both stores.
const QString Borc4 = QStringLiteral("CAST(ROUND(BORC * 10000) AS BIGINT)");
const QString Alacak4 = QStringLiteral("CAST(ROUND(ALACAK * 10000) AS BIGINT)");
const QString Order = QStringLiteral("COALESCE(VADE_TARIHI, TARIH) DESC, TARIH DESC, INCKEYNO DESC");

// The debits of the customers `codeCondition` accepts that their balance may
// still explain, with the balance in ten-thousandths: `balance4` is either a
// bound value or, when empty, each customer's own balance from a grouped sum
// (one window, the running sum of the newer debits, is all the store sorts).
// `documents` false leaves out the texts and dates only the open-document
// lists show: the bulk callers need the amounts and due dates alone, and the
// narrower rows sort and travel faster.
QString statement(const QString &codeCondition, const QString &balance4, bool documents)
{
    const QString balance = balance4.isEmpty()
        ? QStringLiteral(" JOIN (SELECT CARI_KOD AS BAL_KOD, CAST(SUM(%1 - %2) AS BIGINT) AS BAL FROM TBLCAHAR"
                         " WHERE %3 GROUP BY CARI_KOD) b ON b.BAL_KOD = m.CARI_KOD")
              .arg(Borc4, Alacak4, codeCondition)
        : QStringLiteral(" CROSS JOIN (SELECT %1 AS BAL) b").arg(balance4);
    const QString texts = documents ? QStringLiteral(" BELGE_NO, ACIKLAMA,") : QString();
    return QStringLiteral(
               "SELECT m.*, b.BAL FROM ("
               " SELECT CARI_KOD, INCKEYNO, TARIH, COALESCE(VADE_TARIHI, TARIH) AS VADE,%5"
               " %1 AS B4,"
               " SUM(%1) OVER (PARTITION BY CARI_KOD ORDER BY %2 ROWS UNBOUNDED PRECEDING) - %1 AS NEWER"
               " FROM TBLCAHAR WHERE %3) m%4"
               " WHERE m.B4 > 0 AND m.NEWER < b.BAL"
               " ORDER BY m.CARI_KOD, m.VADE DESC, m.TARIH DESC, m.INCKEYNO DESC")
        .arg(Borc4, Order, codeCondition, balance, texts);
}

QHash<QString, Account> collect(const RowSet &rows)
{
    QHash<QString, Account> out;
    const int cCari = rows.columnIndex(QStringLiteral("CARI_KOD"));
    const int cKey = rows.columnIndex(QStringLiteral("INCKEYNO"));
    const int cTarih = rows.columnIndex(QStringLiteral("TARIH"));
    const int cVade = rows.columnIndex(QStringLiteral("VADE"));
    const int cBelge = rows.columnIndex(QStringLiteral("BELGE_NO"));
    const int cAcik = rows.columnIndex(QStringLiteral("ACIKLAMA"));
    const int cB4 = rows.columnIndex(QStringLiteral("B4"));
    const int cBal = rows.columnIndex(QStringLiteral("BAL"));
    Account *current = nullptr;
    QString currentCode;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const auto at = [&rows, i](int column) { return rows.value(i, column); };
        const QString code = at(cCari).toString();
        if (!current || code != currentCode) {
            currentCode = code;
            current = &out[code];
            current->balance = Money::fromRaw(at(cBal).toLongLong());
        }
        Aging::Debit d;
        d.key = at(cKey).toLongLong();
        d.tarih = at(cTarih).toDate();
        d.vade = at(cVade).toDate();
        if (cBelge >= 0)
            d.belgeNo = at(cBelge).toString();
        if (cAcik >= 0)
            d.aciklama = at(cAcik).toString();
        d.borc = Money::fromRaw(at(cB4).toLongLong());
        current->debits.append(d);
    }
    return out;
}

} // namespace

QString balance4()
{
    return Borc4 + QStringLiteral(" - ") + Alacak4;
}

QHash<QString, Account> readAccounts(Database &db, const QString &codeCondition, const QVariantMap &params)
{
    return collect(db.query(statement(codeCondition, QString(), false), params));
}

Account readAccount(Database &db, const QString &cariKod, std::optional<Money> balance)
{
    // One customer needs no window: its movements arrive in the aging order,
    // the balance is their sum, and the same cut as in statement() is made
    // here while walking them - a debit is kept while the debits before it
    // (the newer ones) do not yet reach the balance.
    const RowSet rows = db.query(QStringLiteral("SELECT INCKEYNO, TARIH, COALESCE(VADE_TARIHI, TARIH) AS VADE, "
                                                "BELGE_NO, ACIKLAMA, %1 AS B4, %2 AS A4 FROM TBLCAHAR "
                                                "WHERE CARI_KOD = :cari ORDER BY %3")
                                     .arg(Borc4, Alacak4, Order),
                                 {{QStringLiteral("cari"), cariKod}});
    enum { Key, Tarih, Vade, Belge, Aciklama, B4, A4 };
    Account a;
    if (balance) {
        a.balance = *balance;
    } else {
        for (int i = 0; i < rows.rowCount(); ++i)
            a.balance += Money::fromRaw(rows.value(i, B4).toLongLong() - rows.value(i, A4).toLongLong());
    }
    Money newer;
    for (int i = 0; i < rows.rowCount() && newer < a.balance; ++i) {
        const auto at = [&rows, i](int column) { return rows.value(i, column); };
        const Money borc = Money::fromRaw(at(B4).toLongLong());
        if (borc <= Money())
            continue;
        Aging::Debit d;
        d.key = at(Key).toLongLong();
        d.tarih = at(Tarih).toDate();
        d.vade = at(Vade).toDate();
        d.belgeNo = at(Belge).toString();
        d.aciklama = at(Aciklama).toString();
        d.borc = borc;
        a.debits.append(d);
        newer += borc;
    }
    return a;
}

QHash<QString, Aging::Result> ageAccounts(Database &db, const QString &codeCondition, const QVariantMap &params,
                                          const QDate &today, int horizon)
{
    QHash<QString, Aging::Result> out;
    const QHash<QString, Account> accounts = readAccounts(db, codeCondition, params);
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
        out.insert(it.key(), Aging::age(it->balance, it->debits, today, horizon));
    return out;
}

QHash<QString, Money> overdueAmounts(Database &db, const QString &codeCondition, const QVariantMap &params,
                                     int vadeGun, const QDate &today, int horizon)
{
    QHash<QString, Money> out;
    const QHash<QString, Aging::Result> aged = ageAccounts(db, codeCondition, params, today, horizon);
    for (auto it = aged.cbegin(); it != aged.cend(); ++it)
        out.insert(it.key(), it->overdue(vadeGun));
    return out;
}

} // namespace AgingStore
