/*
 * A modal dialog that lists products returned by ap_HizliStok, filtered by quick text, brand and
 * group key, and lets the user join the selected rows' stock codes into an equivalence group or
 * take them out of theirs through EquivalentGroups. The constructor only builds the widgets and
 * wires the Bul button, Enter in the quick-search box and two context-menu actions. The columns,
 * the brand list and the first search wait for the first showEvent. Each change runs the same way:
 * it collects selectedCodes, asks for confirmation, writes, shows a message and then searches
 * again, so the grid shows the rows as they now are.
 */
#include "search/ui/TfrmStokMuadil.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "common/ui/UpperCaseInput.h"
#include "search/EquivalentGroups.h"
#include "search/SearchProcedures.h"
#include "search/ui/SearchGrid.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmStokMuadil::TfrmStokMuadil(Database &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("TfrmStokMuadil"));
    setWindowTitle(QStringLiteral("Muadil Stok Tanımlama"));
    // Qt deletes the dialog once it is closed, so a caller must not use its pointer after the
    // dialog closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    resize(1000, 600);

    edtHizliArama = new QLineEdit(this);
    edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
    setUpperCaseInput(edtHizliArama);
    cmbMarka = new QComboBox(this);
    cmbMarka->setObjectName(QStringLiteral("cmbMarka"));
    cmbMarka->setMinimumWidth(140);
    edtMuadilId = new QLineEdit(this);
    edtMuadilId->setObjectName(QStringLiteral("edtMuadilId"));
    setUpperCaseInput(edtMuadilId);
    btnBul = new QPushButton(QStringLiteral("Bul"), this);
    btnBul->setObjectName(QStringLiteral("btnBul"));
    // Without this, the button could become the dialog's default, and Enter in the quick-search
    // box, which already searches through returnPressed, would press it as well and search twice.
    btnBul->setAutoDefault(false);

    auto *criteria = new QHBoxLayout;
    criteria->addWidget(new QLabel(QStringLiteral("Hızlı Arama"), this));
    criteria->addWidget(edtHizliArama, 1);
    criteria->addWidget(new QLabel(QStringLiteral("Marka"), this));
    criteria->addWidget(cmbMarka);
    criteria->addWidget(new QLabel(QStringLiteral("Muadil id"), this));
    criteria->addWidget(edtMuadilId);
    criteria->addWidget(btnBul);

    grdStok = new DataGrid(this);
    grdStok->setObjectName(QStringLiteral("grdStok"));
    // Extended selection allows Ctrl- and Shift-selection of several rows, which join and separate
    // act on together.
    grdStok->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(grdStok, 1);

    auto *join = new QAction(QStringLiteral("Seçilenleri Muadil yap"), this);
    join->setObjectName(QStringLiteral("mnMuadilYap"));
    auto *separate = new QAction(QStringLiteral("Seçilenleri Muadilden Çıkar"), this);
    separate->setObjectName(QStringLiteral("mnMuadilCikar"));
    // The two actions go before the grid's own first menu action so they head the menu; value(0)
    // gives nullptr on an empty menu, and insertAction then appends them.
    QMenu *menu = grdStok->contextMenu();
    QAction *first = menu->actions().value(0);
    menu->insertAction(first, join);
    menu->insertAction(first, separate);
    connect(join, &QAction::triggered, this, &TfrmStokMuadil::joinSelected);
    connect(separate, &QAction::triggered, this, &TfrmStokMuadil::separateSelected);
    connect(btnBul, &QPushButton::clicked, this, &TfrmStokMuadil::search);
    connect(edtHizliArama, &QLineEdit::returnPressed, this, &TfrmStokMuadil::search);
}

void TfrmStokMuadil::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Columns, brands and the first search are set up once; later shows keep the user's criteria
    // and the rows found.
    if (m_shown)
        return;
    m_shown = true;
    const Qt::Alignment centred = Qt::AlignCenter;
    // Nine fixed columns; the picture column shows the camera icon only where IMG is 1 and is
    // blank otherwise.
    QList<GridColumn> columns{
        {.name = QStringLiteral("IMG"), .field = QStringLiteral("IMG"), .caption = QStringLiteral("Resim"), .width = 40,
         .editor = GridColumn::Editor::Icon,
         .icon = [](const QVariant &v) { return v.toInt() == 1 ? SearchGrid::cameraIcon() : QIcon(); }, .headerAlignment = centred},
        {.name = QStringLiteral("STOK_KODU"), .field = QStringLiteral("STOK_KODU"), .caption = QStringLiteral("Stok Kodu"),
         .width = 120, .footer = GridColumn::FooterKind::Count, .footerFormat = QStringLiteral(",0;-,0"),
         .headerAlignment = centred},
        {.name = QStringLiteral("STOK_ADI"), .field = QStringLiteral("STOK_ADI"), .caption = QStringLiteral("Stok Adı"),
         .width = 400, .headerAlignment = centred},
        {.name = QStringLiteral("URETICI_KODU"), .field = QStringLiteral("URETICI_KODU"),
         .caption = QStringLiteral("Üretici Kodu"), .width = 80, .headerAlignment = centred},
        {.name = QStringLiteral("STOK_BAKIYE"), .field = QStringLiteral("STOK_BAKIYE"),
         .caption = QStringLiteral("Stok Bakiye"), .width = 80, .format = QStringLiteral(",0;-,0"),
         .headerAlignment = centred},
        {.name = QStringLiteral("SATIS1"), .field = QStringLiteral("SATIS1"), .caption = QStringLiteral("Satış Fiyat1"),
         .width = 100, .format = QStringLiteral(",0.00 TL;-,0.00 TL"), .headerAlignment = centred},
        {.name = QStringLiteral("MUADIL_KOD"), .field = QStringLiteral("MUADIL_KOD"), .caption = QStringLiteral("Muadil ID"),
         .width = 80, .headerAlignment = centred},
        {.name = QStringLiteral("MARKA"), .field = QStringLiteral("MARKA"), .caption = QStringLiteral("Marka"), .width = 80,
         .headerAlignment = centred},
        {.name = QStringLiteral("GRUP_KODU"), .field = QStringLiteral("GRUP_KODU"), .caption = QStringLiteral("Grup Kodu"),
         .width = 60, .headerAlignment = centred},
    };
    // Five code columns follow, KOD_1 to KOD_5 captioned "Kod 1" to "Kod 5", then eight KULL1S to
    // KULL8S, for 22 columns in all.
    for (int i = 1; i <= 5; ++i) {
        const QString field = QStringLiteral("KOD_%1").arg(i);
        columns << GridColumn{.name = field, .field = field, .caption = QStringLiteral("Kod %1").arg(i), .width = 60,
                              .headerAlignment = centred};
    }
    for (int i = 1; i <= 8; ++i) {
        const QString field = QStringLiteral("KULL%1S").arg(i);
        columns << GridColumn{.name = field, .field = field, .caption = QStringLiteral("Kull%1s").arg(i), .width = 60,
                              .headerAlignment = centred};
    }
    grdStok->setColumns(columns);

    cmbMarka->clear();
    // The empty first item becomes current when the combo is filled, so the first search passes an
    // empty brand.
    cmbMarka->addItem(QString());
    const RowSet brands = Procedures::ap_Marka(m_db);
    for (int r = 0; r < brands.rowCount(); ++r)
        cmbMarka->addItem(brands.value(r, 0).toString());
    search();
}

void TfrmStokMuadil::search()
{
    // Only the group key is trimmed; the quick text and the brand text are passed as they are.
    grdStok->setRowSet(Procedures::ap_HizliStok(m_db, edtHizliArama->text(), cmbMarka->currentText(),
                                                edtMuadilId->text().trimmed()));
}

QStringList TfrmStokMuadil::selectedCodes() const
{
    // selectedRows reports rows in the order they were selected; sorting restores grid order, so
    // selecting row 5 and then row 2 yields row 2's code first.
    QList<int> rows;
    for (const QModelIndex &index : grdStok->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QStringList codes;
    const RowSet &set = grdStok->rowSet();
    for (int row : rows) {
        const QString code = set.value(row, QStringLiteral("STOK_KODU")).toString();
        // Rows with an empty code are skipped and a repeated code is kept once, so two selected
        // rows with the same code give one entry.
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

void TfrmStokMuadil::joinSelected()
{
    const QStringList codes = selectedCodes();
    // Nothing is asked when no selected row has a code, and answering no leaves the groups
    // untouched.
    if (codes.isEmpty() || !SoruSor(QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")))
        return;
    EquivalentGroups::join(m_db, codes);
    MesajGoster(QStringLiteral("Seçilen stoklar muadil yapıldı.."), 0);
    // Searches again with the current criteria so the changed rows show.
    search();
}

void TfrmStokMuadil::separateSelected()
{
    const QStringList codes = selectedCodes();
    // Same guard as joinSelected: no codes or a no answer returns before any write.
    if (codes.isEmpty() || !SoruSor(QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz")))
        return;
    EquivalentGroups::separate(m_db, codes);
    MesajGoster(QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."), 0);
    search();
}
