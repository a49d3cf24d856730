/*
 * Builds the region aging page: a "Yenile" button above a grid whose columns come from
 * regionColumns, plus two context-menu actions that pass the selected row's CARI_KOD to the hooks.
 * refresh checks the signedIn and load hooks and replaces the grid's rows with what load returns.
 * currentCustomer reads the selected row. The actions read m_hooks only when triggered, so hooks
 * replaced through hooks() after construction take effect on the next click.
 */
#include "aging/ui/RegionAgingPage.h"

#include "common/ui/DataGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

const QString RegionAgingPage::Title = QStringLiteral("Bölge Yaşlandırma Listesi");

namespace {

// Columns in display order. Each name is "grdYaslandirmaView" plus the field; for example, field
// "S1" gives "grdYaslandirmaViewS1". BAKIYE and S1 to S7 are the only summed columns, each 100
// wide with a footer sum.
QList<GridColumn> regionColumns()
{
    const QString amount = QStringLiteral(",0.00;-,0.00");
    const QString footer = QStringLiteral("###,###,##0.00");
    // Without a format or width, a column shows its raw value at width 80.
    const auto column = [](const QString &field, const QString &caption, const QString &format = {}, int width = 80) {
        GridColumn c;
        c.name = QStringLiteral("grdYaslandirmaView") + field;
        c.field = field;
        c.caption = caption;
        c.format = format;
        c.width = width;
        return c;
    };
    // Captures by reference to reuse the column helper and the two format strings declared above.
    const auto summed = [&](const QString &field, const QString &caption) {
        GridColumn c = column(field, caption, amount, 100);
        c.footer = GridColumn::FooterKind::Sum;
        c.footerFormat = footer;
        return c;
    };
    return {
        column(QStringLiteral("KOD_ACIKLAMA"), QStringLiteral("Bölge"), {}, 60),
        column(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), {}, 85),
        column(QStringLiteral("IL"), QStringLiteral("İl"), {}, 90),
        column(QStringLiteral("ILCE"), QStringLiteral("İlçe"), {}, 100),
        column(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), {}, 85),
        column(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), {}, 220),
        column(QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), {}, 80),
        column(QStringLiteral("VADE"), QStringLiteral("Vade"), QStringLiteral(",0.;-,0."), 50),
        summed(QStringLiteral("BAKIYE"), QStringLiteral("Bakiye")),
        column(QStringLiteral("KILIT"), QStringLiteral("Kilit"), {}, 40),
        summed(QStringLiteral("S1"), QStringLiteral("[-60..0]")),
        summed(QStringLiteral("S2"), QStringLiteral("[1..15]")),
        summed(QStringLiteral("S3"), QStringLiteral("[16..30]")),
        summed(QStringLiteral("S4"), QStringLiteral("[31..45]")),
        summed(QStringLiteral("S5"), QStringLiteral("[46..90]")),
        summed(QStringLiteral("S6"), QStringLiteral("[91..360]")),
        summed(QStringLiteral("S7"), QStringLiteral("[361..]")),
    };
}

} // namespace

RegionAgingPage::RegionAgingPage(Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("tabBolgeYaslandirma"));
    setWindowTitle(Title);

    btnYaslandirmaYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYaslandirmaYenile->setObjectName(QStringLiteral("btnYaslandirmaYenile"));
    connect(btnYaslandirmaYenile, &QPushButton::clicked, this, &RegionAgingPage::refresh);

    grdYaslandirmaView = new DataGrid(this);
    grdYaslandirmaView->setObjectName(QStringLiteral("grdYaslandirmaView"));
    grdYaslandirmaView->setColumns(regionColumns());
    grdYaslandirmaView->keepCaptionsReadable();

    // ppExcelPivot3: the two entries before the grid's own "Excel'e Aktar".
    QMenu *menu = grdYaslandirmaView->contextMenu();
    m_statement = new QAction(QStringLiteral("Cari Hareket Göster"), this);
    m_statement->setObjectName(QStringLiteral("mnCariHareketGoster"));
    m_aging = new QAction(QStringLiteral("Yaşlandırma Göster"), this);
    m_aging->setObjectName(QStringLiteral("mnYaslandirmaGoster"));
    // Inserting both actions before the grid's export action puts them above it, in the order
    // statement then aging.
    menu->insertAction(grdYaslandirmaView->exportAction(), m_statement);
    menu->insertAction(grdYaslandirmaView->exportAction(), m_aging);
    connect(m_statement, &QAction::triggered, this, [this] {
        // With no selected row or an empty CARI_KOD the action does nothing, and so does a missing
        // hook.
        const QString code = currentCustomer();
        if (!code.isEmpty() && m_hooks.showStatement)
            m_hooks.showStatement(code);
    });
    connect(m_aging, &QAction::triggered, this, [this] {
        const QString code = currentCustomer();
        if (!code.isEmpty() && m_hooks.showAging)
            m_hooks.showAging(code);
    });

    auto *bar = new QHBoxLayout;
    bar->addWidget(btnYaslandirmaYenile);
    bar->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(grdYaslandirmaView, 1);
}

RegionAgingPage::~RegionAgingPage() = default;

void RegionAgingPage::refresh()
{
    // All three conditions must hold (signedIn present, returning true, and load present);
    // otherwise the grid keeps the rows it already shows.
    if (!m_hooks.signedIn || !m_hooks.signedIn() || !m_hooks.load)
        return;
    // The loaded rows replace the whole row set; they are not merged with the old rows.
    grdYaslandirmaView->setRowSet(m_hooks.load());
}

QString RegionAgingPage::currentCustomer() const
{
    // A negative current row means no row is selected, and the empty string tells the callers to
    // do nothing.
    const int row = grdYaslandirmaView->currentRow();
    if (row < 0)
        return {};
    return grdYaslandirmaView->rowSet().value(row, QStringLiteral("CARI_KOD")).toString();
}
