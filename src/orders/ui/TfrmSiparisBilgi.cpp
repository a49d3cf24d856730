/*
 * Shows the shipping-info dialog. The constructor builds the balance-tracking radio group, which
 * is visible only when bakiyeTakibi is set, a shipping-type combo box with read-only detail and
 * explanation fields, and the OK and Cancel buttons. The shipping types are loaded once, on the
 * first show, by prepare() through the shippingTypes hook. When there are no types, the combo box
 * becomes editable free text. choiceChanged fills detail and explanation from the first matching
 * type row, and tryAccept decides whether OK may close. SiparisBilgiAl connects the hook to
 * ap_CariSepetSevkTipiGetir, runs the dialog modally and reads back the choices.
 */
#include "orders/ui/TfrmSiparisBilgi.h"

#include "common/ui/TfrmUyari.h"
#include "orders/OrderProcedures.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TfrmSiparisBilgi::TfrmSiparisBilgi(bool bakiyeTakibi, Hooks hooks, QWidget *parent)
    : QDialog(parent)
    , m_hooks(std::move(hooks))
    , m_bakiyeTakibi(bakiyeTakibi)
{
    setObjectName(QStringLiteral("TfrmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    grpBakiyeTakibi = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    grpBakiyeTakibi->setObjectName(QStringLiteral("grpBakiyeTakibi"));
    auto *balance = new QVBoxLayout(grpBakiyeTakibi);
    rdoBakiyeVar = new QRadioButton(QStringLiteral("BAKİYE TAKİBİ VAR"), grpBakiyeTakibi);
    rdoBakiyeVar->setObjectName(QStringLiteral("rdoBakiyeVar"));
    // "VAR" is checked by default, so sevkTipi gives "BVAR" unless the user picks the other
    // option.
    rdoBakiyeVar->setChecked(true);
    rdoBakiyeYok = new QRadioButton(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), grpBakiyeTakibi);
    rdoBakiyeYok->setObjectName(QStringLiteral("rdoBakiyeYok"));
    balance->addWidget(rdoBakiyeVar);
    balance->addWidget(rdoBakiyeYok);
    // With the group hidden, sevkTipi returns empty whatever the radio buttons hold.
    grpBakiyeTakibi->setVisible(m_bakiyeTakibi);
    layout->addWidget(grpBakiyeTakibi);

    auto *form = new QFormLayout;
    cmbSevkTipi = new QComboBox(this);
    cmbSevkTipi->setObjectName(QStringLiteral("cmbSevkTipi"));
    cmbSevkTipi->setMinimumWidth(320);
    cmbSevkTipi->setMaxVisibleItems(20);
    // Connected before any model exists; choiceChanged returns early while m_types is empty.
    connect(cmbSevkTipi, &QComboBox::currentIndexChanged, this, &TfrmSiparisBilgi::choiceChanged);
    form->addRow(QStringLiteral("Sevk Tipi"), cmbSevkTipi);
    edtSevkDetay = new QLineEdit(this);
    edtSevkDetay->setObjectName(QStringLiteral("edtSevkDetay"));
    // Detail and explanation are read-only; only choiceChanged fills them.
    edtSevkDetay->setReadOnly(true);
    form->addRow(QStringLiteral("Detay"), edtSevkDetay);
    memSevkAciklama = new QPlainTextEdit(this);
    memSevkAciklama->setObjectName(QStringLiteral("memSevkAciklama"));
    memSevkAciklama->setReadOnly(true);
    memSevkAciklama->setMaximumHeight(80);
    form->addRow(QStringLiteral("Açıklama"), memSevkAciklama);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    // OK closes the dialog only when tryAccept passes. Otherwise the dialog stays open after
    // tryAccept's message.
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        if (tryAccept())
            accept();
    });
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(btnTamam);
    buttons->addWidget(btnIptal);
    layout->addLayout(buttons);
}

void TfrmSiparisBilgi::showEvent(QShowEvent *event)
{
    // prepare runs before the base show so the list is filled before the first paint. m_prepared
    // makes later shows do nothing.
    prepare();
    QDialog::showEvent(event);
}

void TfrmSiparisBilgi::prepare()
{
    // The hook is called at most once per dialog, even if prepare is also called directly.
    if (m_prepared)
        return;
    m_prepared = true;
    // With no hook the row set is empty, and the free-text path below is taken.
    m_types = m_hooks.shippingTypes ? m_hooks.shippingTypes() : RowSet();
    if (m_types.isEmpty()) {
        // No shipping types: the box takes any text.
        cmbSevkTipi->setEditable(true);
        cmbSevkTipi->clearEditText();
        return;
    }
    // Three-column model taken by position from the first three columns of each type row. The
    // combo box shows column 0, and the table popup shows all three columns.
    auto *model = new QStandardItemModel(0, 3, cmbSevkTipi);
    model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
    for (int r = 0; r < m_types.rowCount(); ++r) {
        QList<QStandardItem *> items;
        for (int c = 0; c < 3; ++c)
            items << new QStandardItem(m_types.value(r, c).toString());
        model->appendRow(items);
    }
    auto *view = new QTableView(cmbSevkTipi);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    cmbSevkTipi->setModel(model);
    cmbSevkTipi->setView(view);
    cmbSevkTipi->setModelColumn(0);
    view->setMinimumWidth(480);
    // Starts on row 0, which tryAccept does not count as chosen. choiceChanged is called directly
    // because selecting the same index need not signal a change.
    cmbSevkTipi->setCurrentIndex(0);
    choiceChanged();
}

void TfrmSiparisBilgi::choiceChanged()
{
    if (m_types.isEmpty())
        return;
    // The record whose type begins with the box text, case aside.
    const QString wanted = cmbSevkTipi->currentText();
    for (int r = 0; r < m_types.rowCount(); ++r) {
        if (m_types.value(r, 0).toString().startsWith(wanted, Qt::CaseInsensitive)) {
            edtSevkDetay->setText(m_types.value(r, 2).toString());
            memSevkAciklama->setPlainText(m_types.value(r, 1).toString());
            return;
        }
    }
    // No match leaves both fields empty.
    edtSevkDetay->clear();
    memSevkAciklama->clear();
}

bool TfrmSiparisBilgi::tryAccept()
{
    // In free-text mode, text that is only blanks counts as not chosen. In list mode any row after
    // row 0 counts as chosen.
    const bool chosen = m_types.isEmpty() ? !cmbSevkTipi->currentText().trimmed().isEmpty()
                                          : cmbSevkTipi->currentIndex() > 0;
    if (!chosen) {
        message(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), 1);
        return false;
    }
    return true;
}

QString TfrmSiparisBilgi::sevkFirma() const
{
    // Returns the box text even after Cancel. The caller tells the cases apart by ok.
    return cmbSevkTipi->currentText();
}

QString TfrmSiparisBilgi::sevkTipi() const
{
    if (!m_bakiyeTakibi)
        return {};
    return rdoBakiyeYok->isChecked() ? QStringLiteral("BYOK") : QStringLiteral("BVAR");
}

void TfrmSiparisBilgi::message(const QString &text, int kind)
{
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}

// The lambda holds db by reference and input by copy. db outlives the dialog because the dialog is
// local to this call. Both results are read after exec whatever the outcome.
ShippingChoice SiparisBilgiAl(Database &db, const ShippingDialogInput &input, QWidget *parent)
{
    TfrmSiparisBilgi::Hooks hooks;
    hooks.shippingTypes = [&db, input] { return Procedures::ap_CariSepetSevkTipiGetir(db, input.cariKodu, input.tip); };
    TfrmSiparisBilgi dialog(input.bakiyeTakibi, hooks, parent);
    ShippingChoice choice;
    choice.ok = dialog.exec() == QDialog::Accepted;
    choice.sevkFirma = dialog.sevkFirma();
    choice.sevkTipi = dialog.sevkTipi();
    return choice;
}
