/*
 * A small dialog that tests whether the configured SQL port and the fixed ORV port of one host
 * accept connections, showing an open or closed picture for each. Both tests run through
 * PortAcikMi in checkPorts, and showEvent calls it every time the program shows the window, so
 * reopening the dialog checks again. The constructor only builds the rows, with the closed
 * pictures showing.
 */
#include "common/ui/TfrmTransfer.h"

#include "common/NetworkCheck.h"
#include "common/ui/Pictures.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Edge length of the open and closed pictures.
constexpr int kPictureSize = 20;
} // namespace

TfrmTransfer::TfrmTransfer(const QString &host, int sqlPort, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_host(host)
    , m_sqlPort(sqlPort)
{
    setObjectName(QStringLiteral("TfrmTransfer"));
    setWindowTitle(QStringLiteral("Port Kontrol"));
    setFixedSize(244, 168);

    lblSqlPort = new QLabel(QStringLiteral("SQL Port"), this);
    lblSqlPort->setObjectName(QStringLiteral("lblSqlPort"));
    lblOrvPort = new QLabel(QStringLiteral("ORV Port"), this);
    lblOrvPort->setObjectName(QStringLiteral("lblOrvPort"));
    const QPixmap on = portStatePicture(true, kPictureSize);
    const QPixmap off = portStatePicture(false, kPictureSize);
    imgSQLON = pictureLabel(QStringLiteral("imgSQLON"), on, this);
    imgSQLOFF = pictureLabel(QStringLiteral("imgSQLOFF"), off, this);
    imgORVON = pictureLabel(QStringLiteral("imgORVON"), on, this);
    imgORVOFF = pictureLabel(QStringLiteral("imgORVOFF"), off, this);

    // The open and the closed picture share one cell; one of them is shown.
    auto *rows = new QGridLayout;
    rows->addWidget(lblSqlPort, 0, 0);
    rows->addWidget(imgSQLON, 0, 1);
    rows->addWidget(imgSQLOFF, 0, 1);
    rows->addWidget(lblOrvPort, 1, 0);
    rows->addWidget(imgORVON, 1, 1);
    rows->addWidget(imgORVOFF, 1, 1);
    rows->setColumnStretch(0, 1);
    // Until the first check each row shows its closed picture.
    imgSQLON->hide();
    imgORVON->hide();

    btnOk = new QPushButton(QStringLiteral("Tamam"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addStretch();

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 16, 24, 12);
    root->addLayout(rows, 1);
    root->addLayout(buttons);
}

void TfrmTransfer::checkPorts()
{
    // The wait cursor covers both tests, which run one after the other on the calling thread; the
    // pictures change only after both have returned.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool sqlOpen = PortAcikMi(m_host, m_sqlPort);
    const bool orvOpen = PortAcikMi(m_host, orvPort);
    QApplication::restoreOverrideCursor();
    // Exactly one picture of each pair is visible afterwards, since each pair gets a value and its
    // negation.
    imgSQLON->setVisible(sqlOpen);
    imgSQLOFF->setVisible(!sqlOpen);
    imgORVON->setVisible(orvOpen);
    imgORVOFF->setVisible(!orvOpen);
}

void TfrmTransfer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and do not repeat the test; show() or exec() from the program does.
    if (!event->spontaneous())
        checkPorts();
}
