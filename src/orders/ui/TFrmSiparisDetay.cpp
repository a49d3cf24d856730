/*
 * Shows one order request in a modal dialog: its header, the customer's finance, the totals, the
 * lines, the transfer fields and a reply box. load reads the header and lines for m_siparisNo and
 * fills every panel, and reloadOrder refreshes only the lines, totals and finance after a line is
 * deleted or edited. m_header is the shared state: when it is empty no order is loaded, and the
 * header-based actions check it before they act. Transfer saves the header edits, runs its checks,
 * passes a TransferRequest to the transfer hook and then acts on the status that comes back.
 * Approve and reject change the order through OrderDetail and then close the dialog; line edits go
 * through TFrmStokGuncelleme.
 */
#include "orders/ui/TFrmSiparisDetay.h"

#include "common/Format.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "config/ServerSettings.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "orders/OrderDetail.h"
#include "orders/ui/TFrmStokGuncelleme.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

const QString TFrmSiparisDetay::Caption = QStringLiteral("Sipariş Detay");
// load and reloadOrder put this text in front of the DbError message.
const QString TFrmSiparisDetay::OpenFailed = QStringLiteral("Sipariş Açılamadı : ");
const QString TFrmSiparisDetay::ApprovalFirst = QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....");
const QString TFrmSiparisDetay::NoLines = QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı");
const QString TFrmSiparisDetay::NoHeader = QStringLiteral("Sipariş Üst Bilgileri Bulunamadı");
const QString TFrmSiparisDetay::TransferQuestion = QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz");
const QString TFrmSiparisDetay::AlreadyTransferred = QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..");
const QString TFrmSiparisDetay::InProgress = QStringLiteral("Sipariş başka bir kullanıcı tarafından işleniyor.");
const QString TFrmSiparisDetay::Transferred = QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...");
// `%1` is filled with either the database message or the transfer result's message.
const QString TFrmSiparisDetay::TransferFailed = QStringLiteral("Netsis Uyari Mesajı: %1");
const QString TFrmSiparisDetay::MergeQuestion = QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?");
const QString TFrmSiparisDetay::ApproveQuestion =
    QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...");
const QString TFrmSiparisDetay::RejectQuestion = QStringLiteral("Sipariş Silinecek Eminmisiniz");
const QString TFrmSiparisDetay::NotWaiting = QStringLiteral("Sipariş artık onay beklemiyor, silinemez..");
const QString TFrmSiparisDetay::DeleteLineQuestion = QStringLiteral("Satır silinecek eminmisiniz...");

namespace {

const QString kAmount = QStringLiteral(",0.00;-,0.00");
const QString kPrice3 = QStringLiteral(",0.000;-,0.000");
const QString kNumber = QStringLiteral(",0.##;-,0.##");
const QString kRate = QStringLiteral("0.##;-0.##");
// This is the background of lines whose isk4 is above zero (see the row style rule in the
// constructor).
const QColor kDiscountedLine(255, 138, 138);
// It limits memNot and memCevap, and the note cached after a header save.
constexpr int NoteLength = 280;
// It is the maximum length of the number field, and transferOrder accepts only an empty number or
// one of exactly this length: 15 characters pass, while 12 only move the focus back to the field.
constexpr int NetsisNumberLength = 15;

// Object names are "grdKalemler" plus the field. inckeyno is hidden but stays in the rows, because
// deleteLine and changeLine read it as the line key.
GridColumn column(const char *field, const char *caption, int width, const QString &format = {}, bool visible = true)
{
    return GridColumn{.name = QStringLiteral("grdKalemler") + QLatin1String(field), .field = QLatin1String(field),
                      .caption = QString::fromUtf8(caption), .width = width, .format = format, .visible = visible};
}

// It creates a read-only, named line edit for values the dialog only displays.
QLineEdit *shown(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

QLineEdit *amount(QWidget *parent, const char *name)
{
    QLineEdit *edit = shown(parent, name);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// A multi-line box that takes at most `length` characters.
QPlainTextEdit *memo(QWidget *parent, const char *name, int length)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumHeight(70);
    // Longer text is cut back on every change: pasting 300 characters into memNot keeps the first
    // 280 and puts the cursor at the end. The setPlainText call fires textChanged again, but the
    // text then fits, so the cut happens only once.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, length] {
        const QString text = edit->toPlainText();
        if (text.size() > length) {
            edit->setPlainText(text.left(length));
            edit->moveCursor(QTextCursor::End);
        }
    });
    return edit;
}

// It reads one column of one row as Money through Money::orZero, for the row style rule and for
// changeLine.
Money money(const RowSet &rows, int row, const char *column)
{
    return Money::orZero(rows.value(row, QLatin1String(column)));
}

} // namespace

// Each ServerSettings field is copied to its option, and the dialog reads these options rather
// than the settings.
TFrmSiparisDetay::Options TFrmSiparisDetay::Options::from(const ServerSettings &s)
{
    Options o;
    o.printCheck = s.IsPrintCheck;
    o.seriNo = s.SeriNo;
    o.muhasebeOnay = s.MuhasebeOnay;
    o.plasiyerChange = s.IsPlasiyerChange;
    o.siparisDegisim = s.SiparisDegisim;
    o.iskontoKilitli = s.SiparisIskontoDegistiremesin;
    o.yaslandirma = s.Yaslandirma;
    o.seriOtomatik = s.SeriOtomatik;
    o.irsaliye = s.IsIrsaliye;
    return o;
}

TFrmSiparisDetay::TFrmSiparisDetay(Database &db, const Options &options, const QString &kullaniciKodu, Hooks hooks,
                                   QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_options(options)
    , m_kullaniciKodu(kullaniciKodu)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TFrmSiparisDetay"));
    setWindowTitle(Caption);
    setModal(true);
    resize(1100, 720);
    // The main window's background colour is copied only when the dialog has a parent; a dialog
    // without a parent keeps its default palette.
    if (parent) {
        // The main window's background.
        QPalette p = palette();
        p.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(p);
        setAutoFillBackground(true);
    }

    // "Sipariş Bilgileri"
    grpSiparisBilgileri = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    grpSiparisBilgileri->setObjectName(QStringLiteral("grpSiparisBilgileri"));
    edtSiparisNo = shown(grpSiparisBilgileri, "edtSiparisNo");
    edtCariKodu = shown(grpSiparisBilgileri, "edtCariKodu");
    edtCariIsim = shown(grpSiparisBilgileri, "edtCariIsim");
    edtTarih = shown(grpSiparisBilgileri, "edtTarih");
    chkPlasiyer = new QCheckBox(QStringLiteral("Plasiyer"), grpSiparisBilgileri);
    chkPlasiyer->setObjectName(QStringLiteral("chkPlasiyer"));
    // The checkbox only displays the header's plasiyermi value and cannot be changed.
    chkPlasiyer->setEnabled(false);
    edtPlasiyerKodu = shown(grpSiparisBilgileri, "edtPlasiyerKodu");
    memNot = memo(grpSiparisBilgileri, "memNot", NoteLength);
    cmbSevkTipi = new QComboBox(grpSiparisBilgileri);
    cmbSevkTipi->setObjectName(QStringLiteral("cmbSevkTipi"));
    cmbSevkTipi->addItem(QStringLiteral("NORMAL SEVKİYAT"), QStringLiteral("N"));
    cmbSevkTipi->addItem(QStringLiteral("ACİL SEVKİYAT"), QStringLiteral("A"));
    edtSevk = new QLineEdit(grpSiparisBilgileri);
    edtSevk->setObjectName(QStringLiteral("edtSevk"));
    edtSevk->setMaxLength(100);
    spnSube = new QSpinBox(grpSiparisBilgileri);
    spnSube->setObjectName(QStringLiteral("spnSube"));
    // QSpinBox clamps setValue to this range, so a code from showHeader outside 0–9999 shows as
    // the nearest limit.
    spnSube->setRange(0, 9999);
    spnDepo = new QSpinBox(grpSiparisBilgileri);
    spnDepo->setObjectName(QStringLiteral("spnDepo"));
    spnDepo->setRange(0, 9999);
    {
        auto *form = new QGridLayout(grpSiparisBilgileri);
        int row = 0;
        // Each row puts its caption in column 0 and `a` in column 1. Without `b`, `a` spans
        // columns 1–2, as for "Not"; with `b`, `b` goes in column 2.
        const auto add = [&](const QString &caption, QWidget *a, QWidget *b = nullptr) {
            form->addWidget(new QLabel(caption, grpSiparisBilgileri), row, 0);
            form->addWidget(a, row, 1, 1, b ? 1 : 2);
            if (b)
                form->addWidget(b, row, 2);
            ++row;
        };
        add(QStringLiteral("Sipariş No"), edtSiparisNo, edtTarih);
        add(QStringLiteral("Cari"), edtCariKodu, edtCariIsim);
        add(QStringLiteral("Plasiyer Kodu"), edtPlasiyerKodu, chkPlasiyer);
        add(QStringLiteral("Not"), memNot);
        add(QStringLiteral("Sevkiyat Tipi"), cmbSevkTipi);
        add(QStringLiteral("Sevk"), edtSevk);
        add(QStringLiteral("Şube / Depo"), spnSube, spnDepo);
    }

    // "Finans"
    grpFinans = new QGroupBox(QStringLiteral("Finans"), this);
    grpFinans->setObjectName(QStringLiteral("grpFinans"));
    edtBorc = amount(grpFinans, "edtBorc");
    edtAlacak = amount(grpFinans, "edtAlacak");
    edtBakiye = amount(grpFinans, "edtBakiye");
    edtPuan = shown(grpFinans, "edtPuan");
    edtPuan->setAlignment(Qt::AlignCenter);
    btnYaslandirma = new QToolButton(grpFinans);
    btnYaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    btnYaslandirma->setText(QStringLiteral("..."));
    btnYaslandirma->setToolTip(QStringLiteral("Borç Yaşlandırma Listesi"));
    // The aging list opens only for a loaded order, because cariKodu is empty when there is no
    // header.
    connect(btnYaslandirma, &QToolButton::clicked, this, [this] {
        if (m_hooks.openAging && !cariKodu().isEmpty())
            m_hooks.openAging(cariKodu());
    });
    {
        auto *form = new QFormLayout(grpFinans);
        form->addRow(QStringLiteral("Borç"), edtBorc);
        form->addRow(QStringLiteral("Alacak"), edtAlacak);
        auto *balance = new QHBoxLayout;
        balance->addWidget(edtBakiye);
        balance->addWidget(btnYaslandirma);
        form->addRow(QStringLiteral("Bakiye"), balance);
        form->addRow(QStringLiteral("PUAN"), edtPuan);
    }

    // "Alt Toplamlar"
    grpAltToplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    grpAltToplamlar->setObjectName(QStringLiteral("grpAltToplamlar"));
    edtBrutToplam = amount(grpAltToplamlar, "edtBrutToplam");
    edtIskonto = amount(grpAltToplamlar, "edtIskonto");
    edtAraToplam = amount(grpAltToplamlar, "edtAraToplam");
    edtKdv = amount(grpAltToplamlar, "edtKdv");
    edtGenelToplam = amount(grpAltToplamlar, "edtGenelToplam");
    {
        auto *form = new QFormLayout(grpAltToplamlar);
        form->addRow(QStringLiteral("Brüt Toplam"), edtBrutToplam);
        form->addRow(QStringLiteral("İskonto"), edtIskonto);
        form->addRow(QStringLiteral("Ara Toplam"), edtAraToplam);
        form->addRow(QStringLiteral("KDV"), edtKdv);
        form->addRow(QStringLiteral("Genel Toplam"), edtGenelToplam);
    }

    // The lines.
    grdKalemler = new DataGrid(this);
    grdKalemler->setObjectName(QStringLiteral("grdKalemler"));
    grdKalemler->setColumns({
        column("inckeyno", "Kayıt No", 60, {}, false),
        column("SIRA", "Sira", 40),
        column("stok_kodu", "Stok Kodu", 110),
        column("stok_adi", "Ürün Adı", 220),
        column("sp_not", "Not", 120),
        column("marka", "Marka", 90),
        column("URETICI_KODU", "Üretici Kodu", 100),
        column("RAF_KODU", "Raf Kodu", 70),
        column("brutfiyat", "Brüt Fiyatı", 80, kAmount),
        column("miktar", "Miktar", 60, kNumber),
        column("genel_isk1", "Genel 1 %", 60, kRate),
        column("genel_isk2", "Genel 2 %", 60, kRate),
        column("genel_isk3", "Genel 3 %", 60, kRate),
        column("isk1", "İsk1 %", 50, kRate),
        column("isk2", "İsk2 %", 50, kRate),
        column("isk3", "İsk3 %", 50, kRate),
        column("isk4", "İsk4 %", 50, kRate),
        column("isk5", "İsk5 %", 50, kRate),
        column("isk6", "İsk6 %", 50, kRate),
        column("netfiyat", "Net Fiyat", 80, kPrice3),
        column("nettoplam", "Net Toplam", 90, kAmount),
        column("stok_bakiye", "Stok Bakiye", 70, kNumber),
        column("br1_payda", "Koli Adedi", 60, kNumber),
        column("KDV_ORANI", "KDV %", 50, kRate),
        column("DEPO_KODU", "Depo", 50),
    });
    // A line whose isk4 is above zero gets the red background; any other line keeps the default
    // look.
    grdKalemler->setRowStyleRule([](const RowSet &rows, int row) {
        CellStyle look;
        if (money(rows, row, "isk4") > Money())
            look.background = kDiscountedLine;
        return look;
    });
    connect(grdKalemler, &DataGrid::rowDoubleClicked, this, [this](int row, int) { changeLine(row); });
    actSatirSil = new QAction(QStringLiteral("Satir Sil"), this);
    actSatirSil->setObjectName(QStringLiteral("actSatirSil"));
    // Inserting before the export action puts "Satir Sil" above it in the grid's context menu.
    grdKalemler->contextMenu()->insertAction(grdKalemler->exportAction(), actSatirSil);
    connect(actSatirSil, &QAction::triggered, this, &TFrmSiparisDetay::deleteLine);

    // "Netsis Bilgi Ekranı"
    grpNetsis = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
    grpNetsis->setObjectName(QStringLiteral("grpNetsis"));
    edtNetsisNo = new QLineEdit(grpNetsis);
    edtNetsisNo->setObjectName(QStringLiteral("edtNetsisNo"));
    edtNetsisNo->setMaxLength(NetsisNumberLength);
    dteTarih = new QDateEdit(grpNetsis);
    dteTarih->setObjectName(QStringLiteral("dteTarih"));
    dteTarih->setCalendarPopup(true);
    dteTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edtSeri = new QLineEdit(grpNetsis);
    edtSeri->setObjectName(QStringLiteral("edtSeri"));
    // The series takes one character; load fills it with the first character of seriNo.
    edtSeri->setMaxLength(1);
    edtSeri->setMaximumWidth(40);
    chkBasim = new QCheckBox(QStringLiteral("Basım"), grpNetsis);
    chkBasim->setObjectName(QStringLiteral("chkBasim"));
    pnlPlasiyer = new QWidget(grpNetsis);
    pnlPlasiyer->setObjectName(QStringLiteral("pnlPlasiyer"));
    cmbPlasiyer = new QComboBox(pnlPlasiyer);
    cmbPlasiyer->setObjectName(QStringLiteral("cmbPlasiyer"));
    cmbPlasiyer->setMinimumWidth(180);
    {
        auto *choice = new QHBoxLayout(pnlPlasiyer);
        choice->setContentsMargins(0, 0, 0, 0);
        choice->addWidget(new QLabel(QStringLiteral("Plasiyer Kodu"), pnlPlasiyer));
        choice->addWidget(cmbPlasiyer, 1);
        // The salesman panel stays hidden until load finds lines with plasiyerChange set.
        pnlPlasiyer->setVisible(false);
        auto *form = new QFormLayout(grpNetsis);
        form->addRow(QStringLiteral("Sipariş No"), edtNetsisNo);
        form->addRow(QStringLiteral("Tarih"), dteTarih);
        auto *series = new QHBoxLayout;
        series->addWidget(edtSeri);
        series->addWidget(chkBasim);
        series->addStretch();
        form->addRow(QStringLiteral("Seri"), series);
        form->addRow(pnlPlasiyer);
    }

    // "Cevap"
    grpCevap = new QGroupBox(QStringLiteral("Cevap"), this);
    grpCevap->setObjectName(QStringLiteral("grpCevap"));
    memCevap = memo(grpCevap, "memCevap", NoteLength);
    // memo limits the height to 70, and this lifts that limit so the reply box fills its group.
    memCevap->setMaximumHeight(QWIDGETSIZE_MAX);
    (new QVBoxLayout(grpCevap))->addWidget(memCevap);

    btnNetsiseAktar = new QPushButton(QStringLiteral("Netsis'e Aktar"), this);
    btnNetsiseAktar->setObjectName(QStringLiteral("btnNetsiseAktar"));
    connect(btnNetsiseAktar, &QPushButton::clicked, this, &TFrmSiparisDetay::transferOrder);
    btnSiparisSil = new QPushButton(QStringLiteral("Siparişi Sil"), this);
    btnSiparisSil->setObjectName(QStringLiteral("btnSiparisSil"));
    connect(btnSiparisSil, &QPushButton::clicked, this, &TFrmSiparisDetay::rejectOrder);
    btnMuhasebeOnay = new QPushButton(QStringLiteral("Muhasebe Onay"), this);
    btnMuhasebeOnay->setObjectName(QStringLiteral("btnMuhasebeOnay"));
    // load shows this button only when the order has lines and muhasebeOnay is set.
    btnMuhasebeOnay->setVisible(false);
    connect(btnMuhasebeOnay, &QPushButton::clicked, this, &TFrmSiparisDetay::approveOrder);

    auto *top = new QHBoxLayout;
    top->addWidget(grpSiparisBilgileri, 2);
    top->addWidget(grpFinans, 1);
    top->addWidget(grpAltToplamlar, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnNetsiseAktar);
    buttons->addWidget(btnMuhasebeOnay);
    buttons->addWidget(btnSiparisSil);
    buttons->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(grpNetsis, 1);
    bottom->addWidget(grpCevap, 2);
    bottom->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdKalemler, 1);
    layout->addLayout(bottom);
}

QString TFrmSiparisDetay::cariKodu() const
{
    return m_header ? m_header->cariKodu : QString();
}

bool TFrmSiparisDetay::load()
{
    // These fields are reset from the options on every load, before the order is read.
    dteTarih->setDate(QDate::currentDate());
    chkBasim->setChecked(m_options.printCheck);
    edtSeri->setText(m_options.seriNo.left(1));
    memCevap->clear();
    btnMuhasebeOnay->setVisible(false);
    pnlPlasiyer->setVisible(false);
    try {
        m_header = OrderRequests::readHeader(m_db, m_siparisNo);
        // Lines are read only when a header was found, so a missing order gives an empty grid.
        m_lines = m_header ? Procedures::ap_SiparisDetayKalem(m_db, m_siparisNo) : RowSet();
        showHeader();
        grdKalemler->setRowSet(m_lines);
        // Finance and the salesman list need lines; both run inside the try, so their DbErrors
        // reach the handler below too.
        if (!m_lines.isEmpty())
            showFinance();
        if (!m_lines.isEmpty() && m_options.plasiyerChange)
            fillSalesmen();
    } catch (const DbError &e) {
        m_header.reset();
        m_lines = RowSet();
        showHeader();
        grdKalemler->setRowSet(m_lines);
        MesajGoster(OpenFailed + e.message(), 2);
        return false;
    }
    // The buttons are shown only after a successful read that found lines.
    if (!m_lines.isEmpty()) {
        btnMuhasebeOnay->setVisible(m_options.muhasebeOnay);
        pnlPlasiyer->setVisible(m_options.plasiyerChange);
    }
    // This returns true when the header exists, even if the order has no lines.
    return m_header.has_value();
}

void TFrmSiparisDetay::showHeader()
{
    // Without a header the default header fills the text fields, but the number and date are
    // blanked explicitly.
    const OrderRequestHeader h = m_header.value_or(OrderRequestHeader());
    edtSiparisNo->setText(m_header ? QString::number(h.siparisNo) : QString());
    edtCariKodu->setText(h.cariKodu);
    edtCariIsim->setText(h.cariIsim);
    edtTarih->setText(m_header ? Format::date(h.tarih, QStringLiteral("dd/mm/yyyy hh:nn")) : QString());
    chkPlasiyer->setChecked(h.plasiyermi);
    edtPlasiyerKodu->setText(h.plasiyerKodu);
    memNot->setPlainText(h.siparisNot);
    // A type the list does not know stays as it was.
    int type = cmbSevkTipi->findData(h.sevkTipi);
    // A non-empty type that is not in the list is added with itself as its data, so "K" becomes a
    // new item "K" and is selected. An empty type matches no item and leaves index -1.
    if (type < 0 && !h.sevkTipi.isEmpty()) {
        cmbSevkTipi->addItem(h.sevkTipi, h.sevkTipi);
        type = cmbSevkTipi->count() - 1;
    }
    // An index of -1 leaves the combo box with nothing selected.
    cmbSevkTipi->setCurrentIndex(type);
    edtSevk->setText(h.sevkFirma);
    spnSube->setValue(h.subeKodu);
    spnDepo->setValue(h.depoKodu);
    showTotals();
}

void TFrmSiparisDetay::showTotals()
{
    const bool known = m_header.has_value();
    const auto show = [known](QLineEdit *edit, Money value) {
        edit->setText(known ? Format::number(value, kAmount) : QString());
    };
    const OrderRequestHeader h = m_header.value_or(OrderRequestHeader());
    show(edtBrutToplam, h.brutToplam);
    show(edtIskonto, h.iskonto);
    show(edtAraToplam, h.araToplam);
    show(edtKdv, h.kdv);
    show(edtGenelToplam, h.genelToplam);
}

void TFrmSiparisDetay::showFinance()
{
    // Balance is read by kayitCariKodu and grade by the order number. This dereferences m_header,
    // so callers run it only when a header exists.
    const OrderDetail::Balance b = OrderDetail::balance(m_db, m_header->kayitCariKodu);
    edtBorc->setText(Format::number(b.borc, kAmount));
    edtAlacak->setText(Format::number(b.alacak, kAmount));
    edtBakiye->setText(Format::number(b.bakiye, kAmount));
    edtPuan->setText(OrderDetail::grade(m_db, m_siparisNo));
}

void TFrmSiparisDetay::fillSalesmen()
{
    const RowSet salesmen = Procedures::ap_GetPlasiyer(m_db);
    cmbPlasiyer->clear();
    // The leading empty item has empty data and is selected below, so no salesman is sent unless
    // the user picks one.
    cmbPlasiyer->addItem(QString(), QString());
    for (int r = 0; r < salesmen.rowCount(); ++r) {
        const QString code = salesmen.value(r, QStringLiteral("PLASIYER_KODU")).toString();
        const QString name = salesmen.value(r, QStringLiteral("PLASIYER_ACIKLAMA")).toString();
        // The item text is "code - name", or the code alone when the name is empty; the item data
        // is the code in both cases.
        cmbPlasiyer->addItem(name.isEmpty() ? code : code + QStringLiteral(" - ") + name, code);
    }
    cmbPlasiyer->setCurrentIndex(0);
}

// Unlike load, this leaves the header fields and transfer fields as they are. On a DbError it only
// shows the message and clears nothing.
void TFrmSiparisDetay::reloadOrder()
{
    try {
        m_header = OrderRequests::readHeader(m_db, m_siparisNo);
        m_lines = m_header ? Procedures::ap_SiparisDetayKalem(m_db, m_siparisNo) : RowSet();
        grdKalemler->setRowSet(m_lines);
        showTotals();
        if (m_header)
            showFinance();
    } catch (const DbError &e) {
        MesajGoster(OpenFailed + e.message(), 2);
    }
}

void TFrmSiparisDetay::saveHeaderEdits()
{
    OrderDetail::HeaderEdits edits;
    edits.siparisNot = memNot->toPlainText();
    edits.sevkTipi = cmbSevkTipi->currentData().toString();
    edits.sevkFirma = edtSevk->text();
    edits.subeKodu = spnSube->value();
    edits.depoKodu = spnDepo->value();
    // The cached header changes only after saveHeader returns, so a throw leaves the cache as it
    // was.
    OrderDetail::saveHeader(m_db, m_siparisNo, edits);
    // The cached note is cut to NoteLength, the same limit memNot keeps.
    m_header->siparisNot = edits.siparisNot.left(NoteLength);
    m_header->sevkTipi = edits.sevkTipi;
    m_header->sevkFirma = edits.sevkFirma;
    m_header->subeKodu = edits.subeKodu;
    m_header->depoKodu = edits.depoKodu;
}

TransferRequest TFrmSiparisDetay::transferRequest() const
{
    TransferRequest r;
    r.siparisNo = m_siparisNo;
    r.number = edtNetsisNo->text();
    // This is true only when SeriOtomatik is set and no number was typed; a typed 15-character
    // number sends false.
    r.nextNumberOfSeries = m_options.seriOtomatik && r.number.isEmpty();
    r.series = edtSeri->text();
    r.date = dteTarih->date();
    // Without plasiyerChange the salesman field stays at its default.
    if (m_options.plasiyerChange)
        r.salesman = cmbPlasiyer->currentData().toString();
    r.reply = memCevap->toPlainText();
    return r;
}

// The checks run in this order: save the edits, accounting approval, lines, number length,
// customer, confirmation, still waiting, then the hook. The first check that fails stops the
// transfer.
void TFrmSiparisDetay::transferOrder()
{
    try {
        if (m_header)
            saveHeaderEdits();
    } catch (const OrderDetail::Refused &e) {
        // Transferred, rejected or locked by someone else meanwhile.
        MesajGoster(e.message(), 1);
        reject();
        return;
    } catch (const DbError &) {
        MesajGoster(TFrmStokGuncelleme::FailedMessage, 2);
        return;
    }
    // "H" on the header means the order still waits for accounting approval; approveOrder changes
    // it to "E".
    if (m_options.muhasebeOnay && m_header && m_header->muhasebeOnay == QLatin1String("H")) {
        MesajGoster(ApprovalFirst, 1);
        return;
    }
    if (m_lines.isEmpty()) {
        MesajGoster(NoLines, 1);
        return;
    }
    const QString number = edtNetsisNo->text();
    // A wrong length shows no message; only the focus moves back to the number field.
    if (!number.isEmpty() && number.size() != NetsisNumberLength) {
        edtNetsisNo->setFocus();
        return;
    }
    if (cariKodu().isEmpty()) {
        MesajGoster(NoHeader, 1);
        return;
    }
    // Declining the question closes the dialog with reject.
    if (!SoruSor(TransferQuestion)) {
        reject();
        return;
    }
    try {
        // Whether the order still waits is read again from the database just before the hand-over.
        if (!OrderRequests::isWaiting(m_db, m_siparisNo)) {
            MesajGoster(AlreadyTransferred, 1);
            reject();
            return;
        }
    } catch (const DbError &e) {
        MesajGoster(TransferFailed.arg(e.message()), 2);
        return;
    }
    // Without a transfer hook the method returns silently.
    if (!m_hooks.transfer)
        return;

    const TransferResult result = m_hooks.transfer(transferRequest());
    // Done and AlreadyTransferred close the dialog; every other status leaves it open so the user
    // can change the fields and try again.
    switch (result.status) {
    case TransferResult::Status::Done:
        edtNetsisNo->setText(result.number);
        MesajGoster(Transferred, 0);
        if (chkBasim->isChecked() && m_hooks.print)
            m_hooks.print(cariKodu(), result.number);
        // The merge question is asked only when the irsaliye option and the merge hook are both
        // present.
        if (m_options.irsaliye && m_hooks.openMerging && SoruSor(MergeQuestion))
            m_hooks.openMerging(cariKodu());
        accept();
        return;
    case TransferResult::Status::AlreadyTransferred:
        MesajGoster(AlreadyTransferred, 1);
        reject();
        return;
    case TransferResult::Status::Busy:
        MesajGoster(InProgress, 1);
        return;
    case TransferResult::Status::Refused:
        MesajGoster(result.message, 1);
        return;
    case TransferResult::Status::Failed:
        // The number field shows whatever number the failed result carries.
        edtNetsisNo->setText(result.number);
        MesajGoster(TransferFailed.arg(result.message), 2);
        return;
    case TransferResult::Status::SignInFailed:
        MesajGoster(result.message, 2);
        return;
    case TransferResult::Status::NotFound:
        MesajGoster(NoLines, 1);
        return;
    }
}

void TFrmSiparisDetay::approveOrder()
{
    // Approval works only on an order that is still "H".
    if (!m_header || m_header->muhasebeOnay != QLatin1String("H"))
        return;
    // When yaslandirma is set, the aging list opens before the question, so the user sees the
    // customer's debt before answering.
    if (m_options.yaslandirma && m_hooks.openAging)
        m_hooks.openAging(cariKodu());
    if (!SoruSor(ApproveQuestion))
        return;
    try {
        OrderDetail::approve(m_db, m_siparisNo, m_kullaniciKodu);
    } catch (const OrderDetail::Refused &e) {
        MesajGoster(e.message(), 1);
        return;
    } catch (const DbError &) {
        MesajGoster(TFrmStokGuncelleme::FailedMessage, 2);
        return;
    }
    // The cache is set to "E" only after approve returns without throwing.
    m_header->muhasebeOnay = QStringLiteral("E");
    accept();
}

void TFrmSiparisDetay::rejectOrder()
{
    if (!m_header || !SoruSor(RejectQuestion))
        return;
    try {
        // A false result shows NotWaiting but still closes the dialog below; only a throw keeps it
        // open.
        if (!OrderDetail::reject(m_db, m_siparisNo, m_kullaniciKodu))
            MesajGoster(NotWaiting, 1);
    } catch (const OrderDetail::Refused &e) {
        MesajGoster(e.message(), 1);
        return;
    } catch (const DbError &) {
        MesajGoster(TFrmStokGuncelleme::FailedMessage, 2);
        return;
    }
    reject();
}

void TFrmSiparisDetay::deleteLine()
{
    // The grid's current row indexes m_lines, which is the same row set the grid was given.
    const int row = grdKalemler->currentRow();
    if (row < 0 || row >= m_lines.rowCount())
        return;
    if (SoruSor(DeleteLineQuestion)) {
        try {
            OrderDetail::deleteLine(m_db, m_siparisNo, m_lines.value(row, QStringLiteral("inckeyno")).toLongLong());
        } catch (const OrderDetail::Refused &e) {
            MesajGoster(e.message(), 1);
        } catch (const DbError &) {
            MesajGoster(TFrmStokGuncelleme::FailedMessage, 2);
        }
    }
    // The order is reloaded whether the user confirmed, declined or the delete failed.
    reloadOrder();
}

void TFrmSiparisDetay::changeLine(int row)
{
    // Lines can be edited only when siparisDegisim is set.
    if (!m_options.siparisDegisim || row < 0 || row >= m_lines.rowCount())
        return;
    TFrmStokGuncelleme::Line line;
    line.inckeyno = m_lines.value(row, QStringLiteral("inckeyno")).toLongLong();
    line.stokKodu = m_lines.value(row, QStringLiteral("stok_kodu")).toString();
    line.stokAdi = m_lines.value(row, QStringLiteral("stok_adi")).toString();
    line.brutFiyat = money(m_lines, row, "brutfiyat");
    line.stokBakiye = money(m_lines, row, "stok_bakiye");
    line.koliAdedi = money(m_lines, row, "br1_payda");
    line.miktar = money(m_lines, row, "miktar");
    // The loop runs up to line.isk.size() and takes the column name from `rates`, which holds six
    // names.
    static const char *const rates[] = {"isk1", "isk2", "isk3", "isk4", "isk5", "isk6"};
    for (size_t i = 0; i < line.isk.size(); ++i)
        line.isk[i] = money(m_lines, row, rates[i]);
    // The editor gets the discount lock option and runs modally; the order is reloaded afterwards
    // whatever the editor's result.
    TFrmStokGuncelleme editor(m_db, m_siparisNo, line, m_options.iskontoKilitli, this);
    editor.exec();
    reloadOrder();
}
