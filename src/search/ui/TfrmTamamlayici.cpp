/*
 * A master-detail editor: complementary groups in m_groups and the stock lines of the current
 * group in m_lines. Each is a RecordQuery whose hooks call ComplementGroups to read, write and
 * erase rows, and to find a written row again after a re-read. Each grid and edit box is redrawn
 * from its query when the query signals a change. Moving a grid's row moves the query's current
 * row, and typing in a box writes into the query's current record. When the group query changes,
 * the lines are read again if they belong to another group. Both queries open on the first show
 * only.
 */
#include "search/ui/TfrmTamamlayici.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "common/ui/UpperCaseInput.h"
#include "lookup/RecordQuery.h"
#include "lookup/ui/RehberCreate.h"
#include "search/ComplementGroups.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a named push button that never becomes the dialog's default, so Enter in an edit box does
// not press it.
QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// An editor under a grid: caption, text box, ellipsis button, then buttons.
QHBoxLayout *editLine(const QString &caption, QLineEdit *edit, QToolButton *ellipsis, QList<QPushButton *> buttons,
                      QWidget *parent)
{
    auto *line = new QHBoxLayout;
    line->addWidget(new QLabel(caption, parent));
    line->addWidget(edit, 1);
    line->addWidget(ellipsis);
    for (QPushButton *b : buttons)
        line->addWidget(b);
    return line;
}

} // namespace

TfrmTamamlayici::TfrmTamamlayici(Database &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("TfrmTamamlayici"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    resize(900, 560);

    RecordQuery::Hooks g;
    // Reads every group; the id is in column 0 and the name in column 1.
    g.read = [this] { return ComplementGroups::groups(m_db); };
    // saveGroup receives the id and the name; when it returns an id, that id goes back into column
    // 0 so a newly inserted group carries its key, and an empty result reports failure.
    g.write = [this](RowSet::Row &values, bool) {
        const std::optional<qint64> id =
            ComplementGroups::saveGroup(m_db, values.value(0).toLongLong(), values.value(1).toString());
        if (!id)
            return false;
        values[0] = *id;
        return true;
    };
    g.erase = [this](const RowSet::Row &values) { ComplementGroups::removeGroup(m_db, values.value(0).toLongLong()); };
    // After a write the query is read again, and this hook finds the written group by its id; -1
    // means it was not found.
    g.locate = [](const RowSet &rows, const RowSet::Row &written) {
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (rows.value(r, 0).toLongLong() == written.value(0).toLongLong())
                return r;
        }
        return -1;
    };
    m_groups = new RecordQuery(g, this);
    m_groups->setObjectName(QStringLiteral("qryGrup"));

    RecordQuery::Hooks d;
    // Lines are read for currentGroup, which is 0 while a new group is being inserted.
    d.read = [this] { return ComplementGroups::lines(m_db, currentGroup()); };
    // To change an existing line, saveLine needs the code it had before, taken from the stored row
    // at the current position; an insert passes an empty one. Changing "A1" to "B2" passes "A1"
    // and "B2". Only LineResult::Saved counts as success.
    d.write = [this](RowSet::Row &values, bool inserting) {
        const int row = m_lines->currentRow();
        const QString previous = inserting ? QString() : m_lines->rows().value(row, 1).toString();
        return ComplementGroups::saveLine(m_db, values.value(0).toLongLong(), previous, values.value(1).toString())
            == ComplementGroups::LineResult::Saved;
    };
    d.erase = [this](const RowSet::Row &values) {
        ComplementGroups::removeLine(m_db, values.value(0).toLongLong(), values.value(1).toString());
    };
    // A new line is tied to the current group by its id in column 0.
    d.newRecord = [this](RowSet::Row &values) { values[0] = currentGroup(); };
    // Finds the written line by stock code, comparing each stored code with the written one after
    // trimming it.
    d.locate = [](const RowSet &rows, const RowSet::Row &written) {
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (rows.value(r, 1).toString() == written.value(1).toString().trimmed())
                return r;
        }
        return -1;
    };
    m_lines = new RecordQuery(d, this);
    m_lines->setObjectName(QStringLiteral("qryDetay"));

    grdGrup = new DataGrid(this);
    grdGrup->setObjectName(QStringLiteral("grdGrup"));
    grdGrup->setColumns({{.name = QStringLiteral("grdGrupAciklama"), .field = QStringLiteral("ACIKLAMA"),
                          .caption = QStringLiteral("Tamamlayıcı Ürün Grubu"), .width = 300}});
    grdDetay = new DataGrid(this);
    grdDetay->setObjectName(QStringLiteral("grdDetay"));
    grdDetay->setColumns({{.name = QStringLiteral("grdDetayStokKodu"), .field = QStringLiteral("stok_kodu"),
                           .caption = QStringLiteral("Stok Kodu"), .width = 140},
                          {.name = QStringLiteral("grdDetayStokAdi"), .field = QStringLiteral("stok_adi"),
                           .caption = QStringLiteral("Stok Adi"), .width = 300}});

    edtAciklama = new QLineEdit(this);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    edtStokKodu = new QLineEdit(this);
    edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    setUpperCaseInput(edtStokKodu);
    auto *groupEllipsis = new QToolButton(this);
    groupEllipsis->setObjectName(QStringLiteral("btnGrupRehber"));
    groupEllipsis->setText(QStringLiteral("..."));
    auto *stockEllipsis = new QToolButton(this);
    stockEllipsis->setObjectName(QStringLiteral("btnStokRehber"));
    stockEllipsis->setText(QStringLiteral("..."));

    auto *addGroup = button(QStringLiteral("btnGrupEkle"), QStringLiteral("Ekle"), this);
    auto *saveGroup = button(QStringLiteral("btnGrupKaydet"), QStringLiteral("Kaydet"), this);
    auto *dropGroup = button(QStringLiteral("btnGrupSil"), QStringLiteral("Sil"), this);
    auto *cancelGroup = button(QStringLiteral("btnGrupVazgec"), QStringLiteral("Vazgeç"), this);
    auto *addLine = button(QStringLiteral("btnDetayEkle"), QStringLiteral("Ekle"), this);
    auto *saveLine = button(QStringLiteral("btnDetayKaydet"), QStringLiteral("Kaydet"), this);
    auto *dropLine = button(QStringLiteral("btnDetaySil"), QStringLiteral("Sil"), this);
    auto *cancelLine = button(QStringLiteral("btnDetayVazgec"), QStringLiteral("Vazgeç"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdGrup, 1);
    layout->addLayout(editLine(QStringLiteral("Tamamlayıcı Ürün Grubu"), edtAciklama, groupEllipsis,
                               {addGroup, saveGroup, dropGroup, cancelGroup}, this));
    layout->addWidget(grdDetay, 1);
    layout->addLayout(editLine(QStringLiteral("Stok Kodu"), edtStokKodu, stockEllipsis,
                               {addLine, saveLine, dropLine, cancelLine}, this));

    connect(m_groups, &RecordQuery::changed, this, &TfrmTamamlayici::showGroups);
    connect(m_lines, &RecordQuery::changed, this, &TfrmTamamlayici::showLines);
    // Nothing is done when the grid already sits on the query's display row. A row beyond the
    // stored rows is not made current, but the grid is still redrawn, which puts the selection
    // back on the query's row.
    connect(grdGrup->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.row() == m_groups->displayRow())
                    return;
                if (current.row() < m_groups->rows().rowCount())
                    m_groups->setCurrentRow(current.row());
                showGroups();
            });
    connect(grdDetay->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.row() == m_lines->displayRow())
                    return;
                if (current.row() < m_lines->rows().rowCount())
                    m_lines->setCurrentRow(current.row());
                showLines();
            });
    // textEdited fires only for user typing, not for setText in showGroups, so redrawing the box
    // never writes back into the record.
    connect(edtAciklama, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_groups->setValue(QStringLiteral("ACIKLAMA"), text); });
    // Same as the group name: only typing stores the code into the current line.
    connect(edtStokKodu, &QLineEdit::textEdited, this,
            [this](const QString &) { m_lines->setValue(QStringLiteral("stok_kodu"), edtStokKodu->text()); });
    connect(groupEllipsis, &QToolButton::clicked, this, &TfrmTamamlayici::chooseGroup);
    connect(stockEllipsis, &QToolButton::clicked, this, &TfrmTamamlayici::chooseStock);
    connect(addGroup, &QPushButton::clicked, this, &TfrmTamamlayici::appendGroup);
    connect(saveGroup, &QPushButton::clicked, this, [this] { m_groups->post(); });
    connect(dropGroup, &QPushButton::clicked, this, &TfrmTamamlayici::deleteGroup);
    connect(cancelGroup, &QPushButton::clicked, this, [this] { m_groups->cancel(); });
    connect(addLine, &QPushButton::clicked, this, &TfrmTamamlayici::appendLine);
    connect(saveLine, &QPushButton::clicked, this, [this] { m_lines->post(); });
    connect(dropLine, &QPushButton::clicked, this, &TfrmTamamlayici::deleteLine);
    connect(cancelLine, &QPushButton::clicked, this, [this] { m_lines->cancel(); });
    // A group that changes (another row, a new or deleted group) brings its lines.
    connect(m_groups, &RecordQuery::changed, this, [this] {
        // isOpen keeps this from reading lines before showEvent opens them. Slots run in
        // connection order, so showGroups has already redrawn the groups by the time this runs.
        if (m_lines->isOpen() && m_lines->rows().value(0, 0).toLongLong() != currentGroup())
            m_lines->refresh();
    });
}

void TfrmTamamlayici::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Groups open first because reading the lines depends on currentGroup.
    m_groups->open();
    m_lines->open();
}

qint64 TfrmTamamlayici::currentGroup() const
{
    // A group being inserted has no id yet, so it counts as 0; appendLine refuses to add lines to
    // it.
    if (m_groups->state() == RecordQuery::State::Insert)
        return 0;
    return m_groups->value(QStringLiteral("TAMAMLAYICI_ID")).toLongLong();
}

void TfrmTamamlayici::showGroups()
{
    // Blocking the selection model keeps the currentRowChanged handler from firing while the grid
    // is refilled and repositioned.
    const QSignalBlocker block(grdGrup->selectionModel());
    grdGrup->setRowSet(m_groups->displayRows());
    grdGrup->setCurrentRow(m_groups->displayRow());
    const QString name = m_groups->value(QStringLiteral("ACIKLAMA")).toString();
    // The text is set only when it differs, because setText would move the cursor to the end while
    // the user is typing.
    if (edtAciklama->text() != name)
        edtAciklama->setText(name);
}

void TfrmTamamlayici::showLines()
{
    const QSignalBlocker block(grdDetay->selectionModel());
    grdDetay->setRowSet(m_lines->displayRows());
    grdDetay->setCurrentRow(m_lines->displayRow());
    const QString code = m_lines->value(QStringLiteral("stok_kodu")).toString();
    if (edtStokKodu->text() != code)
        edtStokKodu->setText(code);
}

void TfrmTamamlayici::appendGroup()
{
    m_groups->append();
    edtAciklama->setFocus();
}

void TfrmTamamlayici::deleteGroup()
{
    // Deletes only when there is a record and the user answers yes.
    if (!m_groups->hasRecord() || !SoruSor(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return;
    m_groups->remove();
}

void TfrmTamamlayici::appendLine()
{
    // Lines need a saved group to belong to.
    if (currentGroup() == 0) {
        MesajGoster(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), 1);
        return;
    }
    m_lines->append();
    edtStokKodu->setFocus();
}

void TfrmTamamlayici::deleteLine()
{
    if (!m_lines->hasRecord() || !SoruSor(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return;
    m_lines->remove();
}

void TfrmTamamlayici::chooseGroup()
{
    // The lookup returns the key as text; a result that does not parse as a whole number, such as
    // an empty one, changes nothing.
    const QString key = RehberCreate(m_db, TRehberListType::rbTamamlayici, {}, this);
    bool isKey = false;
    const qint64 id = key.trimmed().toLongLong(&isKey);
    if (!isKey)
        return;
    // The group with exactly that key: group 1 is not group 10 or 21.
    const RowSet &rows = m_groups->rows();
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.value(r, QStringLiteral("TAMAMLAYICI_ID")).toLongLong() == id) {
            // When no group has that id, the current row stays where it was.
            m_groups->setCurrentRow(r);
            return;
        }
    }
}

void TfrmTamamlayici::chooseStock()
{
    // The code can only be set on a line that is being edited. With no line at all, this call
    // starts one through appendLine instead, and a second click then opens the lookup.
    if (!m_lines->isEditing()) {
        if (m_lines->hasRecord())
            m_lines->edit();
        else
            return appendLine();
    }
    const QString code = RehberCreate(m_db, TRehberListType::rbStok, {}, this);
    // An empty lookup result leaves the line's code as it was.
    if (!code.isEmpty())
        m_lines->setValue(QStringLiteral("stok_kodu"), code);
}
