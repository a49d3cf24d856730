#pragma once

#include "common/Money.h"
#include "data/RowSet.h"
#include "orders/ErpDesk.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// "İrsaliye Oluştur": one ERP delivery note (kind 2) from chosen open order
// lines (rows of an OpenOrderLines listing).  Each line delivers what it can
// ("Kesilecek Miktar"); lines of one product and warehouse share the stock
// listed for it.  On the application side the work rows of the delivered
// lines (tb_siparis_temp) are removed and, with the log box ticked, the
// lines' operations in the order balance log closed: all in one transaction
// that commits only after the note is saved.  The note itself is one ERP
// document: it delivers no order line beyond its quantity, no closed line,
// and no stock that is not there (also when another note or a closing runs
// at the same moment: it then fails as a whole and says why).
class DeliveryNoteMerge
{
public:
    static const QString NoSelection;     // "İrsaliye'ye çevirilecek satırları seçmelisiniz..."
    static const QString NothingToDeliver; // "Teslim edilecek stok bulunamadı......"
    static const QString Question;        // "Sipariş irsaliyeleştirilecek. Eminmisiniz"
    static const QString Done;            // "Sipariş hatasız bir şekilde irsaliyeye çevrildi..."
    static constexpr int NumberLength = 15;

    struct Request
    {
        // The number typed: empty or exactly 15 characters.
        QString number;
        // SERIOTOGELSIN: an empty number takes the next of `series`.
        bool nextNumberOfSeries = false;
        QString series;
        QDate date;
        int branch = 0;
        QString cariKod;
        bool isKosul = false;   // the customer prices with a trade condition
        QString plasiyerKodu;   // the customer card's salesman
        bool fromLog = false;   // close the rows' log operations
        RowSet rows;            // the chosen rows
        // The order's extra texts 1 to 14, when it has them.
        std::optional<std::array<QString, 14>> extras;
    };

    // Why the window stops before asking: a typed number that is not 15
    // characters (silently), no row chosen, nothing to deliver.
    enum class Refusal { None, BadNumber, NoSelection, NothingToDeliver };
    static Refusal check(const QString &number, const RowSet &chosen);

    // One line of the note: the row it delivers and how much.
    struct Planned
    {
        int row = 0;
        Money quantity;
    };
    // The rows with something to deliver, in their order: each takes its
    // "Kesilecek Miktar", at most what is left of the stock listed for its
    // product and warehouse after the rows before it.
    static QList<Planned> plan(const RowSet &rows);

    struct Result
    {
        enum class Status { Done, SignInFailed, Failed };
        Status status = Status::Failed;
        // The number saved; on failure the number read from the note's
        // header so far (for the number box).
        QString number;
        QString message;
        int lines = 0;
        int logClosed = 0; // log operations closed by this note
        bool ok() const { return status == Status::Done; }
    };

    explicit DeliveryNoteMerge(ErpDesk desk);
    Result create(const Request &request);

private:
    void step(const char *name) const;

    ErpDesk m_desk;
};
