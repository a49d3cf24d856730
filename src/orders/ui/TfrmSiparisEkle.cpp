/*
 * Builds and runs a frameless modal dialog that puts one product into the customer's basket or
 * updates that product's existing basket row. The constructor only lays out the widgets: read-only
 * product fields, three warehouse status boxes plus a supplier box, and editable quantity, pocket
 * discount, price, special price and note boxes. On the first show, prepare() fills them from the
 * shared TStokBilgi and hides fields according to OrderLineSetup. It also records in Shown pairs
 * what each editable box displayed, so a box the user never touched keeps its stored value with
 * every decimal. The discount and price boxes are kept in step by applyDiscount/applyPrice, which
 * run when editing finishes, on Enter through the event filter, and once more in tryAccept.
 * tryAccept checks the line, may round it to full cartons and passes it to the save hook.
 */
#include "orders/ui/TfrmSiparisEkle.h"

#include "common/Format.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "orders/OrderLineRules.h"
#include "search/StockStatus.h"
#include "search/TStokBilgi.h"
#include "search/ui/SearchGrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Pattern for the read-only price boxes, which get " TL" appended; the part after ';' is the
// section for negative amounts.
const QString kMoney = QStringLiteral(",0.00;-,0.00");

// NoFocus keeps the Tab order and the initial focus on the editable boxes only.
QLineEdit *readOnlyEdit(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}


// Both coupled boxes are written through this with exactly two decimals, and the text written here
// becomes m_priceText or m_discountText, against which later edits are compared.
QString amountText(Money value)
{
    return Format::number(value, QStringLiteral("0.00"));
}

// A stored amount with two decimals at least and all it has beyond them.
const QString kStoredAmount = QStringLiteral("0.00##");
// A stored quantity: whole, or with the decimals it has.
const QString kStoredQuantity = QStringLiteral("0.####");

} // namespace

// Only builds the widgets; no value is read from m_info until prepare() runs on the first show.
TfrmSiparisEkle::TfrmSiparisEkle(TStokBilgi &info, OrderLineSetup setup, Hooks hooks, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_info(info)
    , m_setup(std::move(setup))
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    setModal(true);
    setFixedWidth(560);

    auto *frame = new QVBoxLayout(this);
    // The 1-pixel margin leaves room for the border drawn by the style sheet, since the frameless
    // window has no frame of its own.
    frame->setContentsMargins(1, 1, 1, 1);
    setStyleSheet(QStringLiteral("#frmSiparisEkle { border: 1px solid palette(mid); }"));

    // The top panel carries the heading and moves the window.
    pnlUst = new QWidget(this);
    pnlUst->setObjectName(QStringLiteral("pnlUst"));
    pnlUst->setAutoFillBackground(true);
    pnlUst->setCursor(Qt::SizeAllCursor);
    // The press and move events of this panel are handled in eventFilter to drag the window.
    pnlUst->installEventFilter(this);
    auto *top = new QHBoxLayout(pnlUst);
    lblBaslik = label(QStringLiteral("lblBaslik"), QStringLiteral("Sipariş Ekle"), pnlUst);
    QFont headingFont = lblBaslik->font();
    headingFont.setBold(true);
    headingFont.setPixelSize(15);
    lblBaslik->setFont(headingFont);
    top->addWidget(lblBaslik);
    frame->addWidget(pnlUst);

    auto *body = new QWidget(this);
    auto *grid = new QGridLayout(body);
    frame->addWidget(body);
    int row = 0;
    // Caption in column 0, field from column 1 across span columns; row is captured by reference,
    // so each call moves one row down. A span of 1 leaves columns 2 and 3 empty, as for the
    // quantity and special price.
    auto addRow = [grid, &row](QWidget *caption, QWidget *field, int span = 3) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1, 1, span);
        ++row;
    };

    lblStokKodu = label(QStringLiteral("lblStokKodu"), QStringLiteral("Stok Kodu  :"), body);
    edtStokKodu = readOnlyEdit(QStringLiteral("edtStokKodu"), body);
    addRow(lblStokKodu, edtStokKodu);
    edtStokAdi = readOnlyEdit(QStringLiteral("edtStokAdi"), body);
    addRow(label(QStringLiteral("lblStokAdi"), QStringLiteral("Ürün Adı  :"), body), edtStokAdi);

    lblListeFiyati = label(QStringLiteral("lblListeFiyati"), QStringLiteral("Liste Fiyatı"), body);
    edtListeFiyati = readOnlyEdit(QStringLiteral("edtListeFiyati"), body);
    addRow(lblListeFiyati, edtListeFiyati);
    lblNetFiyati = label(QStringLiteral("lblNetFiyati"), QStringLiteral("Net Fiyatı"), body);
    edtNetFiyati = readOnlyEdit(QStringLiteral("edtNetFiyati"), body);
    addRow(lblNetFiyati, edtNetFiyati);
    lblKdvliNetFiyati = label(QStringLiteral("lblKdvliNetFiyati"), QStringLiteral("KDV'li Net Fiyatı"), body);
    edtKdvliNetFiyati = readOnlyEdit(QStringLiteral("edtKdvliNetFiyati"), body);
    addRow(lblKdvliNetFiyati, edtKdvliNetFiyati);

    // "Stok Durumu": the three warehouses and the supplier.
    grid->addWidget(label(QStringLiteral("lblStokDurumu"), QStringLiteral("Stok Durumu"), body), row, 0);
    auto *statusRow = new QGridLayout;
    // Labels are named pnlDurum1 to pnlDurum3, boxes cmbStokDurum, cmbStokDurum1 and
    // cmbStokDurum2: the first box has no digit.
    for (int i = 0; i < 3; ++i) {
        lblDurum[i] = label(QStringLiteral("pnlDurum%1").arg(i + 1), m_setup.statusCaptions[i], body);
        lblDurum[i]->setAlignment(Qt::AlignCenter);
        cmbDurum[i] = statusBox(QStringLiteral("cmbStokDurum%1").arg(i == 0 ? QString() : QString::number(i)));
        statusRow->addWidget(lblDurum[i], 0, i);
        statusRow->addWidget(cmbDurum[i], 1, i);
    }
    lblFabrika = label(QStringLiteral("pnlFabrika"), m_setup.factoryCaption, body);
    lblFabrika->setAlignment(Qt::AlignCenter);
    cmbFabrika = new QComboBox(body);
    cmbFabrika->setObjectName(QStringLiteral("cmbFabrikaDurum"));
    // Item data 1 and 0; prepare() picks index 0 ("Var") only when FabrikaDurum is 1. The box is
    // disabled and only displays.
    cmbFabrika->addItem(SearchGrid::factoryIcon(), QStringLiteral("Var"), 1);
    cmbFabrika->addItem(QIcon(), QStringLiteral("Yok"), 0);
    cmbFabrika->setEnabled(false);
    statusRow->addWidget(lblFabrika, 0, 3);
    statusRow->addWidget(cmbFabrika, 1, 3);
    // The caption went into the current row and the status grid spans columns 1 to 3; row++ then
    // moves past both.
    grid->addLayout(statusRow, row++, 1, 1, 3);

    edtMinSiparis = readOnlyEdit(QStringLiteral("edtMinSiparis"), body);
    grid->addWidget(label(QStringLiteral("lblMinSiparis"), QStringLiteral("Min.Sip. Adedi"), body), row, 0);
    grid->addWidget(edtMinSiparis, row, 1);
    // Shown only for cartons holding more than one unit; see prepare().
    pnlKoli = new QWidget(body);
    pnlKoli->setObjectName(QStringLiteral("pnlKoli"));
    auto *koli = new QHBoxLayout(pnlKoli);
    koli->setContentsMargins(0, 0, 0, 0);
    edtKoliAdedi = readOnlyEdit(QStringLiteral("edtKoliAdedi"), pnlKoli);
    koli->addWidget(label(QStringLiteral("lblKoliAdedi"), QStringLiteral("Koli Adedi:"), pnlKoli));
    koli->addWidget(edtKoliAdedi);
    grid->addWidget(pnlKoli, row++, 2, 1, 2);

    lblPuan = label(QStringLiteral("lblPuan"), QStringLiteral("Puan"), body);
    edtPuan = readOnlyEdit(QStringLiteral("edtPuan"), body);
    lblPuanDegeri = label(QStringLiteral("lblPuanDegeri"), QStringLiteral("Puan Degeri"), body);
    edtPuanDegeri = readOnlyEdit(QStringLiteral("edtPuanDegeri"), body);
    grid->addWidget(lblPuan, row, 0);
    grid->addWidget(edtPuan, row, 1);
    grid->addWidget(lblPuanDegeri, row, 2);
    grid->addWidget(edtPuanDegeri, row++, 3);

    edtMiktar = new QLineEdit(body);
    edtMiktar->setObjectName(QStringLiteral("edtMiktar"));
    edtMiktar->setAlignment(Qt::AlignRight);
    // Digits with the thousands points a pasted number may carry; the value is
    // checked on closing.
    edtMiktar->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,9}")), edtMiktar));
    // Span 1, so the quantity box takes only column 1.
    addRow(label(QStringLiteral("lblMiktar"), QStringLiteral("Miktar"), body), edtMiktar, 1);

    lblCepIskonto = label(QStringLiteral("lblCepIskonto"), QStringLiteral("Cep İskonto  :"), body);
    edtCepIskonto = new QLineEdit(body);
    edtCepIskonto->setObjectName(QStringLiteral("edtCepIskonto"));
    edtCepIskonto->setAlignment(Qt::AlignRight);
    lblFiyat = label(QStringLiteral("lblFiyat"), QStringLiteral("Fiyat"), body);
    edtFiyat = new QLineEdit(body);
    edtFiyat->setObjectName(QStringLiteral("edtFiyat"));
    edtFiyat->setAlignment(Qt::AlignRight);
    grid->addWidget(lblCepIskonto, row, 0);
    grid->addWidget(edtCepIskonto, row, 1);
    grid->addWidget(lblFiyat, row, 2);
    grid->addWidget(edtFiyat, row++, 3);
    // Both boxes accept up to 16 digits, points and commas; the filter catches Enter before it
    // reaches the default button.
    for (QLineEdit *e : {edtCepIskonto, edtFiyat}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]{0,16}")), e));
        e->installEventFilter(this);
    }
    // editingFinished comes on Enter and on losing focus. After an accepted Enter the handler
    // finds the text equal to the one last applied and does nothing more.
    connect(edtCepIskonto, &QLineEdit::editingFinished, this, &TfrmSiparisEkle::discountEdited);
    connect(edtFiyat, &QLineEdit::editingFinished, this, &TfrmSiparisEkle::priceEdited);

    lblOzelFiyat = label(QStringLiteral("lblOzelFiyat"), QStringLiteral("Özel Fiyat"), body);
    edtOzelFiyat = new QLineEdit(body);
    edtOzelFiyat->setObjectName(QStringLiteral("edtOzelFiyat"));
    edtOzelFiyat->setAlignment(Qt::AlignRight);
    edtOzelFiyat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]{0,16}")), edtOzelFiyat));
    addRow(lblOzelFiyat, edtOzelFiyat, 1);

    lblNot = label(QStringLiteral("lblNot"), QStringLiteral("Not  :"), body);
    edtNot = new QLineEdit(body);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    // The same limit as the cut applied to the stored note in prepare() and line().
    edtNot->setMaxLength(Basket::MaxNote);
    addRow(lblNot, edtNot);

    lnkResim = label(QStringLiteral("lnkResim"), QStringLiteral("<a href=\"#\">Resim</a>"), body);
    lnkResim->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // prepare() hides this link when the hook is not set; the check here covers a click anyway.
    connect(lnkResim, &QLabel::linkActivated, this, [this] {
        if (m_hooks.showPicture)
            m_hooks.showPicture(m_info.StokKodu, m_info.StokAdi);
    });
    grid->addWidget(lnkResim, row++, 0);

    auto *buttons = new QHBoxLayout;
    btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), this);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    // Default, so Enter in any box presses it unless the event filter swallows the key.
    btnSepeteEkle->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    buttons->addStretch();
    buttons->addWidget(btnSepeteEkle);
    buttons->addWidget(btnIptal);
    frame->addLayout(buttons);
    // When tryAccept returns false the dialog stays open with the focus on the failing box.
    connect(btnSepeteEkle, &QPushButton::clicked, this, [this] {
        if (tryAccept())
            accept();
    });
    // Cancel closes without calling the save hook.
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

// Eight stock-status codes in fixed order, each item carrying its code as data. The box is
// disabled and only displays.
QComboBox *TfrmSiparisEkle::statusBox(const QString &name)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    for (const QString &code : {StockStatus::Var, StockStatus::Yok, StockStatus::Kritik, StockStatus::Yolda,
                                StockStatus::SiparisIle, StockStatus::Arayiniz, StockStatus::MalKabul,
                                StockStatus::Fabrikada})
        box->addItem(SearchGrid::stockStatusIcon(code), SearchGrid::stockStatusHint(code, true), code);
    box->setEnabled(false);
    return box;
}

// The code is trimmed before lookup. A code not among the items gives findData -1, which leaves
// the box with no selection.
void TfrmSiparisEkle::selectStatus(QComboBox *box, const QString &code)
{
    box->setCurrentIndex(box->findData(code.trimmed()));
}

// prepare() is guarded by m_prepared, so showing the dialog again does not overwrite what the user
// typed.
void TfrmSiparisEkle::showEvent(QShowEvent *event)
{
    prepare();
    QDialog::showEvent(event);
}

// The steps keep their own numbering; 8 runs last together with 11 so the quantity gets the focus
// after everything is set.
void TfrmSiparisEkle::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    const TStokBilgi &i = m_info;
    edtStokKodu->setText(i.StokKodu);
    edtListeFiyati->setText(Format::number(i.ListeFiat, kMoney) + QStringLiteral(" TL"));
    edtNetFiyati->setText(Format::number(i.NetFiat, kMoney) + QStringLiteral(" TL"));
    edtKdvliNetFiyati->setText(Format::number(i.KdvliNetFiyat, kMoney) + QStringLiteral(" TL"));
    selectStatus(cmbDurum[0], i.StokDurum);
    selectStatus(cmbDurum[1], i.StokDurum1);
    selectStatus(cmbDurum[2], i.StokDurum2);
    // FabrikaDurum 1 selects "Var" (index 0); any other value selects "Yok".
    cmbFabrika->setCurrentIndex(i.FabrikaDurum == 1 ? 0 : 1);

    // 1. Prices and warehouse boxes follow the search grid.
    lblListeFiyati->setVisible(m_setup.listPriceVisible);
    edtListeFiyati->setVisible(m_setup.listPriceVisible);
    lblNetFiyati->setVisible(m_setup.netPriceVisible);
    edtNetFiyati->setVisible(m_setup.netPriceVisible);
    lblKdvliNetFiyati->setVisible(m_setup.vatNetPriceVisible);
    edtKdvliNetFiyati->setVisible(m_setup.vatNetPriceVisible);
    lblDurum[1]->setVisible(m_setup.warehouse2Visible);
    cmbDurum[1]->setVisible(m_setup.warehouse2Visible);
    lblDurum[2]->setVisible(m_setup.warehouse3Visible);
    cmbDurum[2]->setVisible(m_setup.warehouse3Visible);
    // 2. The supplier box only when the supplier has the product.
    const bool factory = i.FabrikaDurum == 1 && m_setup.factoryColumnVisible;
    lblFabrika->setVisible(factory);
    cmbFabrika->setVisible(factory);
    // 3. Points.
    lblPuan->setVisible(m_setup.puan);
    edtPuan->setVisible(m_setup.puan);
    lblPuanDegeri->setVisible(m_setup.puanDeger);
    edtPuanDegeri->setVisible(m_setup.puanDeger);
    // 4. Note and special price.
    lblNot->setVisible(m_setup.noteVisible);
    edtNot->setVisible(m_setup.noteVisible);
    lblOzelFiyat->setVisible(m_setup.specialPriceVisible);
    edtOzelFiyat->setVisible(m_setup.specialPriceVisible);

    // 5. The basket row of the product.
    if (m_hooks.basketCheck) {
        // The hook runs before the basket fields (CepIsk, SatirNot, OzelFiyat, Yeni,
        // SiparisMiktar) are read below, so the boxes show the shared info as the hook leaves it.
        const QString caution = m_hooks.basketCheck();
        if (!caution.isEmpty())
            message(caution, 1);
    }
    // m_discountText is set to the same text, so applyDiscount sees no change until the user edits
    // the box.
    showStored(edtCepIskonto, m_discount, Money::fromDouble(i.CepIsk), kStoredAmount);
    m_discountText = edtCepIskonto->text();
    edtStokAdi->setText(i.StokAdi);
    edtNot->setText(i.SatirNot.left(Basket::MaxNote));
    showStored(edtOzelFiyat, m_special, i.OzelFiyat, kStoredAmount);
    // Kept for tryAccept's minimum-multiple check and carton proposal.
    m_minimum = i.MinSiparis;
    m_koli = i.KoliAdedi;
    m_birim = i.Birim;
    edtMinSiparis->setText(QString::number(i.MinSiparis));

    // 6. Quantity, carton and picture link.
    showStored(edtMiktar, m_quantity, Money::fromInteger(m_setup.minimumAsQuantity ? qMax(0, i.MinSiparis) : 0),
               kStoredQuantity);
    edtKoliAdedi->setText(QString::number(i.KoliAdedi));
    // The carton panel appears only when a carton holds more than one unit.
    pnlKoli->setVisible(i.KoliAdedi > 1);
    // The picture link needs both the product's picture flag equal to 1 and a picture hook.
    lnkResim->setVisible(i.Image == 1 && bool(m_hooks.showPicture));

    // 7. A product out of stock shows it in red.
    if (i.StokDurum.trimmed() == StockStatus::Yok)
        cmbDurum[0]->setStyleSheet(QStringLiteral("QComboBox { background: red; color: white; }"));

    // 9. Updating a basket row.
    if (!i.Yeni) {
        lblBaslik->setText(QStringLiteral("Siparişi Güncelle"));
        btnSepeteEkle->setText(QStringLiteral("Sepeti Güncelle"));
        edtMiktar->setStyleSheet(QStringLiteral("QLineEdit, QLineEdit:focus { background: red; color: white; }"));
        showStored(edtMiktar, m_quantity, Money::fromDouble(i.SiparisMiktar), kStoredQuantity);
    }

    // 10. The pocket discount for salesmen and staff with the right.
    const bool pocket = i.IskontoKisit > 0 && m_setup.salesman && m_setup.pocketDiscountRight;
    lblCepIskonto->setVisible(pocket);
    edtCepIskonto->setVisible(pocket);
    lblFiyat->setVisible(pocket);
    edtFiyat->setVisible(pocket);
    if (pocket)
        lblStokKodu->setText(QStringLiteral("Stok Kodu  : (") + QString::number(i.IskontoKisit) + u')');

    // 11. The price after the pocket discount; 8. focus on the quantity.
    const auto discount = storedOrTyped(edtCepIskonto, m_discount);
    if (discount && *discount >= Money() && *discount <= Money::fromInteger(100))
        edtFiyat->setText(amountText(OrderLineRules::priceForDiscount(m_info.NetFiat, *discount)));
    m_priceText = edtFiyat->text();
    // selectAll lets the first keystroke replace the shown quantity.
    edtMiktar->setFocus();
    edtMiktar->selectAll();
}

// The text is taken back from the box after setText, so storedOrTyped compares against exactly
// what the box holds.
void TfrmSiparisEkle::showStored(QLineEdit *edit, Shown &shown, Money value, const QString &pattern)
{
    edit->setText(Format::number(value, pattern));
    shown = {edit->text(), value};
}

// While the box is untouched, returns the exact stored value; for example, 7.5 shown as "7.50"
// comes back as 7.5. Once edited, the text is parsed, and nullopt means it is no number.
std::optional<Money> TfrmSiparisEkle::storedOrTyped(const QLineEdit *edit, const Shown &shown)
{
    if (edit->text() == shown.text)
        return shown.value;
    return Money::parseTyped(edit->text());
}

// Slot for editingFinished; the result is dropped because a refusal has already told the user and
// focused the box.
void TfrmSiparisEkle::discountEdited()
{
    applyDiscount();
}

void TfrmSiparisEkle::priceEdited()
{
    applyPrice();
}

// Returns early when the text equals the discount last applied, so repeated focus changes neither
// rework the price nor repeat a refusal. The accepted range is 0 to 100 inclusive. On success both
// reference texts are updated, so the next call is a no-op.
bool TfrmSiparisEkle::applyDiscount()
{
    if (edtCepIskonto->text() == m_discountText)
        return true;
    const auto discount = storedOrTyped(edtCepIskonto, m_discount);
    if (!discount || *discount < Money() || *discount > Money::fromInteger(100))
        return refuse(edtCepIskonto, QStringLiteral("İskonto 0 ile 100 arasında olmalı."));
    edtFiyat->setText(amountText(OrderLineRules::priceForDiscount(m_info.NetFiat, *discount)));
    m_priceText = edtFiyat->text();
    m_discountText = edtCepIskonto->text();
    return true;
}

// Returns early when the text equals the price last worked out or applied. The accepted range is 0
// to the net price inclusive; the discount worked out from it is written back with two decimals.
bool TfrmSiparisEkle::applyPrice()
{
    if (edtFiyat->text() == m_priceText)
        return true;
    // Only a price between 0 and the net price gives a discount of 0-100; a
    // number beyond the amounts the program holds is no price at all.
    const auto price = Money::parseTyped(edtFiyat->text());
    if (!price || *price < Money() || *price > m_info.NetFiat)
        return refuse(edtFiyat, QStringLiteral("Fiyat 0 ile net fiyat (") + Format::number(m_info.NetFiat, kMoney)
                                    + QStringLiteral(" TL) arasında olmalı."));
    edtCepIskonto->setText(amountText(OrderLineRules::discountForPrice(m_info.NetFiat, *price)));
    m_discountText = edtCepIskonto->text();
    m_priceText = edtFiyat->text();
    return true;
}

// Always returns false, so callers can return its result directly.
bool TfrmSiparisEkle::refuse(QLineEdit *edit, const QString &text)
{
    // The message window takes the focus; the box must not refuse twice.
    if (m_refusing)
        return false;
    // The message takes the focus, which can end editing in the box and call applyX again. The
    // flag makes that nested call fail without a second message, and the scope guard clears it on
    // return.
    m_refusing = true;
    const auto done = qScopeGuard([this] { m_refusing = false; });
    message(text, 1);
    edit->setFocus();
    edit->selectAll();
    return false;
}

// Starts from the setup's writer line (customer, salesman, terminal and record fields) and fills
// in the product fields. An untouched quantity keeps its stored value; otherwise the typed integer
// is used, or 0. A discount or special price that is no number becomes 0.
BasketLine TfrmSiparisEkle::line() const
{
    BasketLine l = m_setup.writer;
    l.stokKodu = m_info.StokKodu;
    l.miktar = edtMiktar->text() == m_quantity.text
        ? m_quantity.value
        : Money::fromInteger(OrderLineRules::parseQuantity(edtMiktar->text()).value_or(0));
    l.cepIsk = storedOrTyped(edtCepIskonto, m_discount).value_or(Money());
    l.spNot = edtNot->text().left(Basket::MaxNote);
    l.ozelFiyat = storedOrTyped(edtOzelFiyat, m_special).value_or(Money());
    return l;
}

// The button stays disabled through every message and question below; the scope guard enables it
// again on every return path.
bool TfrmSiparisEkle::tryAccept()
{
    btnSepeteEkle->setEnabled(false);
    const auto enable = qScopeGuard([this] { btnSepeteEkle->setEnabled(true); });

    // A basket row's quantity the user left as it was shown is kept as it
    // is; a typed one is checked.
    const bool quantityKept = !m_info.Yeni && edtMiktar->text() == m_quantity.text && m_quantity.value > Money();
    qint64 q = 0;
    if (!quantityKept) {
        const QString typed = edtMiktar->text().trimmed();
        const auto quantity = OrderLineRules::parseQuantity(typed);
        if (!quantity) {
            edtMiktar->setFocus();
            // An empty or zero quantity keeps the dialog open without a word;
            // anything else that is no quantity gets told.
            if (!typed.isEmpty() && typed.count(u'0') + typed.count(u'.') != typed.size())
                message(QStringLiteral("Miktar 1 ile 1.000.000 arasında bir tam sayı olmalı."), 1);
            return false;
        }
        q = *quantity;
        // A parsed quantity of zero or less also keeps the dialog open without a message.
        if (q <= 0) {
            edtMiktar->setFocus();
            return false;
        }
        if (!OrderLineRules::isMultipleOfMinimum(q, m_minimum)) {
            edtMiktar->setFocus();
            message(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), 1);
            return false;
        }
    }
    // A price or discount typed and not yet applied is applied now.
    if (!applyPrice() || !applyDiscount())
        return false;
    const auto discount = storedOrTyped(edtCepIskonto, m_discount);
    // An empty result means the discount is within the limit; a discount that is no number gets
    // the 0-100 message.
    const QString discountProblem = discount ? OrderLineRules::discountProblem(*discount, m_info.IskontoKisit,
                                                                               m_setup.discountRestricted)
                                             : QStringLiteral("İskonto 0 ile 100 arasında olmalı.");
    if (!discountProblem.isEmpty()) {
        edtCepIskonto->setFocus();
        message(discountProblem, 1);
        return false;
    }
    // A special price that is no number or is negative is refused.
    const auto special = storedOrTyped(edtOzelFiyat, m_special);
    if (!special || *special < Money()) {
        edtOzelFiyat->setFocus();
        message(QStringLiteral("Özel fiyat geçerli bir tutar olmalı."), 1);
        return false;
    }

    Money stored = m_quantity.value;
    if (!quantityKept) {
        qint64 units = q;
        // The question is asked only when the rules propose a carton; on "yes" the quantity
        // becomes the full-carton count. The maximum is checked after this step, so a changed
        // count is checked too.
        if (OrderLineRules::proposesCarton(q, m_koli)
            && question(QStringLiteral("Ürünün Kolisi ") + QString::number(m_koli) + u' ' + m_birim
                        + QStringLiteral(" Koliye tamamlamak istermisiniz.."))) {
            units = OrderLineRules::fullCartons(q, m_koli);
        }
        if (units > OrderLineRules::MaxQuantity) {
            message(QStringLiteral("Miktar 1 ile 1.000.000 arasında bir tam sayı olmalı."), 1);
            return false;
        }
        stored = Money::fromInteger(units);
    }
    // The values checked above replace what line() would parse again, so the line that is written
    // carries the checked discount, special price and carton-adjusted quantity.
    BasketLine l = line();
    l.miktar = stored;
    l.cepIsk = *discount;
    l.ozelFiyat = *special;
    // Without a save hook nothing is written, yet the result is still true and the dialog closes
    // as accepted.
    if (m_hooks.save)
        m_hooks.save(l);
    return true;
}

// Every message in this dialog passes kind 1.
void TfrmSiparisEkle::message(const QString &text, int kind)
{
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}

bool TfrmSiparisEkle::question(const QString &text)
{
    return m_hooks.question ? m_hooks.question(text) : SoruSor(text);
}

// A refused discount or price swallows Enter, so the default button is not pressed. An accepted
// value lets the key through to the box and the button.
bool TfrmSiparisEkle::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the discount or price box applies it first; a refused value
    // keeps the dialog open instead of reaching the default button.
    if ((watched == edtCepIskonto || watched == edtFiyat) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!(watched == edtFiyat ? applyPrice() : applyDiscount()))
                return true;
        }
    }
    if (watched == pnlUst) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The offset of the cursor from the window's top-left is kept. A press at (500,300)
            // with the window at (400,250) gives (100,50); moving to (520,310) then places the
            // window at (420,260).
            m_dragStart = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
            move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_dragStart);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
