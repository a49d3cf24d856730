#pragma once

#include "data/CustomerRestriction.h"
#include "data/RowSet.h"
#include "lookup/CustomerLists.h"

#include <QWidget>

#include <functional>

class CustomerCardList;
class Database;
class QLineEdit;
class QPushButton;

// The quick customer panel pnlCari (210 pixels wide, beside the basket page):
// the buttons "Tümü", "Sepet", "Online", the search box edtSepetCari with
// "Ara", and the customer cards cvPersons.  Exactly one mode is active; a new
// panel is in mode all and lists nothing until a button asks.  Each button
// sets its mode and lists anew; "Ara" does nothing while the box is empty.
// A double-click on a card emits customerChosen with its code.
class CustomerQuickPanel : public QWidget
{
    Q_OBJECT

public:
    using Loader = std::function<RowSet(const HizliCariQuery &)>;

    static constexpr int PanelWidth = 210;

    explicit CustomerQuickPanel(QWidget *parent = nullptr);
    ~CustomerQuickPanel() override;

    void setLoader(Loader loader) { m_loader = std::move(loader); }
    // Lists from the connection with CustomerLists::hizliCari.
    void setDatabase(Database &db);
    // The salesman's customers (PlasiyerCariKisit).
    void setRestrictions(const CustomerRestrictions &restrictions) { m_restrictions = restrictions; }
    // "Vadesi Geçmiş" counts what is more than this many days past due (the
    // server setting Vade_GecmisGun).
    void setOverdueDays(int days) { m_overdueDays = days; }
    // The server setting SepetRehber_HizliCari: while it is off the buttons do
    // nothing.
    void setListingEnabled(bool on) { m_listingEnabled = on; }
    bool listingEnabled() const { return m_listingEnabled; }

    HizliCariMode mode() const { return m_mode; }
    CustomerCardList *cards() const { return cvPersons; }
    QLineEdit *searchBox() const { return edtSepetCari; }

public slots:
    void showAll();       // "Tümü"
    void showBasket();    // "Sepet"
    void showOnline();    // "Online"
    void showSearch();    // "Ara"
    // Lists anew in the mode that is active.
    void refresh();

signals:
    void customerChosen(const QString &code);

private:
    void list(HizliCariMode mode);
    void markMode();

    Loader m_loader;
    CustomerRestrictions m_restrictions;
    int m_overdueDays = 0;
    HizliCariMode m_mode = HizliCariMode::All;
    bool m_listingEnabled = true;

    QPushButton *btnAll;
    QPushButton *btnBasket;
    QPushButton *btnOnline;
    QPushButton *btnSearch;
    QLineEdit *edtSepetCari;
    CustomerCardList *cvPersons;
};
