/*
 * Collects a free-text request or suggestion for one customer and record, and writes it with
 * CustomerRequest::send when "Gönder" is pressed. The text is capped at CustomerRequest::MaxText
 * while typing, Enter is swallowed by the dialog's event filter, and neither button is
 * auto-default, so no key press alone sends or closes the dialog. Messages go to the Message
 * callback when it is set, otherwise to MesajGoster.
 */
#include "orders/ui/TfrmIstekSikayet.h"

#include "common/ui/TfrmUyari.h"
#include "orders/CustomerRequest.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

TfrmIstekSikayet::TfrmIstekSikayet(Database &db, const QString &cariKodu, const QString &kayitId, Message message,
                                   QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_cariKodu(cariKodu)
    , m_kayitId(kayitId)
    , m_message(std::move(message))
{
    setObjectName(QStringLiteral("TfrmIstekSikayet"));
    setWindowTitle(QStringLiteral("İstek Öneri Bildirimi"));
    resize(520, 320);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."), this);
    heading->setObjectName(QStringLiteral("lblBaslik"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    memMesaj = new QPlainTextEdit(this);
    memMesaj->setObjectName(QStringLiteral("memMesaj"));
    // The filter is installed on the text box, so eventFilter sees Return and Enter before the box
    // can break the text.
    memMesaj->installEventFilter(this);
    // The text stays within what the store keeps.
    connect(memMesaj, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = memMesaj->toPlainText();
        // Pasted text past the limit is cut to its first MaxText characters. setPlainText fires
        // textChanged again, but that second pass finds the text within the limit and stops;
        // moving the cursor to the end keeps typing at the tail.
        if (text.size() > CustomerRequest::MaxText) {
            memMesaj->setPlainText(text.left(CustomerRequest::MaxText));
            memMesaj->moveCursor(QTextCursor::End);
        }
    });
    layout->addWidget(memMesaj, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnGonder = new QPushButton(QStringLiteral("Gönder"), this);
    btnGonder->setObjectName(QStringLiteral("btnGonder"));
    btnGonder->setAutoDefault(false);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    buttons->addWidget(btnGonder);
    buttons->addWidget(btnIptal);
    layout->addLayout(buttons);
    connect(btnGonder, &QPushButton::clicked, this, &TfrmIstekSikayet::send);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    memMesaj->setFocus();
}

bool TfrmIstekSikayet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == memMesaj && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true consumes the key, so Return adds no line break and never reaches the
        // dialog; every other event goes to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmIstekSikayet::send()
{
    const auto tell = [this](const QString &text) {
        if (m_message)
            m_message(text, 1);
        else
            MesajGoster(text, 1);
    };
    // check returns an empty string for acceptable text, and otherwise the reason shown to the
    // user.
    const QString problem = CustomerRequest::check(memMesaj->toPlainText());
    if (!problem.isEmpty()) {
        tell(problem);
        memMesaj->setFocus();
        return false;
    }
    try {
        CustomerRequest::send(m_db, m_cariKodu, m_kayitId, memMesaj->toPlainText());
    } catch (const std::invalid_argument &e) {
        tell(QString::fromUtf8(e.what()));
        return false;
    }
    accept();
    return true;
}
