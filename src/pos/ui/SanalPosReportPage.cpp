/*
 * Builds the salesman's card-payment report page: two date boxes and a fetch button above a grid.
 * A press reads the card payments of the salesman's customers for the chosen days into the grid.
 * The press is refused silently when the user is not signed in, and with a message when he has no
 * salesman code; only past both checks does the store run.
 */
#include "pos/ui/SanalPosReportPage.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "pos/PosProcedures.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString SanalPosReportPage::Title = QStringLiteral("Sanal POS Raporu");
const QString SanalPosReportPage::NoSalesmanText =
    QStringLiteral("Plasiyer kodunuz tanımlı olmadığı için sanal POS ödemeleri listelenemez.");

namespace {

QDateEdit *dateBox(const char *name, QWidget *parent)
{
    // Both boxes start at today, so a first press without changes lists only today's payments.
    auto *box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(QLatin1String(name));
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return box;
}

} // namespace

SanalPosReportPage::SanalPosReportPage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("tabPlsSanalPOS"));
    setWindowTitle(Title);
    m_start = dateBox("dtsPlsSanalPOSBas", this);
    m_end = dateBox("dtsPlsSanalPOSBit", this);
    m_fetch = new QPushButton(QStringLiteral("Getir"), this);
    m_fetch->setObjectName(QStringLiteral("btnPlsSanalPos"));
    connect(m_fetch, &QPushButton::clicked, this, &SanalPosReportPage::btnPlsSanalPosClick);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("grdPlsSanalPOSView"));
    const Qt::Alignment centred = Qt::AlignCenter;
    // IS3D shows as a check box, and TUTAR carries a sum footer labelled Toplam, so the total
    // follows the rows the last press loaded.
    m_grid->setColumns({
        {.name = "grdPlsSanalPOSViewcari_kod", .field = "cari_kod", .caption = "Cari Kod", .width = 100,
         .headerAlignment = centred},
        {.name = "grdPlsSanalPOSViewcari_isim", .field = "cari_isim", .caption = "Cari İsim", .width = 300,
         .headerAlignment = centred},
        {.name = "grdPlsSanalPOSViewPLASIYER_KODU", .field = "PLASIYER_KODU", .caption = "Plasiyer", .width = 100,
         .headerAlignment = centred},
        {.name = "grdPlsSanalPOSViewISLEMTARIHI", .field = "ISLEMTARIHI", .caption = "Tarih", .width = 140,
         .format = "dd.mm.yyyy hh:nn", .headerAlignment = centred},
        {.name = "grdPlsSanalPOSViewBANKAADI", .field = "BANKAADI", .caption = "Banka", .width = 120,
         .headerAlignment = centred},
        {.name = "grdPlsSanalPOSViewTAKSITSAYISI", .field = "TAKSITSAYISI", .caption = "Taksit", .width = 40,
         .headerAlignment = centred},
        {.name = "grdPlsSanalPOSViewKARTUZERINDEKIISIM", .field = "KARTUZERINDEKIISIM", .caption = "Kart Sahibi",
         .width = 100, .headerAlignment = centred},
        {.name = "grdPlsSanalPOSViewIS3D", .field = "IS3D", .caption = "3D", .width = 40,
         .editor = GridColumn::Editor::CheckBox, .headerAlignment = centred},
        {.name = "grdPlsSanalPOSViewTUTAR", .field = "TUTAR", .caption = "Tutar", .width = 80,
         .format = ",0.00;-,0.00", .footer = GridColumn::FooterKind::Sum, .footerFormat = "#,###.##",
         .footerLabel = "Toplam", .headerAlignment = centred},
    });

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Başlangıç"), this));
    bar->addWidget(m_start);
    bar->addWidget(new QLabel(QStringLiteral("Bitiş"), this));
    bar->addWidget(m_end);
    bar->addWidget(m_fetch);
    bar->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_grid, 1);
}

void SanalPosReportPage::btnPlsSanalPosClick()
{
    // An unset signedIn hook counts as signed in. A false answer returns without a message and
    // leaves the grid as it was.
    if (m_hooks.signedIn && !m_hooks.signedIn())
        return;
    // Trimmed, so a code of only blanks is treated as no code.
    const QString code = m_hooks.salesmanCode ? m_hooks.salesmanCode().trimmed() : QString();
    if (code.isEmpty()) {
        // No salesman code, no salesman's list: neither every salesman's
        // payments nor an empty list that looks like "no payments".
        if (m_hooks.message)
            m_hooks.message(NoSalesmanText, 1);
        else
            MesajGoster(NoSalesmanText, 1);
        return;
    }
    // Both dates are read at the moment of the press and passed as picked.
    m_grid->setRowSet(Procedures::ap_SanalPOSOdeme(m_db, code, m_start->date(), m_end->date()));
}
