#pragma once

#include <QDialog>
#include <QString>

class Database;
class QPlainTextEdit;
class QPushButton;

// Why an order could not be transferred to the ERP (its HATAACK), with
// "Tekrar Dene" to put it back among the orders waiting for transfer and
// "İptal" to close.
class TfrmHataAciklama : public QDialog
{
    Q_OBJECT

public:
    static const QString StateChangedMessage;

    TfrmHataAciklama(Database &db, const QString &siparisNo, const QString &hataAck,
                     QWidget *parent = nullptr);

    // Opens the window for an order whose transfer failed (ONAYLANMIS "X") and
    // returns whether the order was put back; any other order gets no window
    // and false.
    static bool HataGoster(Database &db, const QString &siparisNo, const QString &onaylanmis,
                           const QString &hataAck, QWidget *parent = nullptr);

private:
    void retry();

    Database &m_db;
    QString m_siparisNo;
    QPlainTextEdit *m_explanation;
    QPushButton *m_retry;
    QPushButton *m_cancel;
};
