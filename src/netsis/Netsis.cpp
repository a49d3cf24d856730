/*
 * Provides the ERP services that work on the company store. Free helpers give the document kind's
 * code, the product code, password digests and user setup. NetsisKernel only refuses a store that
 * is not open. NetsisCompany checks the user's password digest when it is built, then hands out
 * document numbers from a per-branch counter and reads the branch's condition flag. It also runs
 * plain queries, looks up orders and closes order lines. Every method that talks to the store
 * turns a DbError into a NetsisError with the same message.
 */
#include "netsis/Netsis.h"

#include "common/PasswordDigest.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Dialect.h"


namespace {

// Same length that NetsisDocument requires of a document number.
constexpr int NumberLength = 15;

} // namespace

QString Netsis::ftirsip(DocumentKind kind)
{
    // Any kind other than CustomerOrder maps to "3".
    return kind == DocumentKind::CustomerOrder ? QStringLiteral("6") : QStringLiteral("3");
}

QString Netsis::ReelCode(const QString &stokKodu)
{
    // Only the first "_K" counts: "X_K1_K2" gives "X".
    const qsizetype at = stokKodu.indexOf(QLatin1String("_K"));
    return at < 0 ? stokKodu : stokKodu.left(at);
}

QString Netsis::passwordDigest(const QString &password, const QString &saltHex)
{
    return PasswordDigest::pbkdf2(password, saltHex);
}

QString Netsis::newSalt()
{
    return PasswordDigest::newSalt();
}

// Each call makes a fresh salt, so the same password gives a different stored digest every time.
void Netsis::setUser(Database &company, const QString &userName, const QString &password)
{
    const QString salt = newSalt();
    // Delete and insert share one transaction, so an existing user is replaced rather than
    // duplicated.
    Database::Transaction tx(company);
    company.exec(QStringLiteral("DELETE FROM TBLNETKULLANICI WHERE KULLANICI_ADI = :ad"), {{QStringLiteral("ad"), userName}});
    company.exec(QStringLiteral("INSERT INTO TBLNETKULLANICI (KULLANICI_ADI, SIFRE_OZET, TUZ) VALUES (:ad, :ozet, :tuz)"),
                 {{QStringLiteral("ad"), userName},
                  {QStringLiteral("ozet"), passwordDigest(password, salt)},
                  {QStringLiteral("tuz"), salt}});
    tx.commit();
}

NetsisKernel::NetsisKernel(Database &store)
    : m_store(store)
{
    // The kernel keeps a reference to the store, so the store must outlive the kernel and every
    // company built on it.
    if (!store.isOpen())
        throw NetsisError(QStringLiteral("Şirket veritabanına bağlantı yok."));
}

NetsisCompany::NetsisCompany(NetsisKernel &kernel, int branch, const Netsis::Login &login)
    : m_kernel(kernel)
    , m_branch(branch)
    , m_userName(login.userName)
{
    static const QString refused = QStringLiteral("Netsis kullanıcı adı veya şifresi hatalı.");
    // A blank or whitespace-only name is refused before the store is queried.
    if (login.userName.trimmed().isEmpty())
        throw NetsisError(refused);
    RowSet user;
    try {
        // Only active users (AKTIF = 1) are found. Column 0 is the stored digest and column 1 is
        // the salt.
        user = store().readOnly(
            QStringLiteral("SELECT SIFRE_OZET, TUZ FROM TBLNETKULLANICI WHERE KULLANICI_ADI = :ad AND AKTIF = 1"),
            {{QStringLiteral("ad"), login.userName}});
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
    // An unknown user gets the same message as a wrong password.
    if (user.isEmpty())
        throw NetsisError(refused);
    const QString expected = user.value(0, 0).toString();
    const QString actual = Netsis::passwordDigest(login.password, user.value(0, 1).toString());
    // Compared in full whatever the first difference, so the time taken does
    // not tell how much of a guess was right.
    int difference = expected.size() ^ actual.size();
    for (qsizetype i = 0; i < qMin(expected.size(), actual.size()); ++i)
        difference |= expected.at(i).unicode() ^ actual.at(i).unicode();
    if (difference != 0)
        throw NetsisError(refused);
}

QString NetsisCompany::GetFaturaNo(const QString &series, Netsis::DocumentKind kind)
{
    const auto fail = [](const QString &why) {
        return NetsisError(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(why));
    };
    // This keeps at least one digit for the counter: a 14-character series leaves one digit.
    if (series.size() >= NumberLength)
        throw fail(QStringLiteral("Seri en fazla %1 karakter olabilir.").arg(NumberLength - 1));
    const QString code = Netsis::ftirsip(kind);
    // Series "A" leaves 14 digits, so counter value 42 becomes "A00000000000042".
    const int digits = NumberLength - int(series.size());
    try {
        Database &db = store();
        Database::Transaction tx(db);
        const QVariantMap key{{QStringLiteral("sube"), m_branch},
                              {QStringLiteral("kod"), code},
                              {QStringLiteral("seri"), series.isNull() ? QStringLiteral("") : series}};
        // Creates the counter row at 0 the first time this branch, kind and series is used. An
        // existing row is left alone.
        db.exec(QStringLiteral("INSERT INTO TBLFATNO_SAYAC (SUBE_KODU, FTIRSIP, SERI, SON_NO) "
                               "VALUES (:sube, :kod, :seri, 0) ON CONFLICT DO NOTHING"),
                key);
        const QString table = kind == Netsis::DocumentKind::CustomerOrder ? QStringLiteral("TBLSIPAMAS")
                                                                           : QStringLiteral("TBLFATUIRS");
        // A number typed by hand may already stand ahead of the counter: the
        // counter moves on past it.
        for (;;) {
            // The increment and the read happen in one statement, so two callers never get the
            // same counter value.
            const qint64 next = db.scalar(QStringLiteral("UPDATE TBLFATNO_SAYAC SET SON_NO = SON_NO + 1 "
                                                         "WHERE SUBE_KODU = :sube AND FTIRSIP = :kod AND SERI = :seri "
                                                         "RETURNING SON_NO"),
                                          key)
                                    .toLongLong();
            const QString digitsText = QString::number(next);
            // With one digit left, counter value 10 no longer fits and the series is reported as
            // exhausted.
            if (digitsText.size() > digits)
                throw fail(QStringLiteral("%1 serisinde numara kalmadı.").arg(series));
            const QString number = series + digitsText.rightJustified(digits, QLatin1Char('0'));
            // A number already present in the kind's document table is skipped. The loop takes the
            // next counter value, and the skipped value stays consumed.
            const bool used = !db.query(QStringLiteral("SELECT 1 FROM %1 WHERE FTIRSIP = :kod AND FATIRS_NO = :no")
                                            .arg(table),
                                        {{QStringLiteral("kod"), code}, {QStringLiteral("no"), number}})
                                   .isEmpty();
            if (!used) {
                // Commits only for an unused number.
                tx.commit();
                return number;
            }
        }
    } catch (const DbError &e) {
        throw fail(e.message());
    }
}

bool NetsisCompany::KosulKontrol()
{
    // No row for the branch gives an empty text and a NULL column gives 'H'. Both yield false, and
    // only 'E' yields true.
    return readText(QStringLiteral("SELECT COALESCE(C_YEDEK16, 'H') AS C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :sube"),
                    {{QStringLiteral("sube"), m_branch}}, QStringLiteral("C_YEDEK16"))
        == QLatin1String("E");
}

QString NetsisCompany::readText(const QString &sql, const QVariantMap &params, const QString &field)
{
    try {
        const RowSet rows = store().readOnly(sql, params);
        // Only the first row is read, and the field is looked up by column name.
        return rows.isEmpty() ? QString() : rows.value(0, field).toString();
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
}

int NetsisCompany::execute(const QString &sql, const QVariantMap &params)
{
    try {
        // Returns the number of rows the statement changed.
        return store().exec(sql, params);
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
}

std::optional<QString> NetsisCompany::findOrder(const QString &orderReference)
{
    const QString number = readText(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE SIPARIS_REF = :ref"),
                                     {{QStringLiteral("ref"), orderReference}}, QStringLiteral("FATIRS_NO"));
    // A missing order and an empty or NULL number both count as no order.
    if (number.isEmpty())
        return std::nullopt;
    return number;
}

bool NetsisCompany::closeOrderLine(const QString &fisNo, const QString &stokKodu, int sipKont, const QString &cariKod)
{
    try {
        Database &db = store();
        Database::Transaction tx(db);
        // Only open ('H') outgoing ('C') lines of that customer match. YEDEK17 gets the backend's
        // current-time expression written into the SQL text, not a bound value.
        const int closed = db.exec(
            QStringLiteral("UPDATE TBLSIPATRA SET STHAR_HTUR = 'K', YEDEK17 = %1 WHERE FISNO = :fisno "
                           "AND STOK_KODU = :stok AND STRA_SIPKONT = :kont AND STHAR_ACIKLAMA = :cari "
                           "AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H'")
                .arg(Dialect::now(db.backend())),
            {{QStringLiteral("fisno"), fisNo},
             {QStringLiteral("stok"), stokKodu},
             {QStringLiteral("kont"), sipKont},
             {QStringLiteral("cari"), cariKod}});
        // Returns before commit, so the movement lines stay untouched when no open line matched.
        if (closed == 0)
            return false;
        // The movement lines are matched by order number, product and line number, without the
        // customer.
        db.exec(QStringLiteral("UPDATE TBLSTHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :fisno "
                               "AND STOK_KODU = :stok AND STRA_SIPKONT = :kont AND STHAR_GCKOD = 'C'"),
                {{QStringLiteral("fisno"), fisNo}, {QStringLiteral("stok"), stokKodu}, {QStringLiteral("kont"), sipKont}});
        tx.commit();
        return true;
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
}
