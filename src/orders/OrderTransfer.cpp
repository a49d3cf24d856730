/*
 * Moves one order request, or a list of them, from the application store into the ERP as a
 * customer order. transfer claims the request in a transaction and signs in to the ERP company of
 * the request's branch. It then reuses a document already saved with this request's reference or
 * builds one through build, marks the request transferred and commits. transferMany runs transfer
 * over a list and stops at the first failure. Each stage reports to the context's checkpoint
 * through step, and ERP and database errors come back as a TransferResult status.
 */
#include "orders/OrderTransfer.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/Dialect.h"
#include "netsis/NetsisDocument.h"
#include "netsis/NetsisPrint.h"
#include "orders/OrderRequest.h"
#include "orders/OrderState.h"

namespace {

QString lineText(const RowSet &lines, int row, const char *column)
{
    return lines.value(row, QString::fromLatin1(column)).toString();
}

Money lineAmount(const RowSet &lines, int row, const char *column)
{
    return Money::orZero(lines.value(row, QString::fromLatin1(column)));
}

const Money Hundred = Money::fromInteger(100);

// The ERP line sells at the order line's own net unit price, the one the
// customer confirmed; the rates go along as they were written and only
// describe it.  Prices that include VAT are given with VAT: the gross price
// times (100 + VAT) / 100, and the net price as the line's total with VAT
// (worked out as the order worked it out) per unit, so the line comes to the
// same total (to the kurus for quantities below 100, whose four-decimal unit
// price is less than half a kurus off in the total).
void setPrices(NetsisLine &line, Money gross, Money net, bool pricesIncludeVat)
{
    // These stand as given unless prices include VAT and the quantity is above zero; in that case
    // the lines below replace both.
    line.brutFiyat = gross;
    line.netFiyat = net;
    // A line without a quantity is refused by the document as it is.
    if (!pricesIncludeVat || line.miktar <= Money())
        return;
    const Money one = Money::fromInteger(1);
    // For net 10, quantity 3 and VAT 20: total is 30.00, with VAT 36.00, and netFiyat becomes
    // 36.00 / 3 = 12.0000; a gross of 12 becomes 14.4000.
    const Money total = Money::mulDiv(net, line.miktar, one, 2);
    const Money totalWithVat = Money::mulDiv(total, Hundred + line.kdvOrani, Hundred, 2);
    line.brutFiyat = Money::mulDiv(gross, Hundred + line.kdvOrani, Hundred, 4);
    line.netFiyat = Money::mulDiv(totalWithVat, one, line.miktar, 4);
}

} // namespace

OrderTransfer::OrderTransfer(Context context)
    : m_context(std::move(context))
{
}

// Used when the company store cannot be reached or the kernel cannot be opened; companyMessage is
// used when the company sign-in fails.
QString OrderTransfer::kernelMessage(const QString &error)
{
    return QStringLiteral("NetopenX ayarları bulunamıyor...") + QLatin1Char('\n') + error;
}

QString OrderTransfer::companyMessage(const QString &error)
{
    return QStringLiteral("Netsis Hata : ") + error;
}

// A 250-character note gives characters 0-99, 100-199 and 200-249. A note of 80 gives the first 80
// and two empty pieces, and anything past 300 characters is dropped.
std::array<QString, 3> OrderTransfer::noteTexts(const QString &note)
{
    return {note.mid(0, 100), note.mid(100, 100), note.mid(200, 100)};
}

// Without a checkpoint hook the steps pass silently; an exception from the hook stops the transfer
// at that stage.
void OrderTransfer::step(Step s) const
{
    if (m_context.checkpoint)
        m_context.checkpoint(s);
}

void OrderTransfer::build(NetsisCompany &company, const OrderRequestHeader &h, const RowSet &lines,
                          const TransferRequest &request, QString *number)
{
    *number = request.number;
    // A number given by the dialog wins. Only an empty number with nextNumberOfSeries asks the
    // company for the next number of the series; an empty number without it goes to the document
    // empty.
    if (number->isEmpty() && request.nextNumberOfSeries)
        *number = company.GetFaturaNo(request.series);
    step(Step::Numbered);

    // Conditions apply only when the company checks them and the request's header asks for them.
    // The same flag later picks conditionedLine over line for every row.
    const bool conditions = company.KosulKontrol() && h.isKosul;
    NetsisDocument doc(company, Netsis::DocumentKind::CustomerOrder);
    // The order's own prices stand: the ERP does not price its lines from
    // its list.
    doc.setListPricing(false);
    NetsisHeader &head = doc.header();
    head.fatirsNo = *number;
    head.cariKod = h.kayitCariKodu;
    head.tarih = request.date;
    head.teslimTarihi = request.date;
    head.odemeTarihi = request.date;
    head.fiyatTarihi = request.date;
    head.vadeTarihi = request.date;
    head.kdvDahil = m_context.kdvDahil;
    if (conditions) {
        doc.applyConditions();
    } else {
        doc.setWithoutConditions(true);
        head.plasiyerKodu = h.kartPlasiyerKodu;
    }
    // Whichever branch ran above, the salesman ends up as the request's salesman, or the card's
    // when the request gives none.
    head.plasiyerKodu = request.salesman.isEmpty() ? h.kartPlasiyerKodu : request.salesman;
    // findOrder in transfer searches for this reference, so a later transfer finds this document
    // instead of building another.
    head.siparisReferansi = QString::number(h.siparisNo);
    head.setEkAciklama(3, h.sevkTipi);
    head.setEkAciklama(4, h.sevkFirma.left(100));
    const auto note = noteTexts(h.siparisNot);
    head.setEkAciklama(8, note[0]);
    head.setEkAciklama(9, note[1]);
    head.setEkAciklama(10, note[2]);
    // Extra text 11 names the sender: the salesman code when a salesman placed the request,
    // otherwise the record's customer code.
    head.setEkAciklama(11, h.plasiyermi ? h.plasiyerKodu : h.kayitCariKodu);
    if (h.isNakliye) {
        head.setEkAciklama(14, QStringLiteral("NAKLİYE YAZILACAK"));
        head.nakliyeTutar = h.nakliyeTutar;
    }
    if (m_context.projeAktif)
        head.projeKodu = m_context.projeKodu;

    for (int i = 0; i < lines.rowCount(); ++i) {
        // The quantity goes on the line addLine returned. The remaining fields go on
        // conditionedLine(i) or line(i), chosen by the same conditions flag.
        NetsisLine &added = doc.addLine(Netsis::ReelCode(lineText(lines, i, "stok_kodu")));
        added.miktar = lineAmount(lines, i, "miktar");
        NetsisLine &line = conditions ? doc.conditionedLine(i) : doc.line(i);
        line.depoKodu = lines.value(i, QStringLiteral("DEPO_KODU")).toInt();
        // Whatever unit price the document gave the line is scaled by the customer's multiplier;
        // brutFiyat and netFiyat are set separately by setPrices below.
        line.fiyat = line.fiyat * h.cariCarpan;
        line.kdvOrani = lineAmount(lines, i, "KDV_ORANI");
        static const char *const rates[] = {"isk1", "isk2", "isk3", "isk4", "isk5", "isk6"};
        for (std::size_t k = 0; k < 6; ++k)
            line.iskonto[k] = lineAmount(lines, i, rates[k]);
        setPrices(line, lineAmount(lines, i, "brutfiyat"), lineAmount(lines, i, "netfiyat"), m_context.kdvDahil);
        line.aciklama = lineText(lines, i, "sp_not");
        if (m_context.projeAktif)
            line.projeKodu = m_context.projeKodu;
        step(Step::LineAdded);
    }
    // The number is read back after save, so a number the document assigned while saving reaches
    // the caller and the mark written by transfer.
    doc.save();
    *number = doc.header().fatirsNo;
}

TransferResult OrderTransfer::transfer(const TransferRequest &request)
{
    Database &app = *m_context.app;
    TransferResult result;
    result.number = request.number;
    try {
        // Every read and update below runs inside this transaction. Each early return leaves it
        // without commit(), so the claim lasts only if the mark is written and committed at the
        // end.
        Database::Transaction claim(app);
        if (app.backend() == Backend::Postgres) {
            // A transfer of the same request running on another desk holds
            // its row: answer at once instead of waiting for it.
            try {
                // NOWAIT makes a row that another transaction has locked fail at once with
                // PostgreSQL's lock_not_available code 55P03, reported as Busy. Any other database
                // error goes to the outer catch as Failed.
                app.query(QStringLiteral("SELECT siparis_no FROM TB_SIPARIS WHERE siparis_no = :siparis_no "
                                         "FOR UPDATE NOWAIT"),
                          {{QStringLiteral("siparis_no"), request.siparisNo}});
            } catch (const DbError &e) {
                if (e.nativeCode() != QLatin1String("55P03"))
                    throw;
                result.status = TransferResult::Status::Busy;
                return result;
            }
        }
        // The request is read under its row lock (SQLite: the write lock of
        // the transaction), so a change, a lock or another transfer either
        // lands before it, and the ERP gets what it wrote, or is refused
        // after it.
        const std::optional<OrderRequestHeader> header = OrderRequests::readHeader(app, request.siparisNo);
        // Without a header the lines are not read; a header with no lines also counts as NotFound.
        const RowSet lines = header ? Procedures::ap_SiparisDetayKalem(app, request.siparisNo) : RowSet();
        if (!header || lines.isEmpty()) {
            result.status = TransferResult::Status::NotFound;
            return result;
        }
        // Only a request still waiting in 'H' goes on; any other state ends the transfer here
        // without touching the request.
        if (header->onaylanmis != QLatin1String("H")) {
            result.status = TransferResult::Status::AlreadyTransferred;
            return result;
        }
        if (header->kilitli != QLatin1String("H")) {
            result.status = TransferResult::Status::Refused;
            result.message = OrderState::refusal(true, header->onaylanmis, header->kilitli, header->kilitKullanici);
            return result;
        }
        // The update repeats the state conditions, so it claims the row only if the request is
        // still waiting and unlocked; it also records this user as aktaran. Zero rows changed
        // means another transfer or a change got there first.
        const int claimed = app.exec(QStringLiteral("UPDATE TB_SIPARIS SET aktaran = :aktaran "
                                                    "WHERE siparis_no = :siparis_no AND onaylanmis = 'H' "
                                                    "AND kilitli = 'H'"),
                                     {{QStringLiteral("aktaran"), m_context.userCode},
                                      {QStringLiteral("siparis_no"), request.siparisNo}});
        if (claimed == 0) {
            result.status = TransferResult::Status::AlreadyTransferred;
            return result;
        }
        step(Step::Claimed);

        // Each sign-in stage has its own catch so the message says which stage failed. The store
        // and the kernel give kernelMessage and the company gives companyMessage; all three report
        // SignInFailed.
        Database *store = nullptr;
        try {
            store = &m_context.companyStore();
        } catch (const NetsisError &e) {
            result.status = TransferResult::Status::SignInFailed;
            result.message = kernelMessage(e.message());
            return result;
        }
        std::optional<NetsisKernel> kernel;
        std::optional<NetsisCompany> company;
        try {
            kernel.emplace(*store);
        } catch (const NetsisError &e) {
            result.status = TransferResult::Status::SignInFailed;
            result.message = kernelMessage(e.message());
            return result;
        }
        try {
            // The company is opened for the branch stored on the request (subeKodu).
            company.emplace(*kernel, header->subeKodu, m_context.login);
        } catch (const NetsisError &e) {
            result.status = TransferResult::Status::SignInFailed;
            result.message = companyMessage(e.message());
            return result;
        }
        // From here on, a NetsisError or DbError ends as Failed in the catches below, with the
        // claim not committed.
        step(Step::SignedIn);

        // A document saved before for this request (its mark lost with a
        // failure after the save) is taken as it is.
        if (const std::optional<QString> saved = company->findOrder(QString::number(request.siparisNo)))
            result.number = *saved;
        else
            build(*company, *header, lines, request, &result.number);
        step(Step::Saved);

        // The mark sets onaylanmis and entegre to 'E' and entegre_no to the ERP number. It keeps
        // only the first 280 characters of the reply and stamps onay_tarih with the backend's
        // current-time expression.
        app.exec(QStringLiteral("UPDATE TB_SIPARIS SET siparis_yanit = :siparis_yanit, onaylanmis = :onaylanmis, "
                                "onay_tarih = %1, aktaran = :aktaran, entegre = :entegre, entegre_no = :entegre_no "
                                "WHERE siparis_no = :siparis_no")
                     .arg(Dialect::now(app.backend())),
                 {{QStringLiteral("siparis_yanit"), request.reply.left(280)},
                  {QStringLiteral("onaylanmis"), QStringLiteral("E")},
                  {QStringLiteral("aktaran"), m_context.userCode},
                  {QStringLiteral("entegre"), QStringLiteral("E")},
                  {QStringLiteral("entegre_no"), result.number},
                  {QStringLiteral("siparis_no"), request.siparisNo}});
        step(Step::Marked);
        // Only this commit makes the claim and the mark lasting; a failure at any earlier step
        // leaves the request waiting in 'H' for the next transfer.
        claim.commit();
        result.status = TransferResult::Status::Done;
        result.message.clear();
    } catch (const NetsisError &e) {
        result.status = TransferResult::Status::Failed;
        result.message = e.message();
    } catch (const DbError &e) {
        result.status = TransferResult::Status::Failed;
        result.message = e.message();
    }
    return result;
}

OrderTransfer::BulkResult OrderTransfer::transferMany(
    const QList<qint64> &siparisNos, const QString &series, const QDate &today,
    const std::function<void(int, qint64)> &progress,
    const std::function<void(qint64, const QString &, const QString &)> &done)
{
    BulkResult bulk;
    // Each request is read here once so that locked, non-waiting or missing ones are skipped
    // before transfer opens its transaction. transfer checks again under its own lock, so a
    // request that changes in between is still caught.
    for (int i = 0; i < siparisNos.size(); ++i) {
        const qint64 no = siparisNos.at(i);
        if (progress)
            progress(i, no);
        std::optional<OrderRequestHeader> header;
        try {
            header = OrderRequests::readHeader(*m_context.app, no);
        } catch (const DbError &e) {
            bulk.failure = TransferResult{TransferResult::Status::Failed, QString(), e.message()};
            bulk.failedOrder = no;
            return bulk;
        }
        if (!header || header->kilitli != QLatin1String("H") || header->onaylanmis != QLatin1String("H")) {
            bulk.skipped.append(no);
            continue;
        }
        TransferRequest request;
        request.siparisNo = no;
        // Each bulk request takes the next number of the series and today's date. It gives no
        // salesman, so the card's is used, and its reply is empty.
        request.nextNumberOfSeries = true;
        request.series = series;
        request.date = today;
        const TransferResult result = transfer(request);
        // Skipped outcomes let the run go on, while a sign-in failure or a failure stops it at
        // this request; requests already transferred stay committed. Example: for [5, 6, 7], where
        // 5 is done, 6 is Busy and 7 fails, the result is transferred [5], skipped [6] and
        // failedOrder 7.
        switch (result.status) {
        case TransferResult::Status::Done:
            bulk.transferred.append(no);
            if (done)
                done(no, header->cariKodu, result.number);
            break;
        case TransferResult::Status::AlreadyTransferred:
        case TransferResult::Status::Busy:
        case TransferResult::Status::Refused:
        case TransferResult::Status::NotFound:
            bulk.skipped.append(no);
            break;
        case TransferResult::Status::SignInFailed:
        case TransferResult::Status::Failed:
            bulk.failure = result;
            bulk.failedOrder = no;
            return bulk;
        }
    }
    return bulk;
}

Report OrderTransfer::printed(int branch, const QString &cariKodu, const QString &number)
{
    // Each call opens its own kernel and company for the branch; a NetsisError from either
    // propagates.
    NetsisKernel kernel(m_context.companyStore());
    NetsisCompany company(kernel, branch, m_context.login);
    return NetsisPrint::SiparisBas(company, cariKodu, number, m_context.firmaUnvan);
}
