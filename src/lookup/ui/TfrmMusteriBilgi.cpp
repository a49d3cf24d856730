/*
 * Shows one customer's details read-only. A helper adds, for each of the four values, a captioned
 * group box holding a read-only text area sized to a fixed number of lines. The accessors read the
 * texts back from those areas.
 */
#include "lookup/ui/TfrmMusteriBilgi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit *area(QWidget *owner, QVBoxLayout *layout, const QString &name, const QString &caption,
                     const QString &text, int lines)
{
    auto *box = new QGroupBox(caption, owner);
    auto *inner = new QVBoxLayout(box);
    inner->setContentsMargins(6, 4, 6, 6);
    auto *edit = new QPlainTextEdit(box);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setPlainText(text);
    // With a line spacing of 16 pixels, 3 lines give a height of 60; the area does not grow with
    // longer text.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 12);
    inner->addWidget(edit);
    layout->addWidget(box);
    return edit;
}

} // namespace

TfrmMusteriBilgi::TfrmMusteriBilgi(const Values &values, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmMusteriBilgi"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));

    auto *layout = new QVBoxLayout(this);
    memTitle = area(this, layout, QStringLiteral("memTitle"), QStringLiteral("Müşteri Ünvanı"), values.cariIsim, 2);
    memAddress = area(this, layout, QStringLiteral("memAddress"), QStringLiteral("Müşteri Adresi"), values.adres, 3);
    // Joins province and district with " / ", so both empty still shows " / ".
    memPlace = area(this, layout, QStringLiteral("memPlace"), QStringLiteral("İl / İlçe"),
                    values.il + QStringLiteral(" / ") + values.ilce, 1);
    memPhone = area(this, layout, QStringLiteral("memPhone"), QStringLiteral("Telefon"), values.tel, 1);

    btnOk = new QPushButton(QStringLiteral("Tamam"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // The width is fixed at 420, and the height comes from the layout's size hint so that the four
    // areas and the button fit.
    resize(420, sizeHint().height());
}

QString TfrmMusteriBilgi::titleText() const
{
    return memTitle->toPlainText();
}

QString TfrmMusteriBilgi::addressText() const
{
    return memAddress->toPlainText();
}

QString TfrmMusteriBilgi::placeText() const
{
    return memPlace->toPlainText();
}

QString TfrmMusteriBilgi::phoneText() const
{
    return memPhone->toPlainText();
}
