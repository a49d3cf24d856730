#pragma once

#include <QDate>
#include <QString>

// What the office asks of one transfer of an order request into the ERP, and
// what came of it.  The detail dialog fills a request from its boxes; the
// bulk transfer from the settings.
struct TransferRequest
{
    qint64 siparisNo = 0;
    // The ERP document number typed (15 characters) or empty.
    QString number;
    // With an empty number: take the next number of `series` (the dialog
    // with SERIOTOGELSIN, the bulk transfer always with SERINO).  Otherwise
    // an empty number is left to the ERP.
    bool nextNumberOfSeries = false;
    QString series;
    // The document date and its further dates.
    QDate date;
    // The salesman of the document; empty: the customer card's.
    QString salesman;
    // siparis_yanit, the reply to the customer.
    QString reply;
};

struct TransferResult
{
    enum class Status {
        Done,               // the ERP document exists and the order request is marked
        AlreadyTransferred, // not waiting any more (someone else was first)
        Busy,               // another user is transferring it right now
        Refused,            // locked; `message` says why in words for the user
        NotFound,           // no such order request, or no lines
        SignInFailed,       // the ERP kernel or company sign-in failed; `message` says why
        Failed              // building, saving or marking failed; nothing of it stays
    };
    Status status = Status::Failed;
    // The ERP document number: the saved one, or on failure the one obtained
    // so far (for the dialog's number box).
    QString number;
    // The error text for "Netsis Uyari Mesajı: %s" (Failed) or the sign-in
    // message (SignInFailed).
    QString message;

    bool ok() const { return status == Status::Done; }
};
