/*
 * Shows the recorded transfer-error text of one order in a read-only box and lets the user retry
 * the transfer or close the window. HataGoster is the entry point: it decides whether the window
 * opens, runs it modally and reports whether the retry went through.
 */
#include "errors/ui/TfrmHataAciklama.h"

#include "common/ui/TfrmUyari.h"
#include "errors/OrderRetry.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

const QString TfrmHataAciklama::StateChangedMessage =
    QStringLiteral("Siparişin durumu değişmiş; sipariş tekrar gönderilmedi.");

TfrmHataAciklama::TfrmHataAciklama(Database &db, const QString &siparisNo, const QString &hataAck,
                                   QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_siparisNo(siparisNo)
{
    setObjectName(QStringLiteral("TfrmHataAciklama"));
    setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
    // The window cannot be resized; the layout only arranges the text box and the button row
    // inside 377 by 340 pixels.
    setFixedSize(377, 340);

    m_explanation = new QPlainTextEdit(hataAck, this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setReadOnly(true);

    m_retry = new QPushButton(QStringLiteral("Tekrar Dene"), this);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_cancel = new QPushButton(QStringLiteral("İptal"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // Cancel is the default button, so pressing Enter closes the window without retrying.
    m_cancel->setDefault(true);
    connect(m_retry, &QPushButton::clicked, this, &TfrmHataAciklama::retry);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_retry);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_explanation, 1);
    layout->addLayout(buttons);
}

// Accepts only when retryFailedTransfer reports success. A false result shows StateChangedMessage
// and rejects, so the caller's exec() sees Rejected.
void TfrmHataAciklama::retry()
{
    // A data-layer error goes on to the application's error handler.
    if (retryFailedTransfer(m_db, m_siparisNo)) {
        accept();
        return;
    }
    MesajGoster(StateChangedMessage, 1);
    reject();
}

bool TfrmHataAciklama::HataGoster(Database &db, const QString &siparisNo, const QString &onaylanmis,
                                  const QString &hataAck, QWidget *parent)
{
    if (!hasFailedTransfer(onaylanmis))
        return false;
    // The QPointer becomes null if the window is destroyed while exec() runs, so the delete below
    // then acts on a null pointer and does nothing.
    QPointer<TfrmHataAciklama> window = new TfrmHataAciklama(db, siparisNo, hataAck, parent);
    const bool retried = window->exec() == QDialog::Accepted;
    delete window.data();
    return retried;
}
