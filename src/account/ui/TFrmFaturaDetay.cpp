/*
 * Shows one invoice or delivery note in a dialog with two pages. The first page holds header
 * fields and lines, the second the totals, and a bottom bar holds three totals and the buttons.
 * The caller sets FaturaNo, CariKodu, fTarih and FTIRSIP before showing the dialog. The first show
 * loads the header, then the lines, then the extra texts, and fills the boxes. Every read-only box
 * is kept in m_boxes by its upper-cased field name, so one spec table both builds a box and fills
 * it. Printing and the e-document link use the loaded header.
 */
#include "account/ui/TFrmFaturaDetay.h"

#include "account/AccountProcedures.h"
#include "account/AccountReports.h"
#include "account/EBelgeLink.h"
#include "account/InvoiceDetail.h"
#include "common/Format.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kAmount = QStringLiteral(",0.00;-,0.00");
const QString kRate = QStringLiteral(",0.00");

// Codes 1 to 5 have captions; any other TIPI shows an empty box.
QString kindText(int tipi)
{
    switch (tipi) {
    case 1: return QStringLiteral("Kapalı");
    case 2: return QStringLiteral("Açık");
    case 3: return QStringLiteral("Muhtelif");
    case 4: return QStringLiteral("İade");
    case 5: return QStringLiteral("Zayi İade");
    default: return {};
    }
}

// One box: its label, the column it shows, and the display format of that column.
struct BoxSpec
{
    const char *caption;
    const char *field;
    const char *format; // empty: as text
};

// The first page's header fields and the totals page, in their order.
const BoxSpec kHeaderBoxes[] = {
    {"Numara", "FATIRS_NO", ""},      {"Tarih", "TARIH", "dd/mm/yyyy"}, {"Cari Kod", "CARI_KODU", ""},
    {"KDV Dahil", "KDV_DAHILMI", ""}, {"Özel Kod1", "KOD1", ""},        {"Özel Kod2", "KOD2", ""},
    {"Açıklama", "ACIKLAMA", ""},     {"K Tarihi", "KAYITTARIHI", ""},  {"Koşul Kodu", "KOSULKODU", ""},
};
// The order here is the order of the totals page's rows, with Ara Toplam added just before Toplam
// KDV.
const BoxSpec kTotalBoxes[] = {
    {"Brüt Toplam", "BRUTTUTAR", ",0.00;-,0.00"}, {"İsk. %", "SAT_ISKT", ",0.00;-,0.00"},
    {"Genel İsk 1", "GEN_ISK1T", ",0.00;-,0.00"}, {"Genel İsk 2", "GEN_ISK2T", ",0.00;-,0.00"},
    {"Genel İsk 3", "GEN_ISK3T", ",0.00;-,0.00"}, {"Genel İsk 1 %", "GEN_ISK1O", ",0.00"},
    {"Genel İsk 2 %", "GEN_ISK2O", ",0.00"},      {"Genel İsk 3 %", "GEN_ISK3O", ",0.00"},
    {"Alt Maliyet 1", "FAT_ALTM1", ",0.00;-,0.00"}, {"Alt Maliyet 2", "FAT_ALTM2", ",0.00;-,0.00"},
    {"Vade Gün", "ODEMEGUNU", ""},                {"Vade Tarih", "ODEMETARIHI", "dd/mm/yyyy"},
    {"Toplam KDV", "KDV", ",0.00;-,0.00"},        {"Genel Toplam", "GENELTOPLAM", ",0.00;-,0.00"},
};
// These fields come from the extras query, not from the header.
const BoxSpec kExtraBoxes[] = {
    {"Koli Adedi", "ACIK1", ""}, {"Kargo", "ACIK2", ""}, {"Bakiye Takip", "ACIK3", ""}, {"İstenen Sevk", "ACIK4", ""},
};

} // namespace

TFrmFaturaDetay::TFrmFaturaDetay(Database &db, Hooks hooks, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TFrmFaturaDetay"));
    setWindowTitle(QStringLiteral("Fatura Detay"));
    // The dialog is not deleted on close, so it can live on the caller's stack, as openInvoice
    // uses it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 640);

    pgcDetay = new QTabWidget(this);
    pgcDetay->setObjectName(QStringLiteral("pgcDetay"));

    // First page: header fields, extra texts and the lines.
    auto *first = new QWidget(pgcDetay);
    auto *headerGrid = new QGridLayout;
    int i = 0;
    // Boxes go four to a row, each as a label column and a box column. Example: i = 5 gives row 1,
    // label in column 2, box in column 3.
    const auto place = [&](const QString &caption, QLineEdit *box) {
        headerGrid->addWidget(new QLabel(caption, first), i / 4, (i % 4) * 2);
        headerGrid->addWidget(box, i / 4, (i % 4) * 2 + 1);
        ++i;
    };
    for (const BoxSpec &b : kHeaderBoxes) {
        place(QString::fromUtf8(b.caption), addBox(QLatin1String(b.field), QString()));
        // Cari İsim follows Cari Kod in the grid. It is not in m_boxes, and only setCustomerName
        // fills it.
        if (QLatin1String(b.field) == QLatin1String("CARI_KODU")) {
            cxDBTextEdit4 = new QLineEdit(first);
            cxDBTextEdit4->setObjectName(QStringLiteral("cxDBTextEdit4"));
            cxDBTextEdit4->setReadOnly(true);
            place(QStringLiteral("Cari İsim"), cxDBTextEdit4);
        }
    }
    // Tipi has no spec because fillBoxes writes it through kindText rather than as the raw column.
    place(QStringLiteral("Tipi"), addBox(QStringLiteral("TIPI"), QString()));
    for (const BoxSpec &b : kExtraBoxes)
        place(QString::fromUtf8(b.caption), addBox(QLatin1String(b.field), QString()));
    // At this point m_boxes holds only the first page's boxes, so all of them move onto that page.
    for (QLineEdit *box : std::as_const(m_boxes))
        box->setParent(first);

    grdFaturaDetay = new DataGrid(first);
    grdFaturaDetay->setObjectName(QStringLiteral("grdFaturaDetay"));
    grdFaturaDetay->setColumns({
        {.name = "grdFaturaDetayStokKodu", .field = "STOK_KODU", .caption = "Stok Kodu", .width = 110},
        {.name = "grdFaturaDetayStokAdi", .field = "STOK_ADI", .caption = "Stok Adı", .width = 220},
        {.name = "grdFaturaDetayUreticiKodu", .field = "URETICI_KODU", .caption = "Üretici Kodu", .width = 110},
        {.name = "grdFaturaDetayMiktar", .field = "STHAR_GCMIK", .caption = "Miktar", .width = 60, .format = ",0.##"},
        {.name = "grdFaturaDetayBrutFiyat", .field = "STHAR_BF", .caption = "Brüt Fiyat", .width = 80, .format = kAmount},
        {.name = "grdFaturaDetayNetFiyat", .field = "STHAR_NF", .caption = "Net Fiyat", .width = 80, .format = kAmount},
        {.name = "grdFaturaDetayIsk1", .field = "ISK1", .caption = "1.İsk.", .width = 50, .format = kRate},
        {.name = "grdFaturaDetayIsk2", .field = "STHAR_SATISK2", .caption = "2.İsk.", .width = 50, .format = kRate},
        {.name = "grdFaturaDetayIsk3", .field = "STRA_SATISK3", .caption = "3.İsk.", .width = 50, .format = kRate},
        {.name = "grdFaturaDetayIsk4", .field = "STRA_SATISK4", .caption = "İsk 4", .width = 50, .format = kRate},
        {.name = "grdFaturaDetayIsk5", .field = "STRA_SATISK5", .caption = "İsk 5", .width = 50, .format = kRate},
        {.name = "grdFaturaDetayIsk6", .field = "STRA_SATISK6", .caption = "İsk 6", .width = 50, .format = kRate},
        {.name = "grdFaturaDetayNetTutar", .field = "NETTUTAR", .caption = "Net Tutar", .width = 90, .format = kAmount},
    });
    auto *copy = new QAction(QStringLiteral("Kopyala"), grdFaturaDetay);
    copy->setObjectName(QStringLiteral("actKopyala"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The shortcut acts only while focus is in the grid or its children, leaving Ctrl+C in the
    // header boxes to the line edits.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grdFaturaDetay->addAction(copy);
    // Kopyala is placed before the export action in the grid's context menu.
    grdFaturaDetay->contextMenu()->insertAction(grdFaturaDetay->exportAction(), copy);
    connect(copy, &QAction::triggered, this, &TFrmFaturaDetay::copyCell);

    auto *firstLayout = new QVBoxLayout(first);
    firstLayout->addLayout(headerGrid);
    firstLayout->addWidget(grdFaturaDetay, 1);
    pgcDetay->addTab(first, QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));

    // Second page: the totals.
    auto *second = new QWidget(pgcDetay);
    auto *totals = new QFormLayout(second);
    for (const BoxSpec &b : kTotalBoxes) {
        // The subtotal row is inserted before KDV, between Vade Tarih and Toplam KDV.
        if (QLatin1String(b.field) == QLatin1String("KDV"))
            totals->addRow(QStringLiteral("Ara Toplam"), addBox(QStringLiteral("ARATOPLAM"), QStringLiteral("edtAraToplam")));
        totals->addRow(QString::fromUtf8(b.caption), addBox(QLatin1String(b.field), QString()));
    }
    // Boxes that already have a parent are the first page's; only the totals boxes just made are
    // moved here.
    for (QLineEdit *box : std::as_const(m_boxes)) {
        if (!box->parent())
            box->setParent(second);
    }
    pgcDetay->addTab(second, QStringLiteral("Toplam Bilgileri"));

    // Bottom bar.
    auto *bottom = new QHBoxLayout;
    const auto bottomBox = [&](const QString &caption, const QString &objectName) {
        auto *box = new QLineEdit(this);
        box->setObjectName(objectName);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        bottom->addWidget(new QLabel(caption, this));
        bottom->addWidget(box);
        return box;
    };
    // The "#" keys keep the bottom boxes apart from the totals boxes of the same fields, such as
    // BRUTTUTAR and GENELTOPLAM, so fillBoxes can fill each one.
    m_boxes.insert(QStringLiteral("#FATKALEM_ADEDI"), bottomBox(QStringLiteral("Top.Mik."), QStringLiteral("edtTopMik")));
    m_boxes.insert(QStringLiteral("#BRUTTUTAR"), bottomBox(QStringLiteral("Toplam Tutar"), QStringLiteral("edtToplamTutar")));
    m_boxes.insert(QStringLiteral("#GENELTOPLAM"), bottomBox(QStringLiteral("Genel Toplam"), QStringLiteral("edtGenelToplam")));
    bottom->addStretch();
    btnKargo = new QPushButton(QStringLiteral("Kargom Nerede"), this);
    btnKargo->setObjectName(QStringLiteral("btnKargo"));
    btnKargo->setVisible(false);
    btnEBelge = new QPushButton(QStringLiteral("E-Belge Getir"), this);
    btnEBelge->setObjectName(QStringLiteral("btnEBelge"));
    // The e-document button is hidden until FormShow finds an EBELGEMI above 0.
    btnEBelge->setVisible(false);
    btnBasim = new QPushButton(QStringLiteral("Basım Yap"), this);
    btnBasim->setObjectName(QStringLiteral("btnBasim"));
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    for (QPushButton *b : {btnKargo, btnEBelge, btnBasim, btnTamam})
        bottom->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcDetay, 1);
    layout->addLayout(bottom);

    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnBasim, &QPushButton::clicked, this, &TFrmFaturaDetay::print);
    connect(btnEBelge, &QPushButton::clicked, this, &TFrmFaturaDetay::fetchEDocument);
}

// Boxes start without a parent; the constructor places them. Without an objectName, the name is
// "edt" followed by the field, for example "edtKDV". The key is the upper-cased field.
QLineEdit *TFrmFaturaDetay::addBox(const QString &field, const QString &objectName)
{
    auto *box = new QLineEdit;
    box->setObjectName(objectName.isEmpty() ? QStringLiteral("edt") + field : objectName);
    box->setReadOnly(true);
    m_boxes.insert(field.toUpper(), box);
    return box;
}

void TFrmFaturaDetay::setCustomerName(const QString &name)
{
    cxDBTextEdit4->setText(name);
}

void TFrmFaturaDetay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on the first show only, so hiding and showing the dialog again does not reload
    // it.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmFaturaDetay::FormShow()
{
    m_shown = true;
    // The header query uses the fields the caller set. An empty header stops the load, leaving
    // every box and the lines empty and print and fetchEDocument inert.
    m_header = InvoiceDetail::header(m_db, FaturaNo, CariKodu, fTarih.date(), FTIRSIP);
    if (m_header.isEmpty())
        return;
    // The lines and extras use the header's FTIRSIP and branch code rather than the caller's, so a
    // request with an empty FTIRSIP still loads the found document's lines.
    const QString ftirsip = m_header.value(0, QStringLiteral("FTIRSIP")).toString();
    const int subeKodu = m_header.value(0, QStringLiteral("SUBE_KODU")).toInt();
    grdFaturaDetay->setRowSet(InvoiceDetail::lines(m_db, {FaturaNo, ftirsip, CariKodu, subeKodu}));
    btnEBelge->setVisible(m_header.value(0, QStringLiteral("EBELGEMI")).toInt() > 0);
    m_extras = InvoiceDetail::extras(m_db, subeKodu, ftirsip, FaturaNo, CariKodu);
    fillBoxes();
    grdFaturaDetay->setFocus();
}

void TFrmFaturaDetay::fillBoxes()
{
    // Each box shows row 0 of its rows. A box with no key, empty rows or a missing column is left
    // as it was.
    const auto show = [this](const RowSet &rows, const QString &field, const QString &key, const QString &format) {
        QLineEdit *box = m_boxes.value(key);
        if (!box || rows.isEmpty() || !rows.hasColumn(field))
            return;
        box->setText(Format::value(rows.value(0, field), format));
    };
    for (const BoxSpec &b : kHeaderBoxes)
        show(m_header, QLatin1String(b.field), QLatin1String(b.field), QString::fromLatin1(b.format));
    for (const BoxSpec &b : kTotalBoxes)
        show(m_header, QLatin1String(b.field), QLatin1String(b.field), QString::fromLatin1(b.format));
    for (const BoxSpec &b : kExtraBoxes)
        show(m_extras, QLatin1String(b.field), QLatin1String(b.field), QString());
    show(m_header, QStringLiteral("ARATOPLAM"), QStringLiteral("ARATOPLAM"), kAmount);
    show(m_header, QStringLiteral("FATKALEM_ADEDI"), QStringLiteral("#FATKALEM_ADEDI"), QStringLiteral(",0.##"));
    show(m_header, QStringLiteral("BRUTTUTAR"), QStringLiteral("#BRUTTUTAR"), kAmount);
    show(m_header, QStringLiteral("GENELTOPLAM"), QStringLiteral("#GENELTOPLAM"), kAmount);
    // TIPI is written after the loops, as text from kindText.
    if (QLineEdit *kind = m_boxes.value(QStringLiteral("TIPI")))
        kind->setText(kindText(m_header.value(0, QStringLiteral("TIPI")).toInt()));
}

void TFrmFaturaDetay::print()
{
    // Printing needs a loaded header and the printReport hook; without either, the button does
    // nothing.
    if (m_header.isEmpty() || !m_hooks.printReport)
        return;
    // The report gets the header, the lines as the grid holds them, the customer name as
    // displayed, and the distributor's title.
    m_hooks.printReport(AccountReports::faturaReport(m_header, grdFaturaDetay->rowSet(), cxDBTextEdit4->text(),
                                                     m_hooks.firmaUnvan));
}

void TFrmFaturaDetay::fetchEDocument()
{
    // Only documents whose FTIRSIP is "1" fetch an e-document; others return silently, as does an
    // unfound one.
    if (m_header.isEmpty() || m_header.value(0, QStringLiteral("FTIRSIP")).toString() != QLatin1String("1"))
        return;
    const EBelgeBilgi info = Procedures::ap_eBelgeBilgi(m_db, FaturaNo, CariKodu);
    if (!info.found)
        return;
    // A portal setting the link cannot be built from is reported with message kind 1, through the
    // hook when set.
    const QString problem = eBelgePortalProblem(m_hooks.eBelgePortal);
    if (!problem.isEmpty()) {
        if (m_hooks.message)
            m_hooks.message(problem, 1);
        else
            MesajGoster(problem, 1);
        return;
    }
    const QUrl url = eBelgeUrl(m_hooks.eBelgePortal, m_hooks.musteriId, info.uuid, info.tip);
    if (m_hooks.openUrl)
        m_hooks.openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void TFrmFaturaDetay::copyCell()
{
    // Copies the current cell's displayed text, formatting included; no current cell copies
    // nothing.
    const QModelIndex index = grdFaturaDetay->currentIndex();
    if (!index.isValid())
        return;
    QApplication::clipboard()->setText(index.data(Qt::DisplayRole).toString());
}
