/*
 * Builds the order-balance operations dialog. The grid shows the given balance rows, and each row
 * gets two widgets: a combo box in the "İşlem" cell, holding an empty item, the cancel caption and
 * the ship caption, and a note editor in the "Açıklama" cell. rows() reads the grid's RowSet
 * together with those widgets into BalanceOperations::Row values, and both the total label and
 * save() work from that list. save() checks the rows, asks for confirmation, builds log entries
 * dated today with the recorder, and writes them through BalanceLog::write. Messages and questions
 * go to the hooks when they are set.
 */
#include "orders/ui/TfrmSiparisBakiyeIslem.h"

#include "common/Format.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "orders/BalanceLog.h"
#include "search/ui/SearchGrid.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Names of the two widget-only columns. They have no field, so the grid only hosts widgets there,
// and operationBox and noteBox find the columns again by these names.
const QString kIslem = QStringLiteral("grdBakiyeIslemIslem");
const QString kAciklama = QStringLiteral("grdBakiyeIslemAciklama");
// Format pattern shared by the balance and remaining-quantity columns.
const QString kQuantity = QStringLiteral(",0.;-,0.");

// Makes a grid column whose object name is "grdBakiyeIslem" plus `name`, so "Tarih" gives
// "grdBakiyeIslemTarih". The caption is read as UTF-8 so that captions such as "Stok Adı" keep
// their Turkish letters.
GridColumn column(const char *name, const char *field, const char *caption, int width, const QString &format = {})
{
    return GridColumn{.name = QStringLiteral("grdBakiyeIslem") + QLatin1String(name), .field = QLatin1String(field),
                      .caption = QString::fromUtf8(caption), .width = width, .format = format};
}

} // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(Database &db, const RowSet &balances, bool balanceVisible,
                                               BalanceOperations::Recorder recorder, Hooks hooks, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_recorder(std::move(recorder))
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TfrmSiparisBakiyeIslem"));
    setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
    resize(1180, 520);
    auto *layout = new QVBoxLayout(this);

    grdBakiyeIslem = new DataGrid(this);
    grdBakiyeIslem->setObjectName(QStringLiteral("grdBakiyeIslem"));
    // The status column shows an icon and a hint chosen by SearchGrid from the row's STOK_DURUM
    // text, instead of the raw text.
    GridColumn durum = column("Durumu", "STOK_DURUM", "Durumu", 60);
    durum.editor = GridColumn::Editor::Icon;
    durum.icon = [](const QVariant &v) { return SearchGrid::stockStatusIcon(v.toString()); };
    durum.hint = [](const RowSet &rows, int row) {
        return SearchGrid::stockStatusHint(rows.value(row, QStringLiteral("STOK_DURUM")).toString(), true);
    };
    GridColumn bakiye = column("Bakiye", "STOK_BAKIYE", "Bakiye", 70, kQuantity);
    bakiye.visible = balanceVisible;
    // The net amount is hidden but stays in the row set, where rows() reads NETTUTAR for the
    // total.
    GridColumn netTutar = column("NetTutar", "NETTUTAR", "Net Tutar", 90, QStringLiteral(",0.00;-,0.00"));
    netTutar.visible = false;
    grdBakiyeIslem->setColumns({
        column("Tarih", "sthar_tarih", "Tarih", 80, Format::shortDatePattern),
        column("SiparisNo", "FISNO", "Sipariş No", 130),
        column("StokKodu", "stok_kodu", "Stok Kodu", 110),
        column("StokAdi", "stok_Adi", "Stok Adı", 190),
        column("UreticiKodu", "URETICI_KODU", "Üretici Kodu", 100),
        column("Marka", "MARKA", "Marka", 80),
        durum,
        bakiye,
        column("KalanMiktar", "KALANMIK", "Kalan Miktar", 80, kQuantity),
        GridColumn{.name = kIslem, .caption = QStringLiteral("İşlem"), .width = 90},
        netTutar,
        GridColumn{.name = kAciklama, .caption = QStringLiteral("Açıklama"), .width = 260},
    });
    grdBakiyeIslem->keepCaptionsReadable();
    // The rows must be in the model before the loop below asks for model indexes to place widgets
    // on.
    grdBakiyeIslem->setRowSet(balances);
    const int islem = grdBakiyeIslem->columnIndex(kIslem);
    const int aciklama = grdBakiyeIslem->columnIndex(kAciklama);
    // One combo box and one note editor per row. The combo's first item is empty, so every row
    // starts unmarked.
    for (int r = 0; r < balances.rowCount(); ++r) {
        auto *choice = new QComboBox;
        choice->setObjectName(QStringLiteral("cmbIslem"));
        choice->addItems({QString(), BalanceOperations::caption(BalanceOperations::Islem::Iptal),
                          BalanceOperations::caption(BalanceOperations::Islem::Sevk)});
        // Only a change of operation refreshes the total; editing a note does not.
        connect(choice, &QComboBox::currentIndexChanged, this, &TfrmSiparisBakiyeIslem::showTotal);
        grdBakiyeIslem->setIndexWidget(grdBakiyeIslem->model()->index(r, islem), choice);
        auto *note = new QLineEdit;
        note->setObjectName(QStringLiteral("edtAciklama"));
        // The note length is capped at BalanceLog::MaxNote.
        note->setMaxLength(BalanceLog::MaxNote);
        grdBakiyeIslem->setIndexWidget(grdBakiyeIslem->model()->index(r, aciklama), note);
    }
    layout->addWidget(grdBakiyeIslem, 1);

    auto *bottom = new QHBoxLayout;
    lblSecilenTutar = new QLabel(this);
    lblSecilenTutar->setObjectName(QStringLiteral("lblSecilenTutar"));
    QFont bold = lblSecilenTutar->font();
    bold.setBold(true);
    lblSecilenTutar->setFont(bold);
    bottom->addWidget(lblSecilenTutar);
    bottom->addStretch();
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnKaydet->setObjectName(QStringLiteral("btnKaydet"));
    // Both buttons have autoDefault off so that pressing Enter, for example in a note editor, does
    // not trigger one of them as the dialog's default button.
    btnKaydet->setAutoDefault(false);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    bottom->addWidget(btnKaydet);
    bottom->addWidget(btnIptal);
    layout->addLayout(bottom);
    connect(btnKaydet, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslem::save);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the first total, computed while every choice is still empty.
    showTotal();
}

// Returns the widget in the row's İşlem cell as a combo box, or null when that cell holds no combo
// box.
QComboBox *TfrmSiparisBakiyeIslem::operationBox(int row) const
{
    return qobject_cast<QComboBox *>(
        grdBakiyeIslem->indexWidget(grdBakiyeIslem->model()->index(row, grdBakiyeIslem->columnIndex(kIslem))));
}

QLineEdit *TfrmSiparisBakiyeIslem::noteBox(int row) const
{
    return qobject_cast<QLineEdit *>(
        grdBakiyeIslem->indexWidget(grdBakiyeIslem->model()->index(row, grdBakiyeIslem->columnIndex(kAciklama))));
}

// Rows come out in grid order. A row with no widget in a cell keeps the Row defaults for that
// part.
QList<BalanceOperations::Row> TfrmSiparisBakiyeIslem::rows() const
{
    const RowSet &set = grdBakiyeIslem->rowSet();
    QList<BalanceOperations::Row> out;
    out.reserve(set.rowCount());
    for (int r = 0; r < set.rowCount(); ++r) {
        BalanceOperations::Row row;
        row.siparisNo = set.value(r, QStringLiteral("FISNO")).toString();
        row.stokKodu = set.value(r, QStringLiteral("stok_kodu")).toString();
        // Quantity and net amount go through Money::orZero rather than a direct conversion.
        row.kalanMiktar = Money::orZero(set.value(r, QStringLiteral("KALANMIK")));
        row.netTutar = Money::orZero(set.value(r, QStringLiteral("NETTUTAR")));
        // The shown caption is mapped back to an operation, so the captions added in the
        // constructor and fromCaption must agree.
        if (const QComboBox *choice = operationBox(r))
            row.islem = BalanceOperations::fromCaption(choice->currentText());
        if (const QLineEdit *note = noteBox(r))
            row.aciklama = note->text();
        out << row;
    }
    return out;
}

// The total is computed over all rows; BalanceOperations::selectedTotal decides which rows count.
void TfrmSiparisBakiyeIslem::showTotal()
{
    lblSecilenTutar->setText(QStringLiteral("Seçilenlerin Tutarı : ")
                             + Format::number(BalanceOperations::selectedTotal(rows()), QStringLiteral("0.00")));
}

// The rule check comes before the confirmation, so the user is only asked about rows that pass
// saveCheck. The entries are built after confirmation, so they carry the date of the moment of
// saving.
bool TfrmSiparisBakiyeIslem::save()
{
    const QList<BalanceOperations::Row> marked = rows();
    const QString problem = BalanceOperations::saveCheck(marked);
    if (!problem.isEmpty()) {
        message(problem, 1);
        return false;
    }
    if (!question(QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")))
        return false;
    const QList<BalanceLogEntry> entries = BalanceOperations::entries(marked, m_recorder, QDate::currentDate());
    int written = 0;
    // Only std::invalid_argument is caught here: its text is shown and the dialog stays open.
    // Other exceptions from write leave this method.
    try {
        written = BalanceLog::write(m_db, entries);
    } catch (const std::invalid_argument &e) {
        message(QString::fromUtf8(e.what()), 1);
        return false;
    }
    // For example, 5 entries of which 3 are written shows "2 satır için…". The dialog still closes
    // as accepted.
    if (written < entries.size()) {
        // Another terminal recorded the same operation for these lines first.
        message(Format::number(qlonglong(entries.size() - written), QString())
                    + QStringLiteral(" satır için aynı işlem zaten açık olarak kayıtlı; bu satırlar yeniden yazılmadı."),
                1);
    }
    accept();
    return true;
}

void TfrmSiparisBakiyeIslem::message(const QString &text, int kind)
{
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}

bool TfrmSiparisBakiyeIslem::question(const QString &text)
{
    return m_hooks.question ? m_hooks.question(text) : SoruSor(text);
}
