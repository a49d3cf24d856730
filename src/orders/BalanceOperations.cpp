/*
 * Maps the screen's operation choices to captions and log codes, and sums the rows marked to ship.
 * It also checks before saving and turns the marked rows into BalanceLogEntry values for
 * BalanceLog::write.
 */
#include "orders/BalanceOperations.h"

namespace BalanceOperations {

QString caption(Islem islem)
{
    switch (islem) {
    case Islem::Iptal:
        return QStringLiteral("İptal Et");
    case Islem::Sevk:
        return QStringLiteral("Sevk Et");
    case Islem::None:
        break;
    }
    return {};
}

Islem fromCaption(const QString &text)
{
    // Compares against caption() itself, so both directions stay in step. Any other text, empty
    // included, maps to None.
    if (text == caption(Islem::Iptal))
        return Islem::Iptal;
    if (text == caption(Islem::Sevk))
        return Islem::Sevk;
    return Islem::None;
}

QString code(Islem islem)
{
    switch (islem) {
    case Islem::Iptal:
        return QStringLiteral("IPTAL");
    case Islem::Sevk:
        return QStringLiteral("SEVK");
    case Islem::None:
        break;
    }
    return {};
}

Money selectedTotal(const QList<Row> &rows)
{
    Money total;
    for (const Row &r : rows) {
        // Rows marked for cancelling add nothing to the total.
        if (r.islem == Islem::Sevk)
            total += r.netTutar;
    }
    return total;
}

QString saveCheck(const QList<Row> &rows)
{
    if (rows.isEmpty())
        return {};
    for (const Row &r : rows) {
        // The loop returns at the first marked row, so only that row's note is checked.
        if (r.islem == Islem::None)
            continue;
        if (r.aciklama.trimmed().isEmpty())
            return QStringLiteral("Açıklama kısmını doldurmalısınız...");
        return {};
    }
    return QStringLiteral("En az bir sipariş için işlem seçmelisiniz...");
}

QList<BalanceLogEntry> entries(const QList<Row> &rows, const Recorder &who, const QDate &today)
{
    QList<BalanceLogEntry> out;
    for (const Row &r : rows) {
        if (r.islem == Islem::None)
            continue;
        BalanceLogEntry e;
        // The customer comes from the recorder, not from the row. Rows without an operation yield
        // no entry.
        e.cariKod = who.cariKodu;
        e.islemTarih = today;
        e.stokKodu = r.stokKodu;
        e.siparisNo = r.siparisNo;
        e.kalanMiktar = r.kalanMiktar;
        e.islem = code(r.islem);
        e.aciklama = r.aciklama;
        e.kayitId = who.kayitId;
        e.terminalNo = who.terminalNo;
        out << e;
    }
    return out;
}

} // namespace BalanceOperations
