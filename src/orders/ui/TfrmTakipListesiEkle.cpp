/*
 * Builds the add-to-follow-up dialog. The product code and name are shown read-only, and a spin
 * box in Turkish locale takes a whole quantity from 0 to Basket::MaxQuantity. addToList sends the
 * customer, the shown stock code and the quantity to FollowUp::add and acts on the result. Added
 * accepts the dialog, AlreadyFollowed shows a message and rejects it, and NoQuantity keeps it
 * open. Messages use the optional callback, with MesajGoster as the fallback.
 */
#include "orders/ui/TfrmTakipListesiEkle.h"

#include "common/ui/TfrmUyari.h"
#include "orders/FollowUpList.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same widget, so creating and naming fit in one expression.
template <class T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TfrmTakipListesiEkle::TfrmTakipListesiEkle(Database &db, const QString &cariKodu, const QString &fStokKodu,
                                           const QString &fStokAdi, Message message, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_cariKodu(cariKodu)
    , m_message(std::move(message))
{
    setObjectName(QStringLiteral("TfrmTakipListesiEkle"));
    setWindowTitle(QStringLiteral("Takip Listesine Ekle"));
    auto *layout = new QVBoxLayout(this);

    auto *product = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
    auto *productForm = new QFormLayout(product);
    edtStokKodu = named(new QLineEdit(fStokKodu, product), "edtStokKodu");
    edtStokAdi = named(new QLineEdit(fStokAdi, product), "edtStokAdi");
    edtStokKodu->setReadOnly(true);
    edtStokAdi->setReadOnly(true);
    edtStokAdi->setMinimumWidth(320);
    productForm->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    productForm->addRow(QStringLiteral("Ürün Adı"), edtStokAdi);
    layout->addWidget(product);

    auto *order = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
    auto *orderForm = new QFormLayout(order);
    // Whole numbers with the thousands point (",0.;-,0.").
    edtMiktar = named(new QSpinBox(order), "edtMiktar");
    // The Turkish locale groups thousands with a point, e.g. 12500 is shown as 12.500.
    edtMiktar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    edtMiktar->setGroupSeparatorShown(true);
    // 0 lies within the range, so it can be entered; the NoQuantity case in addToList handles it.
    edtMiktar->setRange(0, int(Basket::MaxQuantity));
    edtMiktar->setAlignment(Qt::AlignRight);
    orderForm->addRow(QStringLiteral("Miktar"), edtMiktar);
    layout->addWidget(order);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnTakibeEkle = named(new QPushButton(QStringLiteral("Takibe Ekle"), this), "btnTakibeEkle");
    btnIptal = named(new QPushButton(QStringLiteral("İptal"), this), "btnIptal");
    btnTakibeEkle->setDefault(true);
    buttons->addWidget(btnTakibeEkle);
    buttons->addWidget(btnIptal);
    layout->addLayout(buttons);

    connect(btnTakibeEkle, &QPushButton::clicked, this, &TfrmTakipListesiEkle::addToList);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // The focus starts on the quantity, the one editable field.
    edtMiktar->setFocus();
}

void TfrmTakipListesiEkle::addToList()
{
    // Commits text that was typed but not yet taken by the spin box, so value() reads what is on
    // screen, e.g. "250" typed just before Enter.
    edtMiktar->interpretText();
    // The spin box's whole number becomes a Money amount for FollowUp::add.
    switch (FollowUp::add(m_db, m_cariKodu, edtStokKodu->text(), Money::fromInteger(edtMiktar->value()))) {
    case FollowUp::AddResult::Added:
        accept();
        return;
    // A product that is already followed rejects the dialog instead of accepting it, so the caller
    // can tell it apart from Added.
    case FollowUp::AddResult::AlreadyFollowed: {
        const QString text = QStringLiteral("Daha önce Takip listesine eklemişsiniz.");
        if (m_message)
            m_message(text, 1);
        else
            MesajGoster(text, 1);
        reject();
        return;
    }
    // Selecting the text lets the next typing replace the rejected quantity.
    case FollowUp::AddResult::NoQuantity:
        edtMiktar->setFocus();
        edtMiktar->selectAll();
        return;
    }
}
