/*
 * Shows the arrived follow-up rows in a DataGrid with FollowUpGrid's columns plus an "Onay"
 * check-box column. m_rows is the one copy that the grid and both buttons read. A click on an Onay
 * cell calls toggleRow, which saves the flipped tick through FollowUp::setTick at once and
 * rebuilds m_rows with it. addToBasket then collects the INCKEYNO of every row whose onay is 1 and
 * passes these keys with the writer to FollowUp::moveToBasket. Messages go through the injected
 * callback, or through MesajGoster when none was given.
 */
#include "orders/ui/TfrmTakipListesi.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "orders/FollowUpList.h"
#include "orders/ui/FollowUpGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same name builds the Onay column and identifies clicks on it.
const QString OnayColumn = QStringLiteral("grdTakipOnay");

} // namespace

TfrmTakipListesi::TfrmTakipListesi(Database &db, const BasketLine &writer, RowSet arrivals, Message message,
                                   QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_writer(writer)
    , m_rows(std::move(arrivals))
    , m_message(std::move(message))
{
    setObjectName(QStringLiteral("TfrmTakipListesi"));
    setWindowTitle(QStringLiteral("Takip Listesi Gelenler"));
    resize(860, 420);
    auto *layout = new QVBoxLayout(this);

    grdTakip = new DataGrid(this);
    grdTakip->setObjectName(QStringLiteral("grdTakip"));
    QList<GridColumn> columns = FollowUpGrid::columns(QStringLiteral("grdTakip"), QStringLiteral(",0.00;-,0.00"));
    columns << GridColumn{.name = OnayColumn, .field = QStringLiteral("onay"), .caption = QStringLiteral("Onay"),
                          .width = 50, .editor = GridColumn::Editor::CheckBox};
    grdTakip->setColumns(columns);
    grdTakip->setRowSet(m_rows);
    // "Onay" is the one cell that changes: a click ticks or unticks it.
    connect(grdTakip, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // Clicks on any other column do nothing.
        if (index.column() == grdTakip->columnIndex(OnayColumn))
            toggleRow(index.row());
    });
    layout->addWidget(grdTakip, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), this);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    btnVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    btnVazgec->setObjectName(QStringLiteral("btnVazgec"));
    buttons->addWidget(btnSepeteEkle);
    buttons->addWidget(btnVazgec);
    layout->addLayout(buttons);
    connect(btnSepeteEkle, &QPushButton::clicked, this, &TfrmTakipListesi::addToBasket);
    connect(btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTakipListesi::toggleRow(int row)
{
    // Rows outside the set, such as -1 from an invalid index, are ignored.
    if (row < 0 || row >= m_rows.rowCount())
        return;
    const qint64 key = m_rows.value(row, QStringLiteral("INCKEYNO")).toLongLong();
    // The new tick is the opposite of the stored one: 1 gives false, while 0, null or any other
    // value gives true.
    const bool onay = m_rows.value(row, QStringLiteral("onay")).toInt() != 1;
    // The tick is stored first; if setTick throws, m_rows and the grid stay as they were.
    FollowUp::setTick(m_db, key, m_writer.cariKodu, onay);
    // The row set is rebuilt with the new tick; the rest stays as shown.
    RowSet rows(m_rows.columns());
    // The copy has the same columns as m_rows, so this index is valid in the new rows too.
    const int onayIndex = m_rows.columnIndex(QStringLiteral("onay"));
    for (int r = 0; r < m_rows.rowCount(); ++r) {
        RowSet::Row values = m_rows.row(r);
        if (r == row)
            values[onayIndex] = onay ? 1 : 0;
        rows.addRow(values);
    }
    m_rows = rows;
    // Setting the row set again refreshes the grid, which moves the selection, so the clicked row
    // is made current again.
    grdTakip->setRowSet(m_rows);
    grdTakip->setCurrentRow(row);
}

void TfrmTakipListesi::addToBasket()
{
    QList<qint64> keys;
    for (int r = 0; r < m_rows.rowCount(); ++r) {
        // Only a tick of exactly 1 counts as approved.
        if (m_rows.value(r, QStringLiteral("onay")).toInt() == 1)
            keys << m_rows.value(r, QStringLiteral("INCKEYNO")).toLongLong();
    }
    // With nothing approved, the dialog stays open after the message.
    if (keys.isEmpty()) {
        message(QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), 1);
        return;
    }
    // If moveToBasket throws, no message is shown and the dialog stays open.
    FollowUp::moveToBasket(m_db, keys, m_writer);
    message(QStringLiteral("Takip listesindeki ürünler sepete eklendi..."), 0);
    accept();
}

void TfrmTakipListesi::message(const QString &text, int kind)
{
    // The injected callback takes precedence over MesajGoster.
    if (m_message)
        m_message(text, kind);
    else
        MesajGoster(text, kind);
}
