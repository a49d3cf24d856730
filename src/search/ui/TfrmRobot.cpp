/*
 * Maintains the robot word records, each a correct word with its wrong spellings, in a modal form
 * with an entry area over a paged list. The RecordQuery's read hook loads the record whose key is
 * in m_key, so loadEntry sets m_key before it opens or refreshes the query. The write and erase
 * hooks go through RobotWords. The list grid loads one page at first and appends further pages
 * when scrolled to the bottom. On its first show, the form opens an empty entry in insert state,
 * and after each write or delete it does the same again.
 */
#include "search/ui/TfrmRobot.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/UpperCaseInput.h"
#include "lookup/RecordQuery.h"
#include "search/RobotWords.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

TfrmRobot::TfrmRobot(Database &db, QWidget *parent)
    : TBaseForm(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("TfrmRobot"));
    setWindowTitle(QStringLiteral("Robot Kelime Kayıtları"));
    setModal(true);
    resize(640, 480);

    edtDogru = new QLineEdit(workArea());
    edtDogru->setObjectName(QStringLiteral("edtDogru"));
    setUpperCaseInput(edtDogru);
    edtYanlis = new QLineEdit(workArea());
    edtYanlis->setObjectName(QStringLiteral("edtYanlis"));
    setUpperCaseInput(edtYanlis);

    grdRobot = new DataGrid(workArea());
    grdRobot->setObjectName(QStringLiteral("grdRobot"));
    grdRobot->setColumns({
        {.name = QStringLiteral("grdRobotInckeyno"), .field = QStringLiteral("inckeyno"),
         .caption = QStringLiteral("Sıra No"), .width = 60},
        {.name = QStringLiteral("grdRobotDKelime"), .field = QStringLiteral("d_kelime"),
         .caption = QStringLiteral("Doğru Kelime"), .width = 180},
        {.name = QStringLiteral("grdRobotYKelime"), .field = QStringLiteral("y_kelime"),
         .caption = QStringLiteral("Yanlış Kelimeler"), .width = 300},
    });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Doğru Kelime"), edtDogru);
    form->addRow(QStringLiteral("Yanlış Kelimeler"), edtYanlis);
    auto *layout = new QVBoxLayout(workArea());
    layout->addLayout(form);
    layout->addWidget(grdRobot, 1);

    RecordQuery::Hooks hooks;
    // m_key 0 is used for a fresh entry; the read hook is passed whatever key loadEntry,
    // correctWordLeft or the write hook last stored.
    hooks.read = [this] { return RobotWords::byKey(m_db, m_key); };
    hooks.write = [this](RowSet::Row &values, bool inserting) {
        // Both fields are needed, and the record's wrong spellings too.
        const int y = qryKayit->rows().columnIndex(QStringLiteral("y_kelime"));
        // A write is refused when either box is blank, when the rows have no y_kelime column, or
        // when the record's y_kelime value is null.
        if (edtDogru->text().trimmed().isEmpty() || edtYanlis->text().trimmed().isEmpty() || y < 0
            || values.value(y).isNull())
            return false;
        // A new entry has no key yet, whatever entry was looked at before; an
        // edited one keeps its own.
        const int k = qryKayit->rows().columnIndex(QStringLiteral("inckeyno"));
        // Key 0 tells RobotWords::save that this is a new record; an edited record passes its own
        // inckeyno.
        const qint64 own = inserting || k < 0 ? 0 : values.value(k).toLongLong();
        const std::optional<qint64> key = RobotWords::save(m_db, own, edtDogru->text(), edtYanlis->text());
        if (!key)
            return false;
        // Storing the returned key makes the next read load the record just saved.
        m_key = *key;
        return true;
    };
    // The key to remove is read from the record's first column.
    hooks.erase = [this](const RowSet::Row &values) { RobotWords::remove(m_db, values.value(0).toLongLong()); };
    qryKayit = new RecordQuery(hooks, this);
    qryKayit->setObjectName(QStringLiteral("qryKayit"));
    setRecordQuery(qryKayit);

    connect(qryKayit, &RecordQuery::changed, this, &TfrmRobot::showRecord);
    // textEdited fires only on user typing, not on the setText in showRecord, so the two do not
    // trigger each other.
    connect(edtYanlis, &QLineEdit::textEdited, this, [this](const QString &) {
        if (qryKayit->hasRecord())
            qryKayit->setValue(QStringLiteral("y_kelime"), edtYanlis->text());
    });
    connect(edtDogru, &QLineEdit::editingFinished, this, &TfrmRobot::correctWordLeft);
    connect(grdRobot, &DataGrid::rowDoubleClicked, this, [this](int row, int) { loadListRow(row); });
    // Reaching the scrollbar's maximum asks for the next page; loadNextPage does nothing once the
    // list is complete.
    connect(grdRobot->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value >= grdRobot->verticalScrollBar()->maximum())
            loadNextPage();
    });
}

TfrmRobot::~TfrmRobot() = default;

void TfrmRobot::showEvent(QShowEvent *event)
{
    TBaseForm::showEvent(event);
    // The setup below runs only on the first show; later shows keep the current entry and list.
    if (m_shown)
        return;
    m_shown = true;
    if (QWidget *main = parentWidget() ? parentWidget()->window() : nullptr) {
        QPalette p = palette();
        p.setColor(QPalette::Window, main->palette().color(QPalette::Window));
        setPalette(p);
    }
    reloadList();
    // Key 0 is loaded first so the query is open before append starts the empty entry.
    loadEntry(0);
    qryKayit->append();
    edtDogru->setFocus();
}

void TfrmRobot::showRecord()
{
    const QString wrong = qryKayit->value(QStringLiteral("y_kelime")).toString();
    // The text is set only when it differs, so re-showing the same record does not reset the
    // cursor in edtYanlis.
    if (edtYanlis->text() != wrong)
        edtYanlis->setText(wrong);
}

void TfrmRobot::loadEntry(qint64 key)
{
    m_key = key;
    if (qryKayit->isOpen())
        qryKayit->refresh();
    else
        qryKayit->open();
}

void TfrmRobot::correctWordLeft()
{
    const QString word = edtDogru->text().trimmed();
    if (word.isEmpty())
        return;
    const RowSet found = RobotWords::byWord(m_db, word);
    // A correct word that already has a record loads that record instead of starting a duplicate.
    if (!found.isEmpty()) {
        loadEntry(found.value(0, QStringLiteral("inckeyno")).toLongLong());
        return;
    }
    if (qryKayit->state() != RecordQuery::State::Insert) {
        // The key is cleared before cancel and append, so the new entry is not tied to the record
        // viewed before it; an entry already in insert state is only given the word.
        m_key = 0;
        qryKayit->cancel();
        qryKayit->append();
    }
    qryKayit->setValue(QStringLiteral("d_kelime"), word);
}

void TfrmRobot::loadListRow(int row)
{
    if (row < 0 || row >= m_list.rowCount())
        return;
    loadEntry(m_list.value(row, QStringLiteral("inckeyno")).toLongLong());
    edtDogru->setText(qryKayit->value(QStringLiteral("d_kelime")).toString());
}

void TfrmRobot::reloadList()
{
    m_list = RobotWords::page(m_db, 0);
    // A first page with fewer than PageSize rows means there is nothing more to fetch.
    m_listComplete = m_list.rowCount() < RobotWords::PageSize;
    grdRobot->setRowSet(m_list);
}

bool TfrmRobot::loadNextPage()
{
    if (m_listComplete)
        return false;
    // The next page starts at the number of rows already held, which serves as the offset.
    const RowSet more = RobotWords::page(m_db, m_list.rowCount());
    m_listComplete = more.rowCount() < RobotWords::PageSize;
    if (more.isEmpty())
        return false;
    for (int r = 0; r < more.rowCount(); ++r)
        m_list.addRow(more.row(r));
    // Resetting the row set would jump to the top, so the scroll position is saved and restored
    // around it.
    const int at = grdRobot->verticalScrollBar()->value();
    grdRobot->setRowSet(m_list);
    grdRobot->verticalScrollBar()->setValue(at);
    return true;
}

void TfrmRobot::afterWrite()
{
    edtDogru->setFocus();
    edtDogru->clear();
    // The list reloads from its first page, so pages appended earlier are dropped.
    reloadList();
    loadEntry(0);
}

// "Kayıt Ekle": a new entry starts with an empty correct word, not with the
// word of the entry looked at before.
void TfrmRobot::insertRecord()
{
    // The entry is cleared only when the base form actually entered insert state.
    TBaseForm::insertRecord();
    if (qryKayit->state() != RecordQuery::State::Insert)
        return;
    edtDogru->clear();
    edtDogru->setFocus();
}

void TfrmRobot::postRecord()
{
    if (qryKayit->post())
        afterWrite();
}

void TfrmRobot::cancelRecord()
{
    qryKayit->cancel();
    edtDogru->setFocus();
    // After cancel, the box shows the correct word of the record the query now holds.
    edtDogru->setText(qryKayit->value(QStringLiteral("d_kelime")).toString());
}

void TfrmRobot::deleteRecord()
{
    // Declining the confirmation leaves the record and the form as they were.
    if (!SoruSor(QStringLiteral("Kayıt Silinecek eminmisiniz")))
        return;
    qryKayit->remove();
    // The form is reset whether or not the removal succeeded.
    afterWrite();
}
