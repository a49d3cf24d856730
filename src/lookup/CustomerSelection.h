#pragma once

#include "data/CustomerRestriction.h"
#include "lookup/RehberKind.h"
#include "lookup/RehberSearch.h"

#include <QString>

#include <functional>

// Choosing the current customer: the action ackCariSecim, the choice at the
// start of the run and the double-click on a card of the quick panel.  The
// windows and the other areas come in as hooks; a missing hook is skipped (a
// missing lookup chooses nothing, a missing connection check passes).
class CustomerSelection
{
public:
    struct Hooks
    {
        // Clears the search criteria and results (search area).
        std::function<void()> clearSearch;
        // The connection check of the data module; false when the store is
        // lost (the program is ending then).
        std::function<bool()> connectionCheck;
        // Shows the lookup and answers with the chosen value, empty when none
        // (RehberCreate).
        std::function<QString(TRehberListType, const RehberKisit &)> openLookup;
        // Makes the code the current customer (MusteriYukle).
        std::function<void(const QString &)> loadCustomer;
        // The current customer's state after loading: "B" locked for invoices,
        // "C" locked for everything.
        std::function<QString()> customerState;
        // Empties the account-movement grid and its debit, credit and balance
        // totals (finance area).
        std::function<void()> clearAccountMovements;
        // Message dialog (text, kind 0 positive, 1 attention, 2 warning).
        std::function<void(const QString &, int)> message;
        // The overdue-debt warning and the due-today cheque and note warning
        // (finance area).
        std::function<void()> overdueDebtWarning;
        std::function<void()> dueTodayWarning;
        // Whether the group key has several accounts (CustomerLists::ayniCariVar).
        std::function<bool(const QString &)> sameGroupTest;
    };

    // The session values the selection reads.
    struct User
    {
        bool plasiyer = false;                  // Plasiyermi "E": salesmen and staff choose freely
        CustomerRestrictions plasiyerCariKisit; // the salesman's customers
        QString ayniCari;                       // the customer's group key
        bool cokluCari = false;                 // server setting CokluCari
    };

    static const QString InvoiceLockMessage; // "Müşteri Fatura işlemlerine kilitli"
    static const QString FullLockMessage;    // "Müşteri Tüm işlemlere Kilitli"

    explicit CustomerSelection(Hooks hooks = {});

    Hooks &hooks() { return m_hooks; }

    // Salesmen and staff (Plasiyermi "E", whatever their user type) choose
    // any customer of their list; customers switch within their group.
    static bool choosesFreely(const User &user) { return user.plasiyer; }

    enum class Outcome {
        Done,           // the action ran (with or without a new customer)
        ConnectionLost, // the connection check failed; nothing else ran
    };

    // The action ackCariSecim.
    Outcome ackCariSecim(const User &user);

    struct StartResult
    {
        bool endProgram = false;      // a salesman chose no customer
        bool actionAvailable = false; // ackCariSecim may be offered
    };
    // The customer choice of the start sequence: a salesman or staff user must
    // choose in the customer lookup; a customer with CokluCari gets the action
    // only when the same-group test holds.
    StartResult startOfRun(const User &user);

    // A double-click on a card of the quick panel.
    void cardChosen(const QString &code);

private:
    void lockMessage();
    void load(const QString &code);

    Hooks m_hooks;
};
