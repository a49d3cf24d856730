/*
 * Fills the virtual POS part of the demo: it switches the payment site on in the settings row,
 * registers one second payment system and writes card receipts for up to 40 customers that have a
 * salesman. All random draws come from one DemoRandom stream, so the same seed and customer list
 * give the same receipts, although their times follow the current clock. The pay lambda shares the
 * running row counter and transaction number with the loops that call it. Both payment tables are
 * cleared before writing, so a reload replaces their rows rather than adding to them.
 */
#include "DemoPayments.h"

#include "DemoPicture.h"
#include "DemoRandom.h"
#include "DemoValues.h"

#include "data/Database.h"
#include "pos/PosProcedures.h"

#include <QDateTime>

using namespace DemoValues;

namespace {

constexpr quint64 StreamPayments = 0x504f53; // "POS"

// The payment sites of the demo answer on this machine.
const QString DemoPaymentSite = QStringLiteral("http://localhost:8088/sanalpos/");
const QString DemoSecondSystem = QStringLiteral("http://localhost:8088/odeme2/");

// A time as wall-clock text: SQLite keeps it so, PostgreSQL reads it into
// its time stamp without a zone.
QVariant storeTime(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A card-issuing bank: its display name and the leading digits every generated card number of that
// bank starts with.
struct Bank
{
    const char *name;
    const char *bin;
};

const Bank kBanks[] = {
    {"Ziraat Bankası", "454360"}, {"Garanti BBVA", "540669"}, {"İş Bankası", "450803"},
    {"Yapı Kredi", "540061"},      {"Akbank", "435508"},       {"Halkbank", "540435"},
};

const char *const kHolders[] = {"AHMET KARA", "FATMA ÖZTÜRK", "MURAT AYDIN", "ELİF ŞEN", "HÜSEYİN YILDIZ",
                                "SEDA GÜNEŞ", "OĞUZ ÇAKIR", "GÜLŞEN ERDEM"};

} // namespace

void loadDemoPayments(Database &db, quint64 seed, QMap<QString, qint64> &counts)
{
    DemoRandom rnd(seed, StreamPayments);
    // Emptied first so that repeated loads do not pile up receipts or second-system rows.
    db.exec(QStringLiteral("DELETE FROM TB_SANALPOS_ISLEM"));
    db.exec(QStringLiteral("DELETE FROM tb_snlps_DigerOdemeSistemleri"));

    // The UPDATE has no WHERE clause, so every settings row gets the local address and a 480×240
    // PNG whose seed is kept apart from the receipt stream by the XOR.
    db.exec(QStringLiteral("UPDATE tb_ayarlar SET SANALPOS_ISACTIVE = 1, SANALPOS_EXTERNAL = 0, "
                           "SANALPOS_WEB_ADRESYENI = :url, POS_IMAGE = :picture"),
            {{QStringLiteral("url"), DemoPaymentSite},
             {QStringLiteral("picture"), demoEncodedPicture(seed ^ StreamPayments, "PNG", 480, 240)}});

    // The second system is active, so that its page shows on the demo.
    db.exec(QStringLiteral("INSERT INTO tb_snlps_DigerOdemeSistemleri (SISTEM_ADI, ISAKTIF, URL) VALUES (:n, 1, :u)"),
            {{QStringLiteral("n"), Pos::SecondPaymentSystemName}, {QStringLiteral("u"), DemoSecondSystem}});
    // Exactly one second system is inserted just above, hence the fixed count.
    counts.insert(QStringLiteral("tb_snlps_DigerOdemeSistemleri"), 1);

    // Only customers with a salesman are paid for, at most 40 in code order; with none, the loops
    // below write nothing and the count stored is zero.
    const RowSet customers = db.query(QStringLiteral("SELECT cari_kod, PLASIYER_KODU FROM TB_CARISABIT "
                                                     "WHERE PLASIYER_KODU IS NOT NULL ORDER BY cari_kod LIMIT 40"));
    Database::Statement add(db, QStringLiteral(
        "INSERT INTO TB_SANALPOS_ISLEM (ODEME_NO, CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, "
        "KARTNO, ONAYKODU, IPADRES, TUTAR, KOMISYONLUTUTAR, ISLEMNO, IS3D, CEP_TELEFONU, BILDIRILDI) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime now = QDateTime::currentDateTime();
    // Older receipts are measured back from 09:00 today and then moved forward by 0 to 9 hours, so
    // each lands between 09:00 and 18:00 on its day.
    const QDateTime today(now.date(), QTime(9, 0));
    int written = 0;
    // Transaction numbers count up from 700001 across all receipts, and ODEME_NO is 900000 plus
    // the row index, so both are unique within one load.
    qint64 transaction = 700001;
    const auto pay = [&](const QString &customer, const QDateTime &when, bool announced) {
        const Bank &bank = kBanks[rnd.index(std::size(kBanks))];
        // The card number is the bank prefix padded with random digits to 16 characters; it goes
        // through Pos::maskCardNumber before it is stored.
        QString number = QLatin1String(bank.bin);
        while (number.size() < 16)
            number += QChar(u'0' + int(rnd.below(10)));
        // One payment in three is split into 2 to 6 instalments; the rest are single payments.
        const int instalments = rnd.chance(1, 3) ? int(rnd.between(2, 6)) : 1;
        // Whole lira 250 to 12000 times 10000 plus a cent part 0 to 99 times 100, e.g. 1234 lira
        // 56 gives 12345600.
        const qint64 amount = rnd.between(250, 12000) * 10000 + rnd.between(0, 99) * 100;
        // 1.5 % commission per instalment beyond the first.
        const qint64 withCommission = amount + scaled(amount, 15 * (instalments - 1), 1000);
        // IS3D is 1 for nine payments in ten; BILDIRILDI records whether the staff alert has
        // already announced the payment.
        add.exec({900000 + written, customer, storeTime(when), u8(bank.name), instalments,
                  u8(kHolders[rnd.index(std::size(kHolders))]), Pos::maskCardNumber(number),
                  QString::number(rnd.between(100000, 999999)),
                  QStringLiteral("85.%1.%2.%3").arg(rnd.between(96, 111)).arg(rnd.between(0, 255)).arg(rnd.between(1, 254)),
                  money(amount), money(withCommission), QString::number(transaction++), rnd.chance(9, 10) ? 1 : 0,
                  QStringLiteral("05%1 %2 %3 %4")
                      .arg(rnd.between(30, 55))
                      .arg(rnd.between(100, 999))
                      .arg(rnd.between(10, 99))
                      .arg(rnd.between(10, 99)),
                  announced ? 1 : 0});
        ++written;
    };
    for (int c = 0; c < customers.rowCount(); ++c) {
        const QString code = customers.value(c, 0).toString();
        // Receipts of the last four months, oldest first.
        const int receipts = int(rnd.between(1, 4));
        for (int i = 0; i < receipts; ++i) {
            const QDateTime when = today.addDays(-rnd.between(1, 120)).addSecs(rnd.between(0, 9 * 3600));
            pay(code, when, true);
        }
        // Today's payments show on the salesmen's report with its dates at today.
        if (c % 3 == 0) {
            // The offset stays at least one second short of the time since midnight, so today's
            // payment never falls on the previous day; just after midnight qMax keeps the range at
            // 0..0 and the payment is stamped now. Customers 0, 3, 6 and so on get one.
            const qint64 sinceMidnight = QDateTime(now.date(), QTime(0, 0)).secsTo(now);
            pay(code, now.addSecs(-rnd.between(0, qMax<qint64>(0, sinceMidnight - 1))), true);
        }
    }
    // Two payments the staff have not been told about yet.
    for (int c = 0; c < qMin(2, customers.rowCount()); ++c)
        pay(customers.value(c, 0).toString(), now.addSecs(-60 * (c + 1)), false);
    // Every pay call is counted, the two unannounced ones included; e.g. 40 customers with 100
    // older receipts give 100 + 14 + 2 = 116 rows.
    counts.insert(QStringLiteral("TB_SANALPOS_ISLEM"), written);
}
