/*
 * Shows a product's pictures in a tab widget, one page per picture from ProductPictures::load, for
 * the code held in a read-only header edit. The first load is posted from showEvent. Geri and
 * İleri move the ResultCursor, copy its stok_kodu and stok_adi into the header and load again.
 * Each picture is decoded with PictureDecoding, and a Broken one ends the loop by throwing
 * PictureError. The header's event filter turns a left press into a system window move.
 */
#include "productinfo/ui/TfrmResim.h"

#include "productinfo/ui/PictureDecoding.h"
#include "productinfo/ui/PictureView.h"
#include "productinfo/ui/ResultCursor.h"
#include "search/ProductPictures.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TfrmResim::TfrmResim(Database &db, const QString &sStok, const QString &sIsim, ResultCursor *fquery,
                     QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_cursor(fquery)
{
    setObjectName(QStringLiteral("TfrmResim"));
    setWindowTitle(QStringLiteral("Stok Resim"));
    resize(640, 520);

    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("pnlUst"));
    // Left presses on the header widget itself reach eventFilter, which starts the window move.
    m_header->installEventFilter(this);
    m_code = new QLineEdit(sStok, m_header);
    m_code->setObjectName(QStringLiteral("edtStokKodu"));
    m_name = new QLineEdit(sIsim, m_header);
    m_name->setObjectName(QStringLiteral("edtStokAdi"));
    for (QLineEdit *edit : {m_code, m_name}) {
        edit->setReadOnly(true);
        // The header only displays the product that loadPictures and step read through stockCode
        // and stockName.
        edit->setFocusPolicy(Qt::NoFocus);
    }
    auto *headerLayout = new QFormLayout(m_header);
    headerLayout->addRow(QStringLiteral("Stok Kodu"), m_code);
    headerLayout->addRow(QStringLiteral("Stok Adı"), m_name);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcResim"));

    m_back = new QPushButton(QStringLiteral("Geri"), this);
    m_back->setObjectName(QStringLiteral("btnGeri"));
    m_back->setToolTip(QStringLiteral("Önceki Ürün"));
    m_forward = new QPushButton(QStringLiteral("İleri"), this);
    m_forward->setObjectName(QStringLiteral("btnIleri"));
    m_forward->setToolTip(QStringLiteral("Sonraki Ürün"));
    auto *ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("btnTamam"));
    ok->setDefault(true);
    // Without a result set there is nothing to walk.
    m_back->setEnabled(m_cursor != nullptr);
    m_forward->setEnabled(m_cursor != nullptr);
    connect(m_back, &QPushButton::clicked, this, &TfrmResim::stepBack);
    connect(m_forward, &QPushButton::clicked, this, &TfrmResim::stepForward);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
}

TfrmResim::~TfrmResim() = default;

QString TfrmResim::stockCode() const
{
    return m_code->text();
}

QString TfrmResim::stockName() const
{
    return m_name->text();
}

PictureView *TfrmResim::picture(int page) const
{
    QWidget *w = m_pages->widget(page);
    return w ? w->findChild<PictureView *>() : nullptr;
}

void TfrmResim::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_loaded ensures later shows, after a hide, do not post another load.
    if (m_loaded)
        return;
    m_loaded = true;
    // After the window is up, so that a picture that cannot be read is
    // reported over the window with the pages before it.
    QTimer::singleShot(0, this, &TfrmResim::loadPictures);
}

bool TfrmResim::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmResim::clearPages()
{
    // removeTab does not delete the page widget, so it is deleted here, taking its PictureView
    // with it.
    while (m_pages->count() > 0) {
        QWidget *page = m_pages->widget(0);
        m_pages->removeTab(0);
        delete page;
    }
}

void TfrmResim::loadPictures()
{
    // Also set here, so a direct call before the first show keeps showEvent from posting another
    // load.
    m_loaded = true;
    clearPages();
    const QString code = stockCode();
    const QList<ProductPictures::Picture> pictures = ProductPictures::load(m_db, code);
    for (int i = 0; i < pictures.size(); ++i) {
        // The number is 1-based for tab captions, object names and the error; the third picture (i
        // = 2) becomes "Resim 3", "Page3" and "Image3".
        const int n = i + 1;
        const ProductPictures::Picture &p = pictures.at(i);
        const PictureDecoding::Result decoded = PictureDecoding::decode(p);
        if (decoded.outcome == PictureDecoding::Outcome::Broken) {
            // The throw skips the setCurrentIndex after the loop, so the first page is selected
            // here instead.
            m_pages->setCurrentIndex(0);
            throw PictureError(code, n, p);
        }
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("Page%1").arg(n));
        auto *view = new PictureView(page);
        view->setObjectName(QStringLiteral("Image%1").arg(n));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(view);
        // An outcome other than Animation, Still or Broken still adds a page, with the view left
        // empty.
        if (decoded.outcome == PictureDecoding::Outcome::Animation)
            view->showAnimation(p.bytes, decoded.image);
        else if (decoded.outcome == PictureDecoding::Outcome::Still)
            view->showStill(decoded.image);
        m_pages->addTab(page, QStringLiteral("Resim %1").arg(n));
    }
    m_pages->setCurrentIndex(0);
}

void TfrmResim::stepBack()
{
    step(-1);
}

void TfrmResim::stepForward()
{
    step(1);
}

void TfrmResim::step(int delta)
{
    if (!m_cursor)
        return;
    // The old pages go before the cursor moves. loadPictures clears again, which is then a no-op.
    clearPages();
    m_cursor->move(delta);
    m_code->setText(m_cursor->text(QStringLiteral("stok_kodu")));
    m_name->setText(m_cursor->text(QStringLiteral("stok_adi")));
    loadPictures();
}

void showProductPictures(Database &db, const QString &stokKodu, const QString &stokAdi, ResultCursor *cursor,
                         QWidget *parent)
{
    // The window is a stack object, so it is destroyed when exec returns or when an exception
    // leaves exec.
    TfrmResim window(db, stokKodu, stokAdi, cursor, parent);
    window.exec();
}
