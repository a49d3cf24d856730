#pragma once

#include <QString>
#include <functional>

class Database;
struct TProgramUser;

// Where the main window shows the current customer; an empty function is
// skipped.  The session area never sees the window itself.
struct CustomerDisplay
{
    // The customer-name bar pnlMusteriAdi.
    std::function<void(const QString &name)> setCustomerName;
    // A status-bar panel of StBarMain, counted from 0; the customer takes 0 to 4.
    std::function<void(int panel, const QString &text)> setPanelText;
    // Refreshes what depends on the customer: the basket when its page shows,
    // else the search (run again, or cleared).
    std::function<void()> refresh;
};

// Makes `code` the session's current customer: CariKodu and the customer fields
// (name, address, province, district, telephone, lock state, group key, cargo
// flag, condition code) from the customer card.  A code the store does not know
// leaves those fields empty.  Returns whether the customer was found.  Then shows
// it through `display` (showCustomer).  DbError on store errors.
bool MusteriYukle(Database &db, TProgramUser &user, const QString &code, const CustomerDisplay &display = {});

// Shows the session's customer: the name in the name bar, and the panels
// "Kodu : ", "Ünvanı : ", "Terminal No: ", "K1 : ", "Tel: " (0 to 4); then the
// refresh.
void showCustomer(const TProgramUser &user, const CustomerDisplay &display);
