/*
 * Provides the shared body of the stock movement dialogs. A subclass constructs this base, adds
 * its own header rows, calls addCommonHeader and then start. start fills the years and the
 * previous code and runs the first list. After that, every year change or code toggle calls
 * refresh, which passes the chosen year key, current code and salesman code to the subclass's
 * query.
 */
#include "productinfo/ui/StockMovementWindow.h"

#include "common/ui/DataGrid.h"
#include "productinfo/ui/TFrmStokHareketDetay.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *readOnly(QWidget *parent, const char *name, const QString &text = {})
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// The code starts without a previous code, so toggling does nothing until start has read it.
StockMovementWindow::StockMovementWindow(Database &db, MovementSession session, const QString &stokKodu,
                                         const QString &stokAdi, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_session(std::move(session))
    , m_stokKodu(stokKodu)
    , m_code(stokKodu, QString())
{
    setModal(true);
    resize(1000, 520);
    // An invalid colour keeps the style's background.
    if (m_session.background.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, m_session.background);
        setPalette(p);
        setAutoFillBackground(true);
    }
    m_header = new QGridLayout;
    m_edtStokKodu = readOnly(this, "edtStokKodu", stokKodu);
    m_edtStokAdi = readOnly(this, "edtStokAdi", stokAdi);
    m_cmbYil = new QComboBox(this);
    m_cmbYil->setObjectName(QStringLiteral("cmbYil"));
    m_edtOncekiKod = readOnly(this, "edtOncekiKod");
    m_btnOncekiKod = new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), this);
    m_btnOncekiKod->setObjectName(QStringLiteral("btnOncekiKod"));
    m_btnOncekiKod->setAutoDefault(false);
    connect(m_btnOncekiKod, &QPushButton::clicked, this, &StockMovementWindow::togglePreviousCode);
    // Filling the year list fires this signal, and m_started keeps those changes from running
    // queries before start finishes.
    connect(m_cmbYil, &QComboBox::currentIndexChanged, this, [this] {
        if (m_started)
            refresh();
    });

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("grdStokHareket"));
    connect(m_grid, &DataGrid::rowDoubleClicked, this, [this] { openDetail(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_header);
    layout->addWidget(m_grid, 1);
}

void StockMovementWindow::addHeaderRow(const QString &caption, QWidget *field)
{
    // Each row goes below the ones already added, so the window's own rows come before the common
    // ones.
    const int row = m_header->rowCount();
    m_header->addWidget(new QLabel(caption, this), row, 0);
    m_header->addWidget(field, row, 1);
}

void StockMovementWindow::addCommonHeader()
{
    addHeaderRow(QStringLiteral("Stok Kodu"), m_edtStokKodu);
    addHeaderRow(QStringLiteral("Stok Adı"), m_edtStokAdi);
    addHeaderRow(QStringLiteral("Yıl"), m_cmbYil);
    addHeaderRow(QStringLiteral("Önceki Kodu"), m_edtOncekiKod);
    // The button sits on the last row, beside the previous code.
    m_header->addWidget(m_btnOncekiKod, m_header->rowCount() - 1, 2);
    m_header->setColumnStretch(1, 1);
}

void StockMovementWindow::start()
{
    for (const FiscalYear &y : StockMovements::fiscalYears(m_db))
        m_cmbYil->addItem(y.yil, y.sirket);
    const QString previous = StockMovements::previousCode(m_db, m_stokKodu);
    m_code = MovementCode(m_stokKodu, previous);
    m_edtOncekiKod->setText(previous);
    // With no years the box stays empty, and refresh passes an empty key, which lists nothing.
    if (m_cmbYil->count() > 0)
        m_cmbYil->setCurrentIndex(0);
    // Set only after the year is chosen, so start itself runs the list exactly once.
    m_started = true;
    refresh();
}

void StockMovementWindow::refresh()
{
    const QString sirket = m_cmbYil->currentData().toString();
    const QString pls = m_session.cariPlasiyerKodu.trimmed();
    // A blank salesman code is passed as none, so every line is listed.
    const std::optional<QString> plasiyer = pls.isEmpty() ? std::nullopt : std::optional<QString>(pls);
    const QString code = m_code.code();
    m_grid->setRowSet(query(code, sirket, plasiyer));
    emit queried(code);
}

void StockMovementWindow::togglePreviousCode()
{
    // Without a previous code nothing changes and the list is not run again.
    if (!m_code.toggle())
        return;
    markCodeInUse();
    refresh();
}

void StockMovementWindow::markCodeInUse()
{
    QLineEdit *inUse = m_code.current() ? m_edtStokKodu : m_edtOncekiKod;
    QLineEdit *other = m_code.current() ? m_edtOncekiKod : m_edtStokKodu;
    // The shadow marks the box of the code being queried, and the other box loses its shadow.
    auto *shadow = new QGraphicsDropShadowEffect(inUse);
    shadow->setBlurRadius(8);
    shadow->setOffset(2, 2);
    inUse->setGraphicsEffect(shadow);
    other->setGraphicsEffect(nullptr);
}

bool StockMovementWindow::openDetail()
{
    const int row = m_grid->currentRow();
    // Only salesmen get the detail, and only for a current row of a non-empty list.
    if (!m_session.plasiyer || m_grid->rowSet().isEmpty() || row < 0)
        return false;
    TFrmStokHareketDetay detail(m_grid->rowSet(), row, m_session.background, this);
    // The signal comes before exec, while the detail window is built but not yet shown.
    emit detailOpening();
    detail.exec();
    return true;
}
