#include "aging/AgingStore.h"

#include "data/Database.h"
#include "data/StoredTime.h"

#include <algorithm>
#include <tuple>
#include <vector>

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
    // One customer needs no window and no sort in the store: its movements
    // are read as they lie, their sum is the balance, the debits are put in
    // the aging order here (the order of statement()) and the same cut is
    // made while walking them - a debit is kept while the debits before it
    // (the newer ones) do not yet reach the balance.  Sorting a long account
    // in the store cost several times what reading it does.
    enum { Key, Tarih, Vade, Belge, Aciklama, Borc, Alacak };
    std::vector<Aging::Debit> debits;
    Money sum;
    db.forEachRow(QStringLiteral("SELECT INCKEYNO, TARIH, COALESCE(VADE_TARIHI, TARIH), BELGE_NO, ACIKLAMA, "
                                 "BORC, ALACAK FROM TBLCAHAR WHERE CARI_KOD = :cari"),
                  {{QStringLiteral("cari"), cariKod}}, [&](const RowSet::Row &r) {
                      const Money borc = Money::orZero(r.at(Borc));
                      sum += borc - Money::orZero(r.at(Alacak));
                      if (borc <= Money())
                          return;
                      Aging::Debit d;
                      d.key = r.at(Key).toLongLong();
                      d.tarih = storedDate(r.at(Tarih));
                      d.vade = storedDate(r.at(Vade));
                      d.belgeNo = r.at(Belge).toString();
                      d.aciklama = r.at(Aciklama).toString();
                      d.borc = borc;
                      debits.push_back(std::move(d));
                  });
    std::sort(debits.begin(), debits.end(), [](const Aging::Debit &a, const Aging::Debit &b) {
        return std::tie(a.vade, a.tarih, a.key) > std::tie(b.vade, b.tarih, b.key);
    });
    Account a;
    a.balance = balance ? *balance : sum;
    Money newer;
    for (auto it = debits.begin(); it != debits.end() && newer < a.balance; ++it) {
        newer += it->borc;
        a.debits.append(std::move(*it));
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
