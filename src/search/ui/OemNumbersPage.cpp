/*
 * Builds the OEM numbers page: a read-only header with the code and name, a one-column grid of
 * ap_GetStokOEM rows, and a memo showing the current row's BILGI. showProduct and clear replace
 * the grid's row set and then call showCurrent. showCurrent is also connected to the grid's
 * current-row changes, so the memo follows the selection. An event filter on the grid turns Return
 * or Enter into the entered() signal.
 */
#include "search/ui/OemNumbersPage.h"

#include "common/TextConvert.h"
#include "common/ui/DataGrid.h"
#include "search/CatalogueProcedures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

OemNumbersPage::OemNumbersPage(Database &db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("tabOemNumaralari"));
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlOemBaslik"));
    m_code = new QLineEdit(header);
    m_code->setObjectName(QStringLiteral("edtOemStokKodu"));
    m_name = new QLineEdit(header);
    m_name->setObjectName(QStringLiteral("edtOemStokAdi"));
    // Both fields are display-only and take no focus, so the keyboard stays on the grid.
    for (QLineEdit *edit : {m_code, m_name}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(new QLabel(QStringLiteral("Stok Kodu"), header));
    headerLayout->addWidget(m_code, 1);
    headerLayout->addWidget(new QLabel(QStringLiteral("Stok Adı"), header));
    headerLayout->addWidget(m_name, 3);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("grdOem"));
    m_grid->setColumns({{.name = QStringLiteral("grdOemBilgi"), .field = QStringLiteral("BILGI"),
                         .caption = QStringLiteral("Oem Numaraları"), .width = 260}});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The page filters the grid's own key presses; see eventFilter.
    m_grid->installEventFilter(this);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memOem"));
    m_memo->setReadOnly(true);

    auto *body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    body->addWidget(m_memo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(body, 1);

    // Connected once to the selection model the grid has at construction. showProduct and clear
    // also call showCurrent directly, so the memo is refreshed even when the current row does not
    // change.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &OemNumbersPage::showCurrent);
}

void OemNumbersPage::showProduct(const QString &stokKodu, const QString &stokAdi)
{
    m_code->setText(stokKodu);
    m_name->setText(stokAdi);
    // Only the code sent to the store is converted; the header shows the code as given.
    m_grid->setRowSet(Procedures::ap_GetStokOEM(m_db, TurkceKarakterCevir(stokKodu)));
    // Row 0 is selected only when there are numbers. The explicit showCurrent after it covers an
    // empty set and a current row that was already 0.
    if (m_grid->rowSet().rowCount() > 0)
        m_grid->setCurrentRow(0);
    showCurrent();
}

void OemNumbersPage::clear()
{
    m_code->clear();
    m_name->clear();
    // With no rows, the bounds check in showCurrent fails for any current row, so the memo is
    // blanked.
    m_grid->setRowSet(RowSet());
    showCurrent();
}

QString OemNumbersPage::stockCode() const
{
    return m_code->text();
}

QString OemNumbersPage::stockName() const
{
    return m_name->text();
}

void OemNumbersPage::showCurrent()
{
    const int row = m_grid->currentRow();
    const RowSet &rows = m_grid->rowSet();
    // The range check covers a current row of -1 and any index at or past rowCount; both give
    // empty text.
    m_memo->setPlainText(row >= 0 && row < rows.rowCount() ? rows.value(row, QStringLiteral("BILGI")).toString()
                                                           : QString());
}

bool OemNumbersPage::eventFilter(QObject *watched, QEvent *event)
{
    // Return and keypad Enter are consumed so the grid does not act on them. Every other key, and
    // events for other objects, go to the base filter.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit entered();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
