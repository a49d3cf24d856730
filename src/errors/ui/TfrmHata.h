#pragma once

#include "errors/ErrorInfo.h"
#include "errors/MailSettings.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The error window: when and where the error happened, its class, the object
// that raised it, the program version and the message; the user can mail the
// report ("Hata Gönder"), save it ("Kaydet"), go on ("Devam") or leave the
// program ("Çıkış").  A tool window that stays on top; it beeps when shown.
class TfrmHata : public QDialog
{
    Q_OBJECT

public:
    static const QString MailSubject; // "Hata Kaydı"

    struct Context
    {
        QString caption;                                  // caption of the main window
        QString version;                                  // empty: programVersion()
        QDateTime shownAt;                                // invalid: now
        QString company;                                  // server setting Company
        QString customerCode;
        QString customerName;
        std::function<MailSettings()> mailSettings;       // read when mailing
        std::function<QString(QWidget *)> chooseFileName; // empty: the save dialog
        std::function<void()> exitProgram;                // end without the exit question
    };

    explicit TfrmHata(const ErrorInfo &error, Context context, QWidget *parent = nullptr);

    // The HTML report of what the window shows.
    QStringList report() const;

    // The save dialog: filter "*.html", default suffix "html"; empty when
    // cancelled.
    static QString askReportFileName(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnPOSTAClick();
    void btnKAYDETClick();
    void btnDEVAMClick();
    void btnExitClick();

    Context m_context;
    QLineEdit *edtZAMAN;
    QLineEdit *edtBASLIK;
    QLineEdit *edtSINIF;
    QLineEdit *edtGONDEREN;
    QLineEdit *edtVersiyon;
    QPlainTextEdit *memHATA;
    QPushButton *btnPOSTA;
    QPushButton *btnKAYDET;
    QPushButton *btnDEVAM;
    QPushButton *btnExit;
};
