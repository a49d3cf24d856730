/*
 * A brand picker that shows supplier brands as wrapping tiles. load reads the brands through
 * SupplierBrands and setBrands fills the tiles, making the first one current. A click stores that
 * tile's brand in m_chosen and accepts the dialog; İptal rejects it. Key releases, whether from
 * the dialog or forwarded by the event filter while the list has focus, move to the first brand
 * that starts with the typed character.
 */
#include "search/ui/TfrmTedarikci.h"

#include "search/SupplierBrands.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTedarikci::TfrmTedarikci(Database &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("TfrmTedarikci"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    resize(640, 420);
    auto *layout = new QVBoxLayout(this);
    // The cards: one framed tile per brand, in rows that wrap.
    cvTedarikci = new QListWidget(this);
    cvTedarikci->setObjectName(QStringLiteral("cvTedarikci"));
    cvTedarikci->setViewMode(QListView::IconMode);
    cvTedarikci->setFlow(QListView::LeftToRight);
    cvTedarikci->setWrapping(true);
    cvTedarikci->setResizeMode(QListView::Adjust);
    cvTedarikci->setMovement(QListView::Static);
    cvTedarikci->setUniformItemSizes(true);
    cvTedarikci->setGridSize(QSize(140, 44));
    cvTedarikci->setSpacing(4);
    cvTedarikci->setStyleSheet(QStringLiteral("QListWidget::item { border: 1px solid palette(mid); border-radius: 3px; }"));
    // The filter lets typed keys reach jumpTo while the list, not the dialog, has the focus.
    cvTedarikci->installEventFilter(this);
    layout->addWidget(cvTedarikci, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    buttons->addWidget(btnIptal);
    layout->addLayout(buttons);

    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(cvTedarikci, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // m_chosen is set before accept, so a caller that reads chosenBrand after the dialog
        // returns sees the clicked brand.
        m_chosen = item->text();
        accept();
    });
}

void TfrmTedarikci::load()
{
    setBrands(SupplierBrands::load(m_db));
}

void TfrmTedarikci::setBrands(const QStringList &brands)
{
    // m_brands is kept for jumpTo; items are added in the same order, so an index into it is also
    // the item's row.
    m_brands = brands;
    cvTedarikci->clear();
    for (const QString &brand : brands) {
        auto *item = new QListWidgetItem(brand, cvTedarikci);
        item->setTextAlignment(Qt::AlignCenter);
        // The 132×36 tile fits inside the 140×44 grid cell, leaving a margin around each border.
        item->setSizeHint(QSize(132, 36));
    }
    if (!brands.isEmpty())
        cvTedarikci->setCurrentRow(0);
}

QString TfrmTedarikci::currentBrand() const
{
    const QListWidgetItem *item = cvTedarikci->currentItem();
    return item ? item->text() : QString();
}

void TfrmTedarikci::jumpTo(const QString &prefix)
{
    const int index = SupplierBrands::firstStartingWith(m_brands, prefix);
    if (index >= 0) {
        cvTedarikci->setCurrentRow(index);
        cvTedarikci->scrollToItem(cvTedarikci->item(index));
    }
}

void TfrmTedarikci::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Letter keys stand for their upper-case letter, whatever the shift state.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        jumpTo(QString(QChar(key)));
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        jumpTo(event->text().left(1));
    QDialog::keyReleaseEvent(event);
}

// The cards have the focus: their key releases jump as the window's do.
bool TfrmTedarikci::eventFilter(QObject *watched, QEvent *event)
{
    // The list's own type-ahead would jump without regard to case.
    if (watched == cvTedarikci && event->type() == QEvent::KeyPress) {
        // Printable presses are swallowed so the list's own type-ahead does not move first;
        // arrows, Enter and other keys still reach the list.
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (!text.isEmpty() && text.at(0).isPrint())
            return true;
    }
    if (watched == cvTedarikci && event->type() == QEvent::KeyRelease) {
        // The release is handled here and consumed, so the list does not see it.
        keyReleaseEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
