/*
 * Validates balance log entries and inserts them into TB_SIPARISBAKIYEISLEM. write runs check over
 * every entry before it opens a transaction, then inserts each row with durum 'A' and lets the
 * database skip repeats of an open row.
 */
#include "orders/BalanceLog.h"

#include "common/Format.h"
#include "data/Database.h"

#include <stdexcept>

namespace BalanceLog {

// Checks run in a fixed order, and the first failure is returned. Codes are tested trimmed for
// emptiness, but their length is counted untrimmed and they are written untrimmed. A zero
// remaining quantity passes; only a negative one is refused. An empty kayitId also passes.
QString check(const BalanceLogEntry &e)
{
    if (e.cariKod.trimmed().isEmpty() || e.cariKod.size() > MaxCode)
        return QStringLiteral("Sipariş bakiye işlemi için geçerli bir cari kodu gerekir.");
    if (e.stokKodu.trimmed().isEmpty() || e.stokKodu.size() > MaxCode)
        return QStringLiteral("Sipariş bakiye işlemi için geçerli bir stok kodu gerekir.");
    if (e.siparisNo.trimmed().isEmpty() || e.siparisNo.size() > MaxOrderNo)
        return QStringLiteral("Sipariş numarası boş ya da ") + Format::number(MaxOrderNo, QString())
            + QStringLiteral(" karakterden uzun olamaz.");
    if (e.islem != QLatin1String("IPTAL") && e.islem != QLatin1String("SEVK"))
        return QStringLiteral("Sipariş bakiye işlemi İptal ya da Sevk olmalıdır.");
    if (e.aciklama.size() > MaxNote)
        return QStringLiteral("Açıklama en fazla ") + Format::number(MaxNote, QString())
            + QStringLiteral(" karakter olabilir (") + Format::number(qlonglong(e.aciklama.size()), QString())
            + QStringLiteral(" karakter yazıldı).");
    if (e.kalanMiktar < Money())
        return QStringLiteral("Kalan miktar eksi olamaz.");
    if (e.kayitId.size() > MaxCode || !e.islemTarih.isValid())
        return QStringLiteral("Sipariş bakiye işleminin kaydedeni ya da tarihi geçersiz.");
    return {};
}

int write(Database &db, const QList<BalanceLogEntry> &entries)
{
    // Because every entry is validated first, a bad third entry throws before the first one is
    // inserted.
    for (const BalanceLogEntry &e : entries) {
        const QString problem = check(e);
        if (!problem.isEmpty())
            throw std::invalid_argument(problem.toStdString());
    }
    Database::Transaction tx(db);
    // Adds up what each insert reports as written. With three entries, one of them a repeat of an
    // open row, this returns 2.
    int written = 0;
    for (const BalanceLogEntry &e : entries) {
        // The partial unique index on the open rows turns a repeat into
        // "nothing written", not into an error that would undo the others.
        written += db.exec(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (cari_kod, islem_tarih, stok_kodu, "
                                          "siparis_no, kalan_miktar, islem, durum, ACIKLAMA, KAYITID, TERMINALNO) "
                                          "VALUES (:cari, :tarih, :stok, :no, :kalan, :islem, 'A', :aciklama, "
                                          ":kayit, :terminal) ON CONFLICT (cari_kod, siparis_no, stok_kodu, islem) "
                                          "WHERE durum = 'A' DO NOTHING"),
                           {{QStringLiteral("cari"), e.cariKod},
                            {QStringLiteral("tarih"), e.islemTarih},
                            {QStringLiteral("stok"), e.stokKodu},
                            {QStringLiteral("no"), e.siparisNo},
                            {QStringLiteral("kalan"), e.kalanMiktar.toVariant()},
                            {QStringLiteral("islem"), e.islem},
                            {QStringLiteral("aciklama"), e.aciklama},
                            {QStringLiteral("kayit"), e.kayitId},
                            {QStringLiteral("terminal"), e.terminalNo}});
    }
    tx.commit();
    return written;
}

} // namespace BalanceLog
