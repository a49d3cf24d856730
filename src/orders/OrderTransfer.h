#pragma once

#include "data/RowSet.h"
#include "netsis/Netsis.h"
#include "orders/TransferTypes.h"
#include "reports/Report.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class Database;
struct OrderRequestHeader;

// The transfer of order requests into the ERP as customer orders.
//
// Exactly once: the transfer claims the order request with a conditional
// update (onaylanmis still 'H') inside a transaction on the application store
// and holds that claim until the request is marked transferred; a second
// transfer of the same request is told at once that another user is
// transferring it (PostgreSQL: the row is locked without waiting), or finds
// it no longer waiting.  The ERP document carries the request number as its order
// reference, which the ERP keeps unique: before building a document the
// transfer looks for one with that reference, and when a failure or a killed
// process left one behind without the mark (possible only when the company
// store is another database), the next transfer takes its number and marks
// the request instead of building a second document.  When the company
// tables live in the application store the document and the mark are
// written in the one transaction and nothing can be left half done.
class OrderTransfer
{
public:
    // The points of a transfer a test may interrupt.
    enum class Step { Claimed, SignedIn, Numbered, LineAdded, Saved, Marked };

    struct Context
    {
        // The application store (dbSirket).
        Database *app = nullptr;
        // The company store: dbSirket itself or the opened dbNetsis.  Throws
        // NetsisError when it cannot be reached.
        std::function<Database &()> companyStore;
        Netsis::Login login;
        QString userCode;       // KullaniciKodu: aktaran
        bool kdvDahil = false;  // KDVDAHIL
        bool projeAktif = false; // IS_PROJE
        QString projeKodu;      // PROJE_KODU
        QString firmaUnvan;     // the printed order's title
        // Called at each step; a test throws from it.
        std::function<void(Step)> checkpoint;
    };

    explicit OrderTransfer(Context context);

    // Transfers one order request (the detail dialog's variant: the request
    // carries the dialog's number, series, date, salesman and reply).
    TransferResult transfer(const TransferRequest &request);

    // "Netsis'e Aktar ve Yazdır": the order requests in the given order, each
    // with the next number of `series`, today's date, the card's salesman and
    // no reply.  A locked request, one that is no longer waiting or has no
    // header is skipped without a word; the first failure stops the run (the
    // ones done stay done) and `failure` names the order.  `done` is called
    // after each transferred order (for printing), `progress` before each.
    struct BulkResult
    {
        QList<qint64> transferred;
        QList<qint64> skipped;
        std::optional<TransferResult> failure;
        qint64 failedOrder = 0;
    };
    BulkResult transferMany(const QList<qint64> &siparisNos, const QString &series, const QDate &today,
                            const std::function<void(int index, qint64 siparisNo)> &progress = {},
                            const std::function<void(qint64 siparisNo, const QString &cariKodu,
                                                     const QString &number)> &done = {});

    // SiparisBas: the printed ERP order for the customer the request was
    // placed for (cari_kodu).  Throws NetsisError.
    Report printed(int branch, const QString &cariKodu, const QString &number);

    // The pieces of extra texts 8, 9 and 10: characters 1-100, 101-200 and
    // 201-300 of the note.
    static std::array<QString, 3> noteTexts(const QString &note);

    // The message of a kernel failure and of a company sign-in failure.
    static QString kernelMessage(const QString &error);
    static QString companyMessage(const QString &error);

private:
    void build(NetsisCompany &company, const OrderRequestHeader &header, const RowSet &lines,
               const TransferRequest &request, QString *number);
    void step(Step s) const;

    Context m_context;
};
