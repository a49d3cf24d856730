/*
 * The sign-in dialog window. It builds its controls, fills them from the remembered sign-in when
 * shown, and sends every close through a SignInFlow that runs the checks. The constructor wires
 * the flow's hooks to the SignIn object (check, local connection, terminal, customer load) and to
 * the dialog's own message and update hooks. showEvent marks the flow ready, restores the boxes
 * and starts the picture download. done() asks the flow whether the dialog may close and, if so,
 * lets it store the remembered sign-in first. The two link labels open the port check and remote
 * support.
 */
#include "session/ui/TfrmGirisEkrani.h"

#include "common/AppState.h"
#include "common/FileVersion.h"
#include "common/ui/HelpWindows.h"
#include "common/ui/TfrmTransfer.h"
#include "common/ui/TfrmUyari.h"
#include "config/RememberedSignIn.h"
#include "config/SettingsError.h"
#include "config/TProperties.h"
#include "data/TDataListeModul.h"
#include "session/SignIn.h"
#include "session/SignInPicture.h"
#include "session/TProgramUser.h"
#include "session/ui/EnterMovesFocus.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 370;
constexpr int kHeight = 463;
constexpr int kPictureHeight = 190;

// The link's href is the object name, so linkActivated fires on a mouse or keyboard activation.
// The caption is HTML-escaped so characters such as & or < show as text.
QLabel *linkLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(name, caption.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

} // namespace

const QString TfrmGirisEkrani::RemoteSupportProgram = QStringLiteral("vuzaviravuDORE.exe");

TfrmGirisEkrani::TfrmGirisEkrani(SignIn &signIn, Hooks hooks, QWidget *parent)
    // A frame with a title and a close button only; as a window of its own it
    // keeps its own task-bar button.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_signIn(signIn)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TfrmGirisEkrani"));
    setWindowTitle(QStringLiteral("Giriş"));
    // The dialog is exactly as wide as the picture, so the picture spans the whole top.
    setFixedSize(kWidth, kHeight);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(kWidth, kPictureHeight);
    imgLogo->setAlignment(Qt::AlignCenter);
    // A downloaded picture of any size is stretched to 370 by 190.
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(builtInPicture());

    lblUserCode = new QLabel(QStringLiteral("Kullanıcı Kodu"), this);
    lblUserCode->setObjectName(QStringLiteral("lblUserCode"));
    edtUserCode = new QLineEdit(this);
    edtUserCode->setObjectName(QStringLiteral("edtUserCode"));
    lblUserCode->setBuddy(edtUserCode);

    lblPassword = new QLabel(QStringLiteral("Şifre"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(edtPassword);

    chkSifre = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
    chkSifre->setObjectName(QStringLiteral("chkSifre"));
    chkLocal = new QCheckBox(QStringLiteral("Local"), this);
    chkLocal->setObjectName(QStringLiteral("chkLocal"));

    btnGiris = new QPushButton(QStringLiteral("Giriş"), this);
    btnGiris->setObjectName(QStringLiteral("btnGiris"));
    btnGiris->setDefault(true);
    btnVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    btnVazgec->setObjectName(QStringLiteral("btnVazgec"));
    // Vazgeç is not auto-default. An Enter while it has focus therefore goes to the default Giriş
    // button instead of cancelling.
    btnVazgec->setAutoDefault(false);

    lnkPortKontrol = linkLabel(QStringLiteral("lnkPortKontrol"), QStringLiteral("Port Kontrol"), this);
    lnkYardim = linkLabel(QStringLiteral("lnkYardim"), QStringLiteral("Yardım"), this);

    lblTerminal = new QLabel(this);
    lblTerminal->setObjectName(QStringLiteral("lblTerminal"));
    lblVersiyon = new QLabel(this);
    lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));
    lblVersiyon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *form = new QGridLayout;
    form->setContentsMargins(24, 12, 24, 0);
    form->setVerticalSpacing(8);
    form->addWidget(lblUserCode, 0, 0);
    form->addWidget(edtUserCode, 0, 1);
    form->addWidget(lblPassword, 1, 0);
    form->addWidget(edtPassword, 1, 1);
    form->addWidget(chkSifre, 2, 1);
    form->addWidget(chkLocal, 3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 0, 24, 0);
    buttons->addStretch(1);
    buttons->addWidget(btnGiris);
    buttons->addWidget(btnVazgec);

    auto *links = new QHBoxLayout;
    links->setContentsMargins(24, 0, 24, 0);
    links->addWidget(lnkPortKontrol);
    links->addStretch(1);
    links->addWidget(lnkYardim);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(8, 0, 8, 6);
    footer->addWidget(lblTerminal);
    footer->addStretch(1);
    footer->addWidget(lblVersiyon);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(imgLogo);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch(1);
    layout->addLayout(links);
    layout->addLayout(footer);

    // Order: code, password, Giriş, Vazgeç, then the two boxes. An Enter in the password box,
    // turned into a Tab, lands on Giriş, and a second Enter presses it.
    setTabOrder(edtUserCode, edtPassword);
    setTabOrder(edtPassword, btnGiris);
    setTabOrder(btnGiris, btnVazgec);
    setTabOrder(btnVazgec, chkSifre);
    setTabOrder(chkSifre, chkLocal);

    // The filter is parented to the dialog, so it is deleted with it and removes its application
    // filter then.
    new EnterMovesFocus(this);

    // Creation: version, installation kind and terminal.
    lblVersiyon->setText(QStringLiteral("Versiyon: ") + programVersion());
    const Installation &installation = m_signIn.installation();
    // The box shows only for salesman-or-staff installations, but done() and openPortCheck() still
    // read its checked state.
    chkLocal->setVisible(installation.girisTuru == Installation::SalesmanOrStaff);

    SignInFlow::Hooks flowHooks;
    // The lambdas capture this; the flow holding them is owned by the dialog through m_flow.
    flowHooks.check = [this](const QString &code, const QString &password) {
        return m_signIn.KullaniciGirisTest(code, password, m_signIn.installation().girisTuru);
    };
    flowHooks.setLocalConnection = [this](bool local) { m_signIn.properties().setLocalConnection(local); };
    flowHooks.sessionTerminal = [this] { return m_signIn.user().TerninalNo; };
    flowHooks.loadCustomer = [this](const QString &code) {
        MusteriYukle(m_signIn.data().dbSirket, m_signIn.user(), code, m_hooks.customerDisplay);
    };
    flowHooks.message = [this](const QString &text, int kind) { message(text, kind); };
    flowHooks.updateAvailable = m_hooks.updateAvailable;
    flowHooks.runUpdate = m_hooks.runUpdate;
    // This RememberedSignIn is taken once here, while showEvent reads a fresh one each time the
    // boxes are filled.
    m_flow = std::make_unique<SignInFlow>(installation.girisTuru, RememberedSignIn(m_signIn.properties()),
                                          std::move(flowHooks), appState());

    // Both buttons go through accept() and reject(), which call done(), the same path Escape and
    // the title-bar close take.
    connect(btnGiris, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(lnkPortKontrol, &QLabel::linkActivated, this, [this] { openPortCheck(); });
    connect(lnkYardim, &QLabel::linkActivated, this, [this] { startRemoteSupport(); });
}

TfrmGirisEkrani::~TfrmGirisEkrani() = default;

QPixmap TfrmGirisEkrani::builtInPicture()
{
    // The picture is painted anew on each call, at the picture label's size.
    QPixmap picture(kWidth, kPictureHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, kPictureHeight);
    background.setColorAt(0, QColor(0x45, 0x45, 0x45));
    background.setColorAt(1, QColor(0x12, 0x12, 0x12));
    p.fillRect(picture.rect(), background);
    // A wheel: rim, hub and five spokes.
    const QPointF centre(70, kPictureHeight / 2.0);
    p.setPen(QPen(QColor(0xFF, 0xBA, 0x52), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 42, 42);
    p.setBrush(QColor(0xFF, 0xBA, 0x52));
    p.drawEllipse(centre, 10, 10);
    // Five spokes 72 degrees apart, each running from radius 12, just outside the hub of 10, to
    // 40, just inside the rim of 42.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(i * 72.0);
        p.drawLine(QPointF(0, 12), QPointF(0, 40));
        p.restore();
    }
    QFont title = p.font();
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(130, 55, 230, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dernova"));
    // The subtitle starts from the title font so the family stays; only size and weight change.
    QFont subtitle = p.font();
    subtitle.setPixelSize(14);
    subtitle.setBold(false);
    p.setFont(subtitle);
    p.setPen(QColor(0xFF, 0xED, 0xBF));
    p.drawText(QRectF(132, 100, 230, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Yedek Parça Satış"));
    p.end();
    return picture;
}

bool TfrmGirisEkrani::isReady() const
{
    return m_flow->isReady();
}

void TfrmGirisEkrani::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Marked after the base showEvent, so the flow is ready only once the dialog is being shown.
    m_flow->markReady();

    const RememberedSignIn remembered(m_signIn.properties());
    edtUserCode->setText(remembered.bayiKodu());
    chkLocal->setChecked(remembered.local());
    chkSifre->setChecked(remembered.passChk());
    lblTerminal->setText(QStringLiteral("Terminal : ") + QString::number(m_signIn.installation().terminalNo));
    // The remembered password is filled only when the remember box is ticked; otherwise the field
    // is cleared.
    edtPassword->setText(chkSifre->isChecked() ? remembered.pass() : QString());
    // With no remembered code, focus goes to the code box; with one, straight to the password.
    if (edtUserCode->text().isEmpty())
        edtUserCode->setFocus();
    else
        edtPassword->setFocus();

    loadPicture();
}

// The built-in picture shows until the downloaded one arrives; the download
// runs in the background, so the dialog answers at once.
void TfrmGirisEkrani::loadPicture()
{
    // Resets any picture downloaded by an earlier show, since each show starts a new download.
    imgLogo->setPixmap(builtInPicture());
    // A set hook wins even when it returns empty, and an empty address keeps the built-in picture.
    const QString address = m_hooks.pictureAddress ? m_hooks.pictureAddress()
                                                    : SignInPicture::addressOf(m_signIn.properties());
    if (address.isEmpty())
        return;
    // The download is parented to the dialog, so it is destroyed with it if the dialog goes first.
    auto *download = new SignInPictureDownload(address, SignInPicture::localPath(), 10000, this);
    connect(download, &SignInPictureDownload::finished, this, [this, download](const QString &path) {
        // deleteLater, because finished() is emitted from inside the download's own slot.
        download->deleteLater();
        showPicture(path);
    });
}

void TfrmGirisEkrani::showPicture(const QString &path)
{
    QPixmap downloaded;
    // An empty path or a file QPixmap cannot load keeps the built-in picture.
    if (!path.isEmpty() && downloaded.load(path))
        imgLogo->setPixmap(downloaded);
}

void TfrmGirisEkrani::done(int result)
{
    // The box is read once, so the check and the remembered sign-in use the same value.
    const bool local = chkLocal->isChecked();
    // A refused close returns before QDialog::done(): the dialog stays open and nothing is
    // remembered.
    if (!m_flow->closeRequested(result == QDialog::Accepted, edtUserCode->text(), edtPassword->text(), local))
        return;
    m_flow->closing(local, chkSifre->isChecked(), edtPassword->text());
    QDialog::done(result);
}

void TfrmGirisEkrani::openPortCheck()
{
    TProperties &properties = m_signIn.properties();
    QString host;
    int port = 0;
    try {
        // The box's current state is applied before host and port are read, so the check uses the
        // connection the user would sign in with. A SettingsError from any of the three calls
        // shows its message and skips the check.
        properties.setLocalConnection(chkLocal->isChecked());
        host = properties.HostName();
        port = properties.Port();
    } catch (const SettingsError &e) {
        message(e.message(), 1);
        return;
    }
    TfrmTransfer check(host, port, this);
    check.exec();
}

void TfrmGirisEkrani::startRemoteSupport()
{
    const QString failure = RemoteSupport::start(QCoreApplication::applicationDirPath());
    // An empty return means nothing to report; any other text is shown with the attention kind.
    if (!failure.isEmpty())
        message(failure, 1);
}

void TfrmGirisEkrani::message(const QString &text, int kind)
{
    // The flow's message hook also ends here, so a caller's message hook receives every message of
    // the dialog.
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}
