/*
 * A fixed-size yes/no dialog with a question picture beside a centred, word-wrapped message; Evet
 * accepts and Hayır rejects. SoruSor builds one on the stack over the active window, sets the text
 * and runs it modally, so the caller waits for the answer.
 */
#include "common/ui/TfrmSorgu.h"

#include "common/ui/Pictures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSorgu::TfrmSorgu(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmSorgu"));
    setWindowTitle(QStringLiteral("Onay"));
    setFixedSize(326, 220);

    imgQuestion = pictureLabel(QStringLiteral("imgQuestion"),
                               standardPicture(this, QStyle::SP_MessageBoxQuestion, 48), this);
    imgQuestion->setFixedWidth(72);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setFont(dialogFont(15));
    // Plain text, so markup in the question is shown as typed.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);

    btnYes = new QPushButton(QStringLiteral("Evet"), this);
    btnYes->setObjectName(QStringLiteral("btnYes"));
    btnNo = new QPushButton(QStringLiteral("Hayır"), this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    connect(btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNo, &QPushButton::clicked, this, &QDialog::reject);

    auto *body = new QHBoxLayout;
    body->addWidget(imgQuestion);
    body->addWidget(lblMessage, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    buttons->addStretch();

    auto *root = new QVBoxLayout(this);
    root->addLayout(body, 1);
    root->addLayout(buttons);

    // Evet starts with the keyboard focus.
    btnYes->setFocus();
}

void TfrmSorgu::setMessage(const QString &text)
{
    lblMessage->setText(text);
}

QString TfrmSorgu::message() const
{
    return lblMessage->text();
}

bool SoruSor(const QString &text)
{
    // With no active window the dialog has no parent and stands alone; it is destroyed when
    // SoruSor returns.
    TfrmSorgu dialog(QApplication::activeWindow());
    dialog.setMessage(text);
    // Closing the window or pressing Escape also rejects, so only Evet gives true.
    return dialog.exec() == QDialog::Accepted;
}
