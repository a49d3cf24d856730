/*
 * Runs the POS queries on TB_SANALPOS_ISLEM and its related tables. The RowSets it returns have
 * column names and value types fixed by typed. Time bounds go through timeParam and timeBound, so
 * SQLite and PostgreSQL compare the same wall-clock text. ap_PosMessage is the one function that
 * writes: in a transaction it picks the oldest unannounced payment for a user and claims it with
 * an insert into TB_SANALPOS_BILDIRIM. DigerSanalPos reads the active address of the second
 * payment system, and maskCardNumber hides the middle digits of a card number.
 */
#include "pos/PosProcedures.h"

#include "common/Money.h"
#include "data/Database.h"
#include "data/StoredTime.h"

#include <QDateTime>

namespace {

// A time bound, passed as the wall-clock text the store keeps (SQLite) or
// reads as a time stamp without a zone (PostgreSQL), so that no time-zone
// conversion of the driver moves it.
QVariant timeParam(const QDateTime &t)
{
    // The text keeps whole seconds and drops milliseconds and any zone.
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The SQL of a bound time parameter.
QString timeBound(const Database &db, const char *name)
{
    const QString param = u':' + QLatin1String(name);
    // For PostgreSQL ":since" becomes "CAST(:since AS TIMESTAMP)"; on other backends the bare
    // parameter stands.
    return db.backend() == Backend::Postgres ? QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(param) : param;
}

// Selects the conversion that typed applies to each column.
enum class Kind { Text, Time, Amount, Integer };

// One output column: the name callers read it by and its conversion.
struct Column
{
    const char *name;
    Kind kind;
};

// The rows under the names the callers read, whatever case the store gives
// them: times as QDateTime, amounts as exact decimal text, counts as numbers.
RowSet typed(const RowSet &raw, std::initializer_list<Column> columns)
{
    QStringList names;
    for (const Column &c : columns)
        names << QLatin1String(c.name);
    RowSet out(names);
    out.reserve(raw.rowCount());
    for (int r = 0; r < raw.rowCount(); ++r) {
        RowSet::Row row;
        int c = 0;
        for (const Column &column : columns) {
            // Columns are matched by position, not by the store's names, so the list must follow
            // the SELECT order: the third entry reads the third selected column.
            const QVariant v = raw.value(r, c++);
            switch (column.kind) {
            case Kind::Text:
                // Null text becomes an empty string, so callers never see a null here.
                row << (v.isNull() ? QVariant(QString()) : QVariant(v.toString()));
                break;
            case Kind::Time:
                row << storedDateTime(v);
                break;
            case Kind::Amount:
                row << Money::orZero(v).toVariant();
                break;
            case Kind::Integer:
                // A null count becomes 0.
                row << v.toLongLong();
                break;
            }
        }
        out.addRow(row);
    }
    return out;
}

} // namespace

namespace Procedures {

RowSet ap_BankaMakbuz(Database &db, const QString &kod)
{
    // The LEFT JOIN keeps payments of a customer with no TB_CARISABIT row; their name, address and
    // phone come back null and become empty text. Ordering ties by ISLEM_ID keeps the order
    // stable.
    const RowSet raw = db.readOnly(
        QStringLiteral("SELECT i.CARI_KOD, c.cari_isim, i.ISLEMTARIHI, i.BANKAADI, i.TAKSITSAYISI, "
                       "i.KARTUZERINDEKIISIM, i.KARTNO, i.ONAYKODU, i.IPADRES, i.TUTAR, i.ISLEMNO, "
                       "i.KOMISYONLUTUTAR, c.ADRES1, c.tel1, i.CEP_TELEFONU "
                       "FROM TB_SANALPOS_ISLEM i LEFT JOIN TB_CARISABIT c ON c.cari_kod = i.CARI_KOD "
                       "WHERE i.CARI_KOD = :kod ORDER BY i.ISLEMTARIHI, i.ISLEM_ID"),
        {{QStringLiteral("kod"), kod}});
    // By position, c.ADRES1 is returned as ADRES and i.CEP_TELEFONU as CepTelefonu.
    return typed(raw, {{"CARI_KOD", Kind::Text},
                       {"CARI_ISIM", Kind::Text},
                       {"ISLEMTARIHI", Kind::Time},
                       {"BANKAADI", Kind::Text},
                       {"TAKSITSAYISI", Kind::Integer},
                       {"KARTUZERINDEKIISIM", Kind::Text},
                       {"KARTNO", Kind::Text},
                       {"ONAYKODU", Kind::Text},
                       {"IPADRES", Kind::Text},
                       {"TUTAR", Kind::Amount},
                       {"ISLEMNO", Kind::Text},
                       {"KOMISYONLUTUTAR", Kind::Amount},
                       {"ADRES", Kind::Text},
                       {"TEL1", Kind::Text},
                       {"CepTelefonu", Kind::Text}});
}

RowSet ap_PosMessage(Database &db, const QString &kullanici, const QDateTime &since)
{
    // The three columns are fixed, so even an empty result has them; PaymentAlert::notice gives no
    // notice for such a result because it has no rows.
    RowSet out({QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("TUTAR")});
    const QString user = kullanici.trimmed();
    // A blank user or an invalid time returns the empty set without opening a transaction.
    if (user.isEmpty() || !since.isValid())
        return out;
    Database::Transaction tx(db);
    // At most one row is read, the lowest ISLEM_ID, so a backlog is announced one payment per
    // call.
    const RowSet found = db.query(
        QStringLiteral("SELECT i.ISLEM_ID, i.CARI_KOD, COALESCE(c.cari_isim, ''), i.TUTAR "
                       "FROM TB_SANALPOS_ISLEM i LEFT JOIN TB_CARISABIT c ON c.cari_kod = i.CARI_KOD "
                       "WHERE i.BILDIRILDI = 0 AND i.ISLEMTARIHI >= %1 AND NOT EXISTS (SELECT 1 FROM "
                       "TB_SANALPOS_BILDIRIM b WHERE b.ISLEM_ID = i.ISLEM_ID AND b.KULLANICI = :kul) "
                       "ORDER BY i.ISLEM_ID LIMIT 1")
            .arg(timeBound(db, "since")),
        {{QStringLiteral("kul"), user}, {QStringLiteral("since"), timeParam(since)}});
    if (!found.isEmpty()) {
        // Another terminal of the same user may have taken it meanwhile:
        // only the one whose record goes in announces it.
        const int taken = db.exec(QStringLiteral("INSERT INTO TB_SANALPOS_BILDIRIM (ISLEM_ID, KULLANICI) "
                                                 "VALUES (:id, :kul) ON CONFLICT (KULLANICI, ISLEM_ID) DO NOTHING"),
                                  {{QStringLiteral("id"), found.value(0, 0).toLongLong()}, {QStringLiteral("kul"), user}});
        // When the insert added nothing, the payment is left out of the result.
        if (taken == 1)
            out.addRow({found.value(0, 1).toString(), found.value(0, 2).toString(),
                        Money::orZero(found.value(0, 3)).toVariant()});
    }
    // The transaction is committed even when no payment was found.
    tx.commit();
    return out;
}

RowSet ap_SanalPOSOdeme(Database &db, const QString &plasiyerKodu, const QDate &baslama, const QDate &bitis)
{
    // A blank salesman code or an invalid date gives an empty set with the same typed columns as a
    // real result.
    if (plasiyerKodu.trimmed().isEmpty() || !baslama.isValid() || !bitis.isValid())
        return typed(RowSet(), {{"cari_kod", Kind::Text}, {"cari_isim", Kind::Text}, {"PLASIYER_KODU", Kind::Text},
                                {"ISLEMTARIHI", Kind::Time}, {"BANKAADI", Kind::Text}, {"TAKSITSAYISI", Kind::Integer},
                                {"KARTUZERINDEKIISIM", Kind::Text}, {"IS3D", Kind::Integer}, {"TUTAR", Kind::Amount}});
    // The inner JOIN drops payments whose customer has no TB_CARISABIT row, since the filter is on
    // c.PLASIYER_KODU.
    const RowSet raw = db.readOnly(
        QStringLiteral("SELECT c.cari_kod, c.cari_isim, c.PLASIYER_KODU, i.ISLEMTARIHI, i.BANKAADI, i.TAKSITSAYISI, "
                       "i.KARTUZERINDEKIISIM, i.IS3D, i.TUTAR "
                       "FROM TB_SANALPOS_ISLEM i JOIN TB_CARISABIT c ON c.cari_kod = i.CARI_KOD "
                       "WHERE c.PLASIYER_KODU = :pls AND i.ISLEMTARIHI >= %1 AND i.ISLEMTARIHI < %2 "
                       "ORDER BY i.ISLEMTARIHI, i.ISLEM_ID")
            .arg(timeBound(db, "bas"), timeBound(db, "bit")),
        {{QStringLiteral("pls"), plasiyerKodu.trimmed()},
         {QStringLiteral("bas"), timeParam(QDateTime(baslama, QTime(0, 0)))},
         {QStringLiteral("bit"), timeParam(QDateTime(bitis.addDays(1), QTime(0, 0)))}});
    return typed(raw, {{"cari_kod", Kind::Text}, {"cari_isim", Kind::Text}, {"PLASIYER_KODU", Kind::Text},
                       {"ISLEMTARIHI", Kind::Time}, {"BANKAADI", Kind::Text}, {"TAKSITSAYISI", Kind::Integer},
                       {"KARTUZERINDEKIISIM", Kind::Text}, {"IS3D", Kind::Integer}, {"TUTAR", Kind::Amount}});
}

} // namespace Procedures

namespace Pos {

QString DigerSanalPos(Database &db)
{
    const RowSet rows = db.readOnly(QStringLiteral("SELECT SISTEM_ADI, ISAKTIF, URL FROM tb_snlps_DigerOdemeSistemleri "
                                                   "WHERE ISAKTIF = 1 AND SISTEM_ADI = :name"),
                                    {{QStringLiteral("name"), SecondPaymentSystemName}});
    // The first row with a non-blank URL is used; with none, an empty string is returned.
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString url = rows.value(r, 2).toString().trimmed();
        if (!url.isEmpty())
            return url;
    }
    return {};
}

QString maskCardNumber(const QString &number)
{
    QString digits;
    // Only digits are kept, so blanks and dashes vanish from the result.
    for (const QChar c : number) {
        if (c.isDigit())
            digits += c;
    }
    // The first six digits are shown only for 13 or more digits: 16 digits give 6 shown, 6 stars
    // and the last 4.
    const int shownFirst = digits.size() >= 13 ? 6 : 0;
    // Short input: 10 digits give 6 stars and the last 4; 3 digits are all shown.
    const int shownLast = qMin(4, int(digits.size()));
    QString masked;
    for (int i = 0; i < digits.size(); ++i)
        masked += (i < shownFirst || i >= digits.size() - shownLast) ? digits.at(i) : u'*';
    return masked;
}

} // namespace Pos
