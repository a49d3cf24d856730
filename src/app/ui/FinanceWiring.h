#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class Database;
class FinancePage;
class QWidget;
class TfrmListeMain;
struct FinanceSettings;
struct Report;
struct TerminalRights;
struct TProgramUser;

// Brings the finance area to the main window: the page tabFinans behind the
// tool button btnFinans ("Finans"), its buttons "Cari Hesap Getir", "Cari
// Hesap Yazdır", "Yaşlandırma Hesapla" and "Önceki Sene ", the account
// statement of any customer, and the reset when the current customer changes.
// The aging area and the later reports come in through the handlers below.
class FinanceWiring : public QObject
{
    Q_OBJECT
public:
    // `rights` are the terminal rights the start sequence loads after the
    // pages exist; they are read whenever the finance page is opened.
    FinanceWiring(TfrmListeMain &window, Database &db, TProgramUser &user, const TerminalRights &rights);
    ~FinanceWiring() override;

    // Creates the page and connects the tool button; once.
    void install();
    FinancePage *page() const;

    // "Finans": the page with the current settings and rights, the password
    // asked anew.
    void showFinance();
    // The current customer changed: the movements empty, the totals zero.
    void clearAccountMovements();
    // The account statement of a customer in print preview; nothing, and no
    // message, when the customer has no movements.
    void printStatement(const QString &cariKod);
    // Every print of the area goes through here: the report in the program's
    // print preview (ReportPreview), or to the print handler when one is set.
    void printReport(const Report &report);

    // The aging area: the widget shown in tabYaslandirma, showing it (the
    // automatic aging display), and what "Yaşlandırma Hesapla" runs.
    void setAgingPage(QWidget *page);
    void showAgingPage();
    void setAgingHandler(std::function<void()> handler) { m_aging = std::move(handler); }
    // What "Önceki Sene " runs (the previous year's statement); the button
    // shows only while there is one.
    void setPreviousYearHandler(std::function<void()> handler);
    // Where printReport sends a report instead of the preview (scripted runs, tests).
    void setPrintHandler(std::function<void(const Report &)> handler) { m_print = std::move(handler); }

    // The settings and rights as the page uses them now.
    FinanceSettings currentSettings() const;

    // The handlers that a shown button of the page needs and that are not
    // set: "aging", "previousYear".
    Q_INVOKABLE QStringList unsetHooks() const;

private:
    void leaveToSearch();
    QString customerName() const;

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    const TerminalRights &m_rights;
    QPointer<FinancePage> m_page;
    std::function<void()> m_aging;
    std::function<void()> m_previousYear;
    std::function<void(const Report &)> m_print;
};
