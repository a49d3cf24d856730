/*
 * Builds the quick customer panel and drives its listing. Each mode button, or Enter in the box,
 * calls list() with a mode. list() collects the search text, the restrictions and the overdue days
 * into a HizliCariQuery, runs the loader, and only then adopts the mode and shows the rows.
 * markMode() syncs the four checkable buttons to m_mode after every attempt, because a click
 * toggles a button's own check first. setDatabase() or setLoader() must be called before anything
 * can list.
 */
#include "lookup/ui/CustomerQuickPanel.h"

#include "data/Database.h"
#include "lookup/ui/CustomerCardList.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CustomerQuickPanel::CustomerQuickPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlCari"));
    setFixedWidth(PanelWidth);

    // The buttons are checkable so they can show the active mode; markMode() overwrites their
    // checks.
    auto makeButton = [this](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setCheckable(true);
        return b;
    };
    btnAll = makeButton(QStringLiteral("btnAll"), QStringLiteral("Tümü"));
    btnBasket = makeButton(QStringLiteral("btnBasket"), QStringLiteral("Sepet"));
    btnOnline = makeButton(QStringLiteral("btnOnline"), QStringLiteral("Online"));
    btnSearch = makeButton(QStringLiteral("btnSearch"), QStringLiteral("Ara"));
    // The panel sets the checks itself, so that "Ara" with an empty box keeps
    // the mode that was active.
    for (QPushButton *b : {btnAll, btnBasket, btnOnline, btnSearch})
        b->setAutoExclusive(false);

    edtSepetCari = new QLineEdit(this);
    edtSepetCari->setObjectName(QStringLiteral("edtSepetCari"));
    edtSepetCari->setAlignment(Qt::AlignCenter);
    QFont big = edtSepetCari->font();
    big.setPixelSize(19);
    edtSepetCari->setFont(big);

    cvPersons = new CustomerCardList(this);
    cvPersons->setObjectName(QStringLiteral("cvPersons"));

    auto *modes = new QHBoxLayout;
    modes->setSpacing(2);
    modes->addWidget(btnAll);
    modes->addWidget(btnBasket);
    modes->addWidget(btnOnline);
    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(2);
    searchRow->addWidget(edtSepetCari, 1);
    searchRow->addWidget(btnSearch);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    layout->addLayout(modes);
    layout->addLayout(searchRow);
    layout->addWidget(cvPersons, 1);

    connect(btnAll, &QPushButton::clicked, this, &CustomerQuickPanel::showAll);
    connect(btnBasket, &QPushButton::clicked, this, &CustomerQuickPanel::showBasket);
    connect(btnOnline, &QPushButton::clicked, this, &CustomerQuickPanel::showOnline);
    connect(btnSearch, &QPushButton::clicked, this, &CustomerQuickPanel::showSearch);
    connect(edtSepetCari, &QLineEdit::returnPressed, this, &CustomerQuickPanel::showSearch);
    connect(cvPersons, &CustomerCardList::cardDoubleClicked, this, [this](int card) {
        const QString code = cvPersons->codeAt(card);
        if (!code.isEmpty())
            emit customerChosen(code);
    });
    // Marks mode all at construction without listing anything.
    markMode();
}

CustomerQuickPanel::~CustomerQuickPanel() = default;

void CustomerQuickPanel::setDatabase(Database &db)
{
    // The lambda keeps a reference to db, so the connection must outlive every use of this loader.
    m_loader = [&db](const HizliCariQuery &query) { return CustomerLists::hizliCari(db, query); };
}

void CustomerQuickPanel::showAll()
{
    list(HizliCariMode::All);
}

void CustomerQuickPanel::showBasket()
{
    list(HizliCariMode::Basket);
}

void CustomerQuickPanel::showOnline()
{
    list(HizliCariMode::Online);
}

void CustomerQuickPanel::showSearch()
{
    // With an empty box, this only undoes the check the click gave "Ara"; the current mode and
    // cards stay as they are.
    if (edtSepetCari->text().isEmpty()) {
        markMode();
        return;
    }
    list(HizliCariMode::Search);
}

void CustomerQuickPanel::refresh()
{
    // Search mode goes through showSearch, so a box that has since been emptied does not run a
    // search with empty text.
    if (m_mode == HizliCariMode::Search)
        showSearch();
    else
        list(m_mode);
}

void CustomerQuickPanel::list(HizliCariMode mode)
{
    // With listing off or no loader, markMode() still runs, to undo the check the clicked button
    // gave itself.
    if (!m_listingEnabled || !m_loader) {
        markMode();
        return;
    }
    HizliCariQuery query;
    query.mode = mode;
    // Only search mode sends the box text; every other mode sends an empty string.
    query.searchText = mode == HizliCariMode::Search ? edtSepetCari->text() : QString();
    query.restrictions = m_restrictions;
    query.vadeGun = m_overdueDays;
    // A failing list leaves the panel as it was; the error goes on.
    RowSet rows;
    // m_mode changes only after the loader returns. On an exception, the old mode is re-marked,
    // the cards keep their rows, and the exception is rethrown to the slot's caller.
    try {
        rows = m_loader(query);
    } catch (...) {
        markMode();
        throw;
    }
    m_mode = mode;
    markMode();
    cvPersons->setRowSet(std::move(rows));
}

void CustomerQuickPanel::markMode()
{
    btnAll->setChecked(m_mode == HizliCariMode::All);
    btnBasket->setChecked(m_mode == HizliCariMode::Basket);
    btnOnline->setChecked(m_mode == HizliCariMode::Online);
    btnSearch->setChecked(m_mode == HizliCariMode::Search);
}
