/*
 * Turns chosen open order lines into one ERP delivery note. check and plan only read the chosen
 * RowSet: check decides whether the window may go on, and plan sets how much each row delivers,
 * sharing the listed stock of each product and warehouse among the rows in order. create runs both
 * again, then works inside one application-store transaction: it signs in to the ERP, numbers the
 * note and fills it from the planned rows, removes the matching work rows and closes the log
 * operations, and saves the note before committing. The optional checkpoint callback marks the
 * "numbered" and "built" points of that sequence.
 */
#include "orders/DeliveryNoteMerge.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "netsis/NetsisDocument.h"
#include "orders/OrderTransfer.h"
#include "orders/SalesSupportProcedures.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <memory>

const QString DeliveryNoteMerge::NoSelection = QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...");
const QString DeliveryNoteMerge::NothingToDeliver = QStringLiteral("Teslim edilecek stok bulunamadı......");
const QString DeliveryNoteMerge::Question = QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz");
const QString DeliveryNoteMerge::Done = QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...");

namespace {

Money amount(const RowSet &rows, int row, const char *column)
{
    return Money::orZero(rows.value(row, QString::fromLatin1(column)));
}

QString text(const RowSet &rows, int row, const char *column)
{
    return rows.value(row, QString::fromLatin1(column)).toString();
}

} // namespace

DeliveryNoteMerge::DeliveryNoteMerge(ErpDesk desk)
    : m_desk(std::move(desk))
{
}

DeliveryNoteMerge::Refusal DeliveryNoteMerge::check(const QString &number, const RowSet &chosen)
{
    // An empty number passes. Any other length than NumberLength refuses before the selection is
    // looked at, for example a number of 14 characters.
    if (!number.isEmpty() && number.size() != NumberLength)
        return Refusal::BadNumber;
    if (chosen.isEmpty())
        return Refusal::NoSelection;
    // Only positive deliverable amounts count. Rows of -2 and 0 give NothingToDeliver, while a
    // single row of 0.5 passes.
    Money sum;
    for (int r = 0; r < chosen.rowCount(); ++r) {
        const Money m = amount(chosen, r, "KESILECEKMIK");
        if (m > Money())
            sum += m;
    }
    return sum > Money() ? Refusal::None : Refusal::NothingToDeliver;
}

QList<DeliveryNoteMerge::Planned> DeliveryNoteMerge::plan(const RowSet &rows)
{
    QList<Planned> out;
    // This holds the stock still left per product and warehouse. It is seeded from the BAKIYE of
    // the first row with that key, so later rows of the same key draw it down instead of using
    // their own BAKIYE.
    QHash<QString, Money> stockLeft;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const Money wanted = amount(rows, r, "KESILECEKMIK");
        if (wanted <= Money())
            continue;
        // The QChar(0) separator keeps stock "AB" in warehouse "1" apart from stock "A" in
        // warehouse "B1".
        const QString key = text(rows, r, "STOK_KODU") + QChar(0) + text(rows, r, "DEPO_KODU");
        if (!stockLeft.contains(key))
            stockLeft.insert(key, amount(rows, r, "BAKIYE"));
        Money &left = stockLeft[key];
        // Example: with stock 5 and rows wanting 3, 4 and 1, the quantities are 3 and 2. The third
        // row finds 0 left and is left out, as are rows with nothing or a negative amount to
        // deliver.
        const Money quantity = std::min(wanted, left);
        if (quantity <= Money())
            continue;
        left -= quantity;
        out.append({r, quantity});
    }
    return out;
}

// Does nothing when no checkpoint is set.
void DeliveryNoteMerge::step(const char *name) const
{
    if (m_desk.checkpoint)
        m_desk.checkpoint(name);
}

DeliveryNoteMerge::Result DeliveryNoteMerge::create(const Request &request)
{
    Result result;
    result.number = request.number;
    // The plan is taken before the check. A refusal of any kind, or a plan with no lines, ends
    // here with status Failed and the NothingToDeliver message, before any store is touched.
    const QList<Planned> planned = plan(request.rows);
    if (check(request.number, request.rows) != Refusal::None || planned.isEmpty()) {
        result.message = NothingToDeliver;
        return result;
    }
    Database &app = *m_desk.app;
    try {
        // The application side commits only once the note is saved; when the
        // company tables live in the application store the note is part of
        // the same transaction.
        Database::Transaction appTx(app);
        std::unique_ptr<NetsisKernel> kernel;
        try {
            // A sign-in failure returns SignInFailed with the ERP's message as worded by
            // OrderTransfer. Returning here leaves appTx uncommitted.
            kernel = std::make_unique<NetsisKernel>(m_desk.companyStore());
        } catch (const NetsisError &e) {
            result.status = Result::Status::SignInFailed;
            result.message = OrderTransfer::kernelMessage(e.message());
            return result;
        }
        std::unique_ptr<NetsisCompany> company;
        try {
            company = std::make_unique<NetsisCompany>(*kernel, request.branch, m_desk.login);
        } catch (const NetsisError &e) {
            result.status = Result::Status::SignInFailed;
            result.message = OrderTransfer::companyMessage(e.message());
            return result;
        }
        NetsisDocument doc(*company, Netsis::DocumentKind::DeliveryNote);
        // Only an empty number with the series flag set asks the company for the next number of
        // the series; a typed number is used as it is. A failure here is rethrown and ends in the
        // outer catch with status Failed.
        if (request.number.isEmpty() && request.nextNumberOfSeries) {
            try {
                result.number = company->GetFaturaNo(request.series, Netsis::DocumentKind::DeliveryNote);
            } catch (const NetsisError &e) {
                throw NetsisError(QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1").arg(e.message()));
            }
        }
        step("numbered");
        // Trade conditions apply only when the company checks them and the customer also prices
        // with one. Otherwise the note goes out without conditions and carries the customer card's
        // salesman.
        const bool conditions = company->KosulKontrol() && request.isKosul;
        doc.setListPricing(false);
        NetsisHeader &head = doc.header();
        head.fatirsNo = result.number;
        head.cariKod = request.cariKod;
        head.tarih = request.date;
        head.teslimTarihi = request.date;
        head.odemeTarihi = request.date;
        head.fiyatTarihi = QDate::currentDate();
        head.vadeTarihi = QDate::currentDate();
        head.kdvDahil = false;
        if (request.extras)
            head.ekAciklama = *request.extras;
        if (conditions) {
            doc.applyConditions();
        } else {
            doc.setWithoutConditions(true);
            head.plasiyerKodu = request.plasiyerKodu;
        }
        if (m_desk.projeAktif)
            head.projeKodu = m_desk.projeKodu;

        const RowSet &rows = request.rows;
        static const char *const rates[] = {"STHAR_SATISK1", "STHAR_SATISK2", "STRA_SATISK3",
                                            "STRA_SATISK4",  "STRA_SATISK5",  "STRA_SATISK6"};
        QList<qint64> logKeys;
        Database::Statement workRow(app, QStringLiteral("DELETE FROM tb_siparis_temp WHERE siparis_no = ? AND stok_kodu = ?"));
        for (const Planned &p : planned) {
            const int r = p.row;
            // One note line is added per planned row, in plan order, and it takes the planned
            // quantity rather than the row's KESILECEKMIK.
            NetsisLine &line = doc.addLine(text(rows, r, "STOK_KODU"));
            line.miktar = p.quantity;
            line.brutFiyat = amount(rows, r, "STHAR_BF");
            line.siparisNo = text(rows, r, "FISNO");
            line.siparisSira = rows.value(r, QStringLiteral("STRA_SIPKONT")).toInt();
            for (std::size_t k = 0; k < 6; ++k)
                line.iskonto[k] = amount(rows, r, rates[k]);
            line.netFiyat = amount(rows, r, "STHAR_NF");
            line.depoKodu = rows.value(r, QStringLiteral("DEPO_KODU")).toInt();
            line.aciklama = text(rows, r, "EKALAN1");
            line.vadeTarihi = rows.value(r, QStringLiteral("VADE_TARIHI")).toDate();
            line.odemeGunu = rows.value(r, QStringLiteral("STHAR_ODEGUN")).toInt();
            if (m_desk.projeAktif)
                line.projeKodu = m_desk.projeKodu;
            // The order request the ERP order came from keeps a work row
            // per product; it goes, and a failure to remove it is no
            // failure of the note.
            bool isNumber = false;
            // When ACIKLAMA is not a whole number after trimming, the work-row removal is skipped.
            const qint64 orderRequest = text(rows, r, "ACIKLAMA").trimmed().toLongLong(&isNumber);
            if (isNumber) {
                // Each removal runs in its own nested transaction. A DbError from the DELETE is
                // swallowed and undoes only that removal, and appTx carries on.
                Database::Transaction savepoint(app);
                try {
                    workRow.exec({orderRequest, text(rows, r, "STOK_KODU")});
                    savepoint.commit();
                } catch (const DbError &) {
                }
            }
            // Only rows of the log listing carry a non-null INC_KEY_NO; for other rows nothing is
            // closed.
            const QVariant key = rows.value(r, QStringLiteral("INC_KEY_NO"));
            if (request.fromLog && !key.isNull())
                logKeys << key.toLongLong();
        }
        // In one order, as "İşlemleri Kapat" and the closing take them.
        std::sort(logKeys.begin(), logKeys.end());
        // Several note lines can carry the same log key, so keys such as 7, 3, 7 become 3, 7
        // before closing.
        logKeys.erase(std::unique(logKeys.begin(), logKeys.end()), logKeys.end());
        const int logClosed = Orders::closeBalanceOperations(app, logKeys, m_desk.salesmanCode);
        step("built");
        // The save comes after the application-side changes but before they commit. If it throws,
        // the commit is never reached.
        doc.save();
        // The number is read back after the save, so the result shows the number the note was
        // saved under.
        result.number = doc.header().fatirsNo;
        appTx.commit();
        result.lines = int(planned.size());
        result.logClosed = logClosed;
        result.status = Result::Status::Done;
        return result;
    } catch (const NetsisError &e) {
        result.message = e.message();
    } catch (const DbError &e) {
        result.message = e.message();
    }
    return result;
}
