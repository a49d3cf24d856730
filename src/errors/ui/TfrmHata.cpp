/*
 * Shows one error in a fixed-size dialog and lets the user mail the report, save it as HTML,
 * continue or quit. The constructor fills read-only boxes and the memo from the error and the
 * context. report() reads those widgets back into ErrorReportFields, so the mailed or saved report
 * repeats what is on screen. Mailing and saving close the window only when they succeed; Continue
 * accepts, while Exit rejects and then calls the exit callback.
 */
#include "errors/ui/TfrmHata.h"

#include "common/FileVersion.h"
#include "common/ui/Pictures.h"
#include "common/ui/TfrmUyari.h"
#include "errors/ErrorLog.h"
#include "errors/ErrorReport.h"
#include "errors/TMailSend.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString TfrmHata::MailSubject = QStringLiteral("Hata Kaydı");

namespace {

QLineEdit *readOnlyBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // Shows the start of a long value rather than its end.
    box->setCursorPosition(0);
    return box;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Only btnDEVAM, the default button, answers Enter; the other buttons need a click.
    b->setAutoDefault(false);
    return b;
}

// The wait cursor for the life of the scope.
class WaitCursor
{
public:
    // The override cursor is restored even when the scope is left by an exception.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// A tool window that stays on top of other windows, with the main window as its parent when one is
// given.
TfrmHata::TfrmHata(const ErrorInfo &error, Context context, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("TfrmHata"));
    setWindowTitle(QStringLiteral("Hata"));
    setFixedSize(432, 448);

    // A caller may preset the version and the time; empty values are filled here, the version from
    // programVersion() and the time from the clock.
    if (m_context.version.isEmpty())
        m_context.version = programVersion();
    if (!m_context.shownAt.isValid())
        m_context.shownAt = QDateTime::currentDateTime();

    auto *picture = pictureLabel(QStringLiteral("picture"),
                                 standardPicture(this, QStyle::SP_MessageBoxCritical, 48), this);
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picture->setFixedWidth(64);

    // The time box shows shownAt, not the moment the error was thrown.
    edtZAMAN = readOnlyBox(QStringLiteral("edtZAMAN"), shortDateTimeText(m_context.shownAt), this);
    edtBASLIK = readOnlyBox(QStringLiteral("edtBASLIK"), m_context.caption, this);
    edtSINIF = readOnlyBox(QStringLiteral("edtSINIF"), error.className, this);
    edtGONDEREN = readOnlyBox(QStringLiteral("edtGONDEREN"), error.senderClass, this);
    edtVersiyon = readOnlyBox(QStringLiteral("edtVersiyon"), m_context.version, this);

    auto *fields = new QFormLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addRow(QStringLiteral("Oluşum Zamanı"), edtZAMAN);
    fields->addRow(QStringLiteral("Başlık"), edtBASLIK);
    fields->addRow(QStringLiteral("Sınıf Adı"), edtSINIF);
    fields->addRow(QStringLiteral("Hatayı Gönderen"), edtGONDEREN);
    fields->addRow(QStringLiteral("Program Versiyonu"), edtVersiyon);

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(fields, 1);

    memHATA = new QPlainTextEdit(this);
    memHATA->setObjectName(QStringLiteral("memHATA"));
    memHATA->setReadOnly(true);
    // The memo holds the three lines from errorDescriptionLines, with the message last.
    memHATA->setPlainText(errorDescriptionLines(error.message).join(QLatin1Char('\n')));
    auto *memoLabel = new QLabel(QStringLiteral("Hata açıklaması"), this);
    memoLabel->setBuddy(memHATA);

    btnPOSTA = button(QStringLiteral("btnPOSTA"), QStringLiteral("Hata Gönder"), this);
    btnKAYDET = button(QStringLiteral("btnKAYDET"), QStringLiteral("Kaydet"), this);
    btnDEVAM = button(QStringLiteral("btnDEVAM"), QStringLiteral("Devam"), this);
    btnExit = button(QStringLiteral("btnExit"), QStringLiteral("Çıkış"), this);
    btnDEVAM->setDefault(true);
    connect(btnPOSTA, &QPushButton::clicked, this, &TfrmHata::btnPOSTAClick);
    connect(btnKAYDET, &QPushButton::clicked, this, &TfrmHata::btnKAYDETClick);
    connect(btnDEVAM, &QPushButton::clicked, this, &TfrmHata::btnDEVAMClick);
    connect(btnExit, &QPushButton::clicked, this, &TfrmHata::btnExitClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnPOSTA);
    buttons->addWidget(btnKAYDET);
    buttons->addStretch(1);
    buttons->addWidget(btnDEVAM);
    buttons->addWidget(btnExit);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(memoLabel);
    layout->addWidget(memHATA, 1);
    layout->addLayout(buttons);
}

QStringList TfrmHata::report() const
{
    ErrorReportFields fields;
    fields.company = m_context.company;
    fields.customerCode = m_context.customerCode;
    fields.customerName = m_context.customerName;
    // Company and customer come from the context; every other field is read from the boxes.
    fields.version = edtVersiyon->text();
    fields.time = edtZAMAN->text();
    fields.caption = edtBASLIK->text();
    fields.className = edtSINIF->text();
    fields.sender = edtGONDEREN->text();
    fields.description = memHATA->toPlainText();
    return buildErrorReport(fields);
}

QString TfrmHata::askReportFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("*.html"));
    dialog.setDefaultSuffix(QStringLiteral("html"));
    // Cancelling gives an empty name, which the caller takes as "do nothing".
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void TfrmHata::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Sounds the system beep each time the window is shown.
    QApplication::beep();
}

void TfrmHata::btnPOSTAClick()
{
    const QStringList lines = report();
    bool sent = false;
    {
        WaitCursor wait;
        // The wait cursor covers reading the settings and the whole send, which can take up to 30
        // seconds, and it is gone before any message box appears.
        try {
            // An empty host, whether it comes from the settings or from a missing callback, skips
            // sending and counts as a failure.
            const MailSettings mail = m_context.mailSettings ? m_context.mailSettings() : MailSettings{};
            if (mail.host.isEmpty()) {
                qWarning("error report: no mail server is set");
            } else {
                TMailSend sender(mail);
                sent = sender.SendMesaj(mail.recipient, MailSubject, lines);
                if (!sent)
                    qWarning("error report: %s", qPrintable(sender.lastError()));
            }
        } catch (const std::exception &e) {
            // Settings errors never carry the secret they could not read.
            qWarning("error report: %s", e.what());
        }
    }
    if (sent) {
        MesajGoster(QStringLiteral("Hata başarıyla gönderildi"), 0);
        // Only a successful send closes the window; after a failure it stays open, so the user can
        // save or try again.
        accept();
    } else {
        MesajGoster(QStringLiteral("Hata gönderilemedi"), 1);
    }
}

void TfrmHata::btnKAYDETClick()
{
    const QStringList lines = report();
    // When chooseFileName is set, it replaces the file dialog; an empty result means the user
    // cancelled.
    QString fileName = m_context.chooseFileName ? m_context.chooseFileName(this)
                                                : askReportFileName(this);
    if (fileName.isEmpty())
        return;
    // "rapor" becomes "rapor.html", while "rapor.txt" keeps its own suffix.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".html");
    QString reason;
    // When saving fails, the reason is shown and the window stays open.
    if (!saveErrorReport(fileName, lines, &reason)) {
        MesajGoster(QStringLiteral("Hata : ") + reason, 1);
        return;
    }
    accept();
}

void TfrmHata::btnDEVAMClick()
{
    accept();
}

void TfrmHata::btnExitClick()
{
    // The dialog is closed with reject before the exit callback runs.
    reject();
    if (m_context.exitProgram)
        m_context.exitProgram();
}
