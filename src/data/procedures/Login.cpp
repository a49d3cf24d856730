/*
 * Checks sign-ins and reads terminal rights, each in a read-only transaction over the company
 * tables. ap_LoginKontrol trims the code and passes it to customerLogin or salesmanLogin. Each
 * looks up the user row, compares the stored password with the digest and builds a one-row result
 * whose first column, SONUC, holds a LoginResult code. A refusal fills only SONUC and leaves the
 * other columns null, while an undefined customer terminal gives no row at all.
 * customerPasswordColumn maps a terminal number to the password column that customerLogin splices
 * into its statement.
 */
#include "data/procedures/Login.h"
#include "data/Database.h"

#include <QStringList>

namespace Procedures {

namespace {

// Builds a row of nulls sized to the column list and sets only the first column, SONUC.
RowSet resultOnly(const QStringList &columns, int sonuc)
{
    RowSet out(columns);
    RowSet::Row row(columns.size());
    row[0] = sonuc;
    out.addRow(row);
    return out;
}

const QStringList &customerColumns()
{
    static const QStringList columns = {QStringLiteral("SONUC"),         QStringLiteral("CARIDURUM"),
                                        QStringLiteral("PLSKODU"),       QStringLiteral("IS_KARGOLIMIT"),
                                        QStringLiteral("BYEDEK"),        QStringLiteral("FYEDEK"),
                                        QStringLiteral("SYEDEK"),        QStringLiteral("IADEYETKI")};
    return columns;
}

const QStringList &salesmanColumns()
{
    static const QStringList columns = {
        QStringLiteral("SONUC"),           QStringLiteral("NETSISADI"),     QStringLiteral("NETSISFIFRE"),
        QStringLiteral("KULLANICITIPI"),   QStringLiteral("PLSKISIT"),      QStringLiteral("PLSKODU"),
        QStringLiteral("ISK_ISACTIVE"),    QStringLiteral("ISKKISIT_ISACTIVE"), QStringLiteral("BYEDEK"),
        QStringLiteral("FYEDEK"),          QStringLiteral("SYEDEK"),        QStringLiteral("SIPARIS_MESSAGE"),
        QStringLiteral("POS_MESSAGE"),     QStringLiteral("ISOZELFIYAT"),   QStringLiteral("IADEYETKI")};
    return columns;
}

bool samePassword(const QVariant &stored, const QString &digest)
{
    // An empty digest never matches, not even an empty stored value; both sides are trimmed and
    // compared without case, so digests that differ only in letter case match.
    return !digest.isEmpty() && stored.toString().trimmed().compare(digest.trimmed(), Qt::CaseInsensitive) == 0;
}

RowSet customerLogin(Database &db, const QString &code, const QString &digest, int terminalNo)
{
    const QString column = customerPasswordColumn(terminalNo);
    if (column.isEmpty())
        return RowSet(customerColumns());
    // The column name comes from the fixed list above, never from input.
    const RowSet card = db.query(QStringLiteral("SELECT c.%1 AS sifre, c.cari_durumu, c.PLASIYER_KODU, c.IS_KARGOLIMIT, "
                                                "c.BYEDEK, c.FYEDEK, c.SYEDEK, c.IADEYETKI, "
                                                "(SELECT COUNT(*) FROM TBLCASABIT n WHERE n.CARI_KOD = c.cari_kod) AS erp "
                                                "FROM TB_CARISABIT c WHERE c.cari_kod = :kod")
                                     .arg(column),
                                 {{QStringLiteral("kod"), code}});
    // An unknown customer code is refused with SONUC 6 and nulls in every other column.
    if (card.isEmpty())
        return resultOnly(customerColumns(), LoginRefused);
    const QVariant stored = card.value(0, QStringLiteral("sifre"));
    if (stored.isNull() || stored.toString().trimmed().isEmpty())
        return RowSet(customerColumns()); // the terminal is not defined for this customer
    // The password is checked before the ERP count, so a wrong password hides a missing TBLCASABIT
    // entry; only a matching password with no ERP row gives 2.
    int sonuc = LoginOk;
    if (!samePassword(stored, digest))
        sonuc = LoginWrongPassword;
    else if (card.value(0, QStringLiteral("erp")).toInt() == 0)
        sonuc = LoginDefinitionProblem;
    RowSet out(customerColumns());
    out.addRow({sonuc, card.value(0, QStringLiteral("cari_durumu")), card.value(0, QStringLiteral("PLASIYER_KODU")),
                card.value(0, QStringLiteral("IS_KARGOLIMIT")), card.value(0, QStringLiteral("BYEDEK")),
                card.value(0, QStringLiteral("FYEDEK")), card.value(0, QStringLiteral("SYEDEK")),
                card.value(0, QStringLiteral("IADEYETKI"))});
    return out;
}

RowSet salesmanLogin(Database &db, const QString &code, const QString &digest)
{
    const RowSet user = db.query(QStringLiteral("SELECT sifre, PASIF, NETSISADI, NETSISFIFRE, KULLANICITIPI, PLSKODU, "
                                                "ISK_ISACTIVE, ISKKISIT_ISACTIVE, BYEDEK, FYEDEK, SYEDEK, "
                                                "SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, IADEYETKI "
                                                "FROM tb_plasiyer WHERE plasiyer_giris_kodu = :kod"),
                                 {{QStringLiteral("kod"), code}});
    // A missing salesman, or one with a non-zero PASIF, is refused before the password is looked
    // at.
    if (user.isEmpty() || user.value(0, QStringLiteral("PASIF")).toInt() != 0)
        return resultOnly(salesmanColumns(), LoginRefused);
    const QVariant stored = user.value(0, QStringLiteral("sifre"));
    int sonuc = LoginOk;
    // Unlike a customer, a salesman with an empty stored password still gets the full row, with
    // SONUC 2.
    if (stored.isNull() || stored.toString().trimmed().isEmpty())
        sonuc = LoginDefinitionProblem;
    else if (!samePassword(stored, digest))
        sonuc = LoginWrongPassword;

    // Restrictions are read whatever SONUC is, and the ORDER BY keeps the joined list in a stable
    // order.
    const RowSet limits = db.query(QStringLiteral("SELECT KISIT_TURU, DEGER FROM tb_plasiyer_kisit "
                                                  "WHERE plasiyer_giris_kodu = :kod ORDER BY KISIT_TURU, DEGER"),
                                   {{QStringLiteral("kod"), code}});
    QStringList entries;
    // Each row becomes "KISIT_TURU=DEGER"; for example, kind GRUP with value 5 gives "GRUP=5".
    // With no rows, PLSKISIT is an empty string.
    for (int i = 0; i < limits.rowCount(); ++i)
        entries << limits.value(i, 0).toString() + u'=' + limits.value(i, 1).toString();

    RowSet out(salesmanColumns());
    // Reads a column of the single user row by its name.
    auto v = [&](const char *name) { return user.value(0, QLatin1String(name)); };
    out.addRow({sonuc, v("NETSISADI"), v("NETSISFIFRE"), v("KULLANICITIPI"), entries.join(u';'), v("PLSKODU"),
                v("ISK_ISACTIVE"), v("ISKKISIT_ISACTIVE"), v("BYEDEK"), v("FYEDEK"), v("SYEDEK"),
                v("SIPARIS_MESSAGE"), v("POS_MESSAGE"), v("ISOZELFIYAT"), v("IADEYETKI")});
    return out;
}

} // namespace

QString customerPasswordColumn(int terminalNo)
{
    static const QStringList columns = {
        QStringLiteral("sifre1"), QStringLiteral("sifre2"),  QStringLiteral("sifre3"),  QStringLiteral("sifre4"),
        QStringLiteral("sifre5"), QStringLiteral("sifre6"),  QStringLiteral("sifre7"),  QStringLiteral("sifre8"),
        QStringLiteral("sifre9"), QStringLiteral("sifre10"), QStringLiteral("sifre11"), QStringLiteral("sifre12")};
    // Terminal 1 maps to index 0; zero, negatives and 13 or more give an empty name, which
    // customerLogin turns into an empty row set.
    if (terminalNo < 1 || terminalNo > columns.size())
        return {};
    return columns.at(terminalNo - 1);
}

RowSet ap_LoginKontrol(Database &db, const QString &girisKodu, const QString &passDigest, int terminalNo,
                       bool isPlasiyer)
{
    // An exception from a query skips tx.commit() and leaves the transaction to its destructor.
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    RowSet out = isPlasiyer ? salesmanLogin(db, girisKodu.trimmed(), passDigest)
                            : customerLogin(db, girisKodu.trimmed(), passDigest, terminalNo);
    tx.commit();
    return out;
}

RowSet ap_CariYetkiGetir(Database &db, const QString &cariKod, int terminalNo)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // When no row matches the customer and terminal, the result has no rows.
    RowSet out = db.query(QStringLiteral("SELECT SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME, YASLANDIRMA_GORME, "
                                         "POS_KULLANIM, BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, "
                                         "RESIM_GOSTER, MUADIL_GOSTER, MIKTAR_GOSTERME "
                                         "FROM TB_CARIYETKI WHERE cari_kod = :kod AND terminal_no = :terminal"),
                          {{QStringLiteral("kod"), cariKod}, {QStringLiteral("terminal"), terminalNo}});
    tx.commit();
    return out;
}

} // namespace Procedures
