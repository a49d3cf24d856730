/*
 * Lists the complement groups of one stock code, read once in the constructor. A double click on a
 * group passes its product codes, as complement search text, to the search hook and closes the
 * dialog.
 */
#include "productinfo/ui/TfrmTamamlayiciUrun.h"

#include "common/ui/DataGrid.h"
#include "search/ComplementGroups.h"
#include "search/SearchProcedures.h"

#include <QVBoxLayout>

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(Database &db, const QString &stokKodu, Hooks hooks, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TfrmTamamlayiciUrun"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
    setModal(true);
    resize(360, 260);
    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("grdTamamlayici"));
    m_grid->setColumns({{.name = "grdTamamlayiciAciklama", .field = "aciklama",
                         .caption = QStringLiteral("Tamamlayıcı Ürün"), .width = 320}});
    m_grid->setRowSet(ComplementGroups::groupsOf(m_db, stokKodu));
    connect(m_grid, &DataGrid::rowDoubleClicked, this, [this](int row, int) { searchGroup(row); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
}

bool TfrmTamamlayiciUrun::searchGroup(int row)
{
    const RowSet &rows = m_grid->rowSet();
    // An empty list or a row outside 0..rowCount-1 leaves the dialog open and returns false.
    if (rows.isEmpty() || row < 0 || row >= rows.rowCount())
        return false;
    const QStringList codes =
        ComplementGroups::products(m_db, rows.value(row, QStringLiteral("tamamlayici_id")).toLongLong());
    // A group with no products also leaves the dialog open.
    if (codes.isEmpty())
        return false;
    if (m_hooks.search)
        m_hooks.search(SearchProceduresDetail::complementText(codes));
    // The dialog closes even without a search hook.
    accept();
    return true;
}
