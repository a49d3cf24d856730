/*
 * A message dialog with three parts: one of three standard pictures in a fixed-width left column,
 * the message in the middle with a copy button above it, and Tamam on a white bar at the bottom.
 * All three pictures are built once, and setKind shows at most one of them. MesajGoster creates
 * the dialog over the active window, fills in the text and kind, and blocks in exec until it is
 * closed, ignoring the result.
 */
#include "common/ui/TfrmUyari.h"

#include "common/ui/Pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Width of the left column and edge length of its pictures.
constexpr int kPictureColumnWidth = 72;
constexpr int kPictureSize = 48;
} // namespace

TfrmUyari::TfrmUyari(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmUyari"));
    setFixedSize(360, 257);

    auto *pictureColumn = new QWidget(this);
    pictureColumn->setObjectName(QStringLiteral("pnlPicture"));
    pictureColumn->setFixedWidth(kPictureColumnWidth);
    imgOlumlu = pictureLabel(QStringLiteral("imgOlumlu"),
                             standardPicture(this, QStyle::SP_DialogApplyButton, kPictureSize),
                             pictureColumn);
    imgDikkat = pictureLabel(QStringLiteral("imgDikkat"),
                             standardPicture(this, QStyle::SP_MessageBoxWarning, kPictureSize),
                             pictureColumn);
    imgUyari = pictureLabel(QStringLiteral("imgUyari"),
                            standardPicture(this, QStyle::SP_MessageBoxCritical, kPictureSize),
                            pictureColumn);
    auto *pictures = new QVBoxLayout(pictureColumn);
    pictures->setContentsMargins(0, 0, 0, 0);
    pictures->addWidget(imgOlumlu);
    pictures->addWidget(imgDikkat);
    pictures->addWidget(imgUyari);

    lblMesaj = new QLabel(this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setFont(dialogFont(13));
    lblMesaj->setTextFormat(Qt::PlainText);
    lblMesaj->setAlignment(Qt::AlignCenter);
    lblMesaj->setWordWrap(true);
    // The message can be selected with the mouse, and btnCopy copies all of it.
    lblMesaj->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblMesaj->setMargin(6);

    btnCopy = new QToolButton(this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setIcon(copyIcon(14));
    btnCopy->setAutoRaise(true);
    btnCopy->setFixedSize(20, 20);
    // Clicking the copy button leaves the focus on Tamam.
    btnCopy->setFocusPolicy(Qt::NoFocus);
    connect(btnCopy, &QToolButton::clicked, this, &TfrmUyari::copyMessage);

    auto *messageColumn = new QVBoxLayout;
    messageColumn->setContentsMargins(0, 4, 4, 8);
    messageColumn->addWidget(btnCopy, 0, Qt::AlignRight);
    messageColumn->addWidget(lblMesaj, 1);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(pictureColumn);
    body->addLayout(messageColumn, 1);

    auto *bottomBar = new QWidget(this);
    bottomBar->setObjectName(QStringLiteral("pnlBottom"));
    // Without autofill, the white Window colour set in the palette would not be painted as the
    // bar's background.
    bottomBar->setAutoFillBackground(true);
    QPalette white = bottomBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    bottomBar->setPalette(white);
    bottomBar->setFixedHeight(48);

    btnOk = new QPushButton(QStringLiteral("Tamam"), bottomBar);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setMinimumWidth(90);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout(bottomBar);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addStretch();

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(body, 1);
    root->addWidget(bottomBar);

    // -1 matches no kind, so no picture shows until a caller sets one.
    setKind(-1);
    btnOk->setFocus();
}

void TfrmUyari::setMessage(const QString &text)
{
    lblMesaj->setText(text);
}

QString TfrmUyari::message() const
{
    return lblMesaj->text();
}

void TfrmUyari::setKind(int kind)
{
    // Each picture compares the kind on its own: 1 shows only imgDikkat, while 5 or -1 hides all
    // three and leaves the column empty.
    imgOlumlu->setVisible(kind == Positive);
    imgDikkat->setVisible(kind == Attention);
    imgUyari->setVisible(kind == Warning);
}

void TfrmUyari::copyMessage()
{
    // Copies the label's current text, which is the whole message.
    QGuiApplication::clipboard()->setText(lblMesaj->text());
}

void MesajGoster(const QString &text, int kind)
{
    // Stack-allocated, so the dialog is destroyed when the function returns; without an active
    // window it has no parent.
    TfrmUyari dialog(QApplication::activeWindow());
    dialog.setMessage(text);
    dialog.setKind(kind);
    dialog.exec();
}
