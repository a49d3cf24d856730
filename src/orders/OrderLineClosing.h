#pragma once

#include "data/RowSet.h"
#include "orders/ErpDesk.h"

#include <QString>

// "Siparişleri Kapat": closes the chosen open order lines through the ERP
// component (the line's STHAR_HTUR 'K' with its closing time, its movements'
// STHAR_SIP_TURU 'K'), each line in a transaction of its own, and with the
// log box ticked the line's operation in the order balance log (once, also
// when "İşlemleri Kapat" or a delivery note closes it at the same moment).
// A line someone else closed or delivered in full meanwhile is passed over.
class OrderLineClosing
{
public:
    struct Result
    {
        enum class Status { Done, SignInFailed, Failed };
        Status status = Status::Failed;
        int closed = 0;     // lines closed now
        int passedOver = 0; // lines no longer open
        int logClosed = 0;  // log operations closed now
        // The sign-in message, or the error for "Netsis Uyari Mesajı: %s";
        // the lines closed before the error stay closed.
        QString message;
        bool ok() const { return status == Status::Done; }
    };

    explicit OrderLineClosing(ErpDesk desk);

    // `rows` are rows of an OpenOrderLines listing (FISNO, STOK_KODU,
    // STRA_SIPKONT, STHAR_ACIKLAMA, INC_KEY_NO).
    Result close(int branch, const RowSet &rows, bool closeLog);

private:
    ErpDesk m_desk;
};
