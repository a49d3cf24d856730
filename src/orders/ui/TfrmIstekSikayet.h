#pragma once

#include <QDialog>

#include <functional>

class Database;
class QPlainTextEdit;
class QPushButton;

// "İstek Öneri Bildirimi": a request or suggestion written for the current
// customer and sent with "Gönder".  Enter does not break the text.
class TfrmIstekSikayet : public QDialog
{
    Q_OBJECT
public:
    using Message = std::function<void(const QString &text, int kind)>; // MesajGoster when not set

    TfrmIstekSikayet(Database &db, const QString &cariKodu, const QString &kayitId, Message message = {},
                     QWidget *parent = nullptr);

    // "Gönder": true when the request was written and the dialog closed.
    bool send();

    QPlainTextEdit *text() const { return memMesaj; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Database &m_db;
    QString m_cariKodu;
    QString m_kayitId;
    Message m_message;
    QPlainTextEdit *memMesaj;
    QPushButton *btnGonder;
    QPushButton *btnIptal;
};
