/*
 * Builds the "Stok Güncelleme" form from one order line: its fixed facts are shown read-only, and
 * its quantity and six discount rates can be edited. save turns the typed texts into a LineChange
 * for OrderDetail::changeLine. The constructor fills every box from the Line, and "Güncelle"
 * closes only when save returns true, so any refusal leaves the user's text in place. The dialog
 * keeps only the order number and the line's inckeyno, which save passes back to name the line.
 */
#include "orders/ui/TFrmStokGuncelleme.h"

#include "common/Format.h"
#include "common/ui/TfrmUyari.h"
#include "data/DbError.h"
#include "orders/OrderDetail.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString TFrmStokGuncelleme::FailedMessage = QStringLiteral("İşlem Tamamlanamadı..");

namespace {

const QString kAmount = QStringLiteral(",0.00;-,0.00");
const QString kNumber = QStringLiteral("0.####;-0.####");

// Creates a named child line edit, so a test or caller can find the box by its object name;
// read-only boxes hold values that save never reads back.
QLineEdit *box(QWidget *parent, const char *name, const QString &text, bool readOnly)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(readOnly);
    return edit;
}

} // namespace

TFrmStokGuncelleme::TFrmStokGuncelleme(Database &db, qint64 siparisNo, const Line &line, bool discountsLocked,
                                       QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_siparisNo(siparisNo)
    , m_inckeyno(line.inckeyno)
{
    setObjectName(QStringLiteral("TFrmStokGuncelleme"));
    setWindowTitle(QStringLiteral("Stok Güncelleme"));
    setModal(true);

    edtStokKodu = box(this, "edtStokKodu", line.stokKodu, true);
    edtStokAdi = box(this, "edtStokAdi", line.stokAdi, true);
    edtBrutFiyat = box(this, "edtBrutFiyat", Format::number(line.brutFiyat, kAmount), true);
    edtStokBakiye = box(this, "edtStokBakiye", Format::number(line.stokBakiye, kNumber), true);
    edtKoliAdedi = box(this, "edtKoliAdedi", Format::number(line.koliAdedi, kNumber), true);
    edtMiktar = box(this, "edtMiktar", Format::number(line.miktar, kNumber), false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    form->addRow(QStringLiteral("Stok Adı"), edtStokAdi);
    form->addRow(QStringLiteral("Brüt Fiyat"), edtBrutFiyat);
    form->addRow(QStringLiteral("Stok Bakiye"), edtStokBakiye);
    form->addRow(QStringLiteral("Koli Adedi"), edtKoliAdedi);
    form->addRow(QStringLiteral("Miktar"), edtMiktar);
    // The six discount boxes are named edtIsk1 to edtIsk6 and labelled ISK1 to ISK6, with box i
    // holding line.isk[i]. With discountsLocked they are disabled, so save reads back the values
    // they started with.
    for (size_t i = 0; i < edtIsk.size(); ++i) {
        const QByteArray name = "edtIsk" + QByteArray::number(int(i) + 1);
        edtIsk[i] = box(this, name.constData(), Format::number(line.isk[i], kNumber), false);
        edtIsk[i]->setEnabled(!discountsLocked);
        form->addRow(QStringLiteral("ISK%1").arg(i + 1), edtIsk[i]);
    }

    btnGuncelle = new QPushButton(QStringLiteral("Güncelle"), this);
    btnGuncelle->setObjectName(QStringLiteral("btnGuncelle"));
    btnGuncelle->setDefault(true);
    connect(btnGuncelle, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnGuncelle);
    buttons->addWidget(btnIptal);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Focus and selection start on the quantity, so typing replaces it at once.
    edtMiktar->setFocus();
    edtMiktar->selectAll();
}

bool TFrmStokGuncelleme::save()
{
    OrderDetail::LineChange change;
    change.inckeyno = m_inckeyno;
    // Every box is parsed before anything is written, and the first text Money::parseTyped refuses
    // stops the save with its message; a bad ISK3, for example, leaves the quantity unwritten too.
    const std::optional<Money> miktar = Money::parseTyped(edtMiktar->text());
    if (!miktar) {
        MesajGoster(OrderDetail::QuantityRefused, 1);
        return false;
    }
    change.miktar = *miktar;
    for (size_t i = 0; i < edtIsk.size(); ++i) {
        const std::optional<Money> rate = Money::parseTyped(edtIsk[i]->text());
        if (!rate) {
            MesajGoster(OrderDetail::DiscountRefused, 1);
            return false;
        }
        change.isk[i] = *rate;
    }
    // A Refused carries the store's own reason and shows it as kind 1, while a DbError shows only
    // FailedMessage as kind 2; either way the false result keeps the dialog open.
    try {
        OrderDetail::changeLine(m_db, m_siparisNo, change);
        return true;
    } catch (const OrderDetail::Refused &e) {
        MesajGoster(e.message(), 1);
    } catch (const DbError &) {
        MesajGoster(FailedMessage, 2);
    }
    return false;
}
