/*
 * Builds the main window's tool bar from a table, a name bar with a hidden representative group, a
 * tab-less work area and a six-panel status bar, then drives the window's life cycle. FormCreate
 * creates the settings object and runs the create hooks; FormShow fills gaps in the stored start
 * hooks with defaults and runs StartSequence; closeEvent asks CloseDecision and then ProgramClose
 * runs ShutdownRoutine. Tool actions are found by button name in m_toolActions, pages by object
 * name and status panels by index. Dimming behind modal dialogs goes through a ModalDimmer that
 * calls the TFormArkaplan given to setDimmingBackground.
 */
#include "app/ui/TfrmListeMain.h"
#include "config/AppearanceColors.h"
#include "config/ui/AppearanceStyle.h"

#include "common/AppState.h"
#include "app/MainTimers.h"
#include "app/OpenStoreFromSettings.h"
#include "app/ui/GridWheelFilter.h"
#include "app/ui/KeyPreviewFilter.h"
#include "app/ui/ModalDimmer.h"
#include "app/ui/TFormArkaplan.h"
#include "common/FileVersion.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "config/Appearance.h"
#include "config/TProperties.h"
#include "data/TDataListeModul.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row of the tool bar table; buildToolBar turns each row into an action and its button.
struct ToolButtonEntry
{
    // Becomes the button's object name and its key in m_toolActions.
    const char *name;
    const char *caption; // shown on the button; empty for a picture-only button
    const char *hint;    // tool tip; the caption when empty
    // SP_CustomBase means no icon is set on the action.
    QStyle::StandardPixmap picture;
    bool hidden;         // shown by the area that owns it when its condition holds
};

// The buttons of tbrMain in their order.
const ToolButtonEntry kToolButtons[] = {
    {"btnSepet", "Sepet", "", QStyle::SP_CustomBase, false},
    {"btnKampanya", "Kampanya ve Duyurular", "", QStyle::SP_CustomBase, true},
    {"btnTaccat", "", "", QStyle::SP_CustomBase, false},
    {"btnFinans", "Finans", "", QStyle::SP_CustomBase, false},
    {"btnStok", "Stok", "", QStyle::SP_CustomBase, false},
    {"btnSiparis", "Sipariş", "", QStyle::SP_CustomBase, false},
    {"btnArama", "Arama", "", QStyle::SP_CustomBase, false},
    {"btnKatalog", "Kataloglar", "", QStyle::SP_CustomBase, false},
    {"btnPlasiyer", "Plasiyer", "", QStyle::SP_CustomBase, true},
    {"btnSatisDestek", "Satış\nDestek", "", QStyle::SP_CustomBase, true},
    {"btnSanalPos", "Sanal Pos", "", QStyle::SP_CustomBase, true},
    {"btnIstekSikayet", "İstek Öneri", "", QStyle::SP_CustomBase, false},
    {"btnIade", "İade", "", QStyle::SP_CustomBase, true},
    {"btnHelp", "", "ROR Ovaduvo", QStyle::SP_DialogHelpButton, false},
    {"btnRemoteDesktop", "", "Uzaktan Yardım", QStyle::SP_ComputerIcon, false},
    {"btnPasswordChange", "", "Şifre değiştir", QStyle::SP_DialogResetButton, false},
    {"btnTakipDenetle", "Takip Listesi Denetle", "", QStyle::SP_CustomBase, false},
    {"RzToolButton1", "", "Kısayol Tuşları", QStyle::SP_FileDialogDetailedView, false},
    {"btnCariRehber", "", "Cari Rehber", QStyle::SP_DirHomeIcon, false},
    {"btnVade", "", "Ortalama Vade Hesabı", QStyle::SP_FileDialogInfoView, false},
    {"btnMusteriBilgi", "", "Müşteri Bilgileri", QStyle::SP_FileDialogContentsView, true},
};

// Pixel widths of the first five status panels; the last panel stretches, which is why the array
// has PanelCount - 1 entries.
constexpr int kPanelWidths[TfrmListeMain::PanelCount - 1] = {160, 380, 100, 80, 150};


} // namespace

TfrmListeMain::TfrmListeMain(QWidget *parent)
    : QMainWindow(parent)
    , m_timers(new MainTimers(this))
{
    // The object name is used in the status bar panel names' pattern only by convention; here it
    // names the window for style sheets and lookups.
    setObjectName(QStringLiteral("TfrmListeMain"));
    // The window opens maximised.
    setWindowState(Qt::WindowMaximized);

    // The tool bar comes first because it creates ackCariSecim and tmrAktif, which later calls
    // use.
    buildToolBar();
    buildCentralArea();
    buildStatusBar();

    m_keyPreview = new KeyPreviewFilter(this);
    m_wheelFilter = new GridWheelFilter(this);
    // The shut-down routine keeps a reference to the timers object, which is a child of this
    // window.
    m_shutdown = std::make_unique<ShutdownRoutine>(*m_timers);
}

// Defined here, where TProperties is a complete type, so the unique_ptr members can be destroyed.
TfrmListeMain::~TfrmListeMain() = default;

void TfrmListeMain::buildToolBar()
{
    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setMovable(false);
    tbrMain->setFloatable(false);
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The tool bar offers no right-click menu.
    tbrMain->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, tbrMain);

    // Both actions are created before the loop so the loop reuses them for btnSepet and
    // btnCariRehber instead of making new ones.
    actSepet = new QAction(this);
    actSepet->setObjectName(QStringLiteral("actSepet"));
    ackCariSecim = new QAction(this);
    ackCariSecim->setObjectName(QStringLiteral("ackCariSecim"));

    for (const ToolButtonEntry &entry : kToolButtons) {
        const QString name = QLatin1String(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        const QString hint = QString::fromUtf8(entry.hint);
        // Example: "btnSepet" gets actSepet, "btnCariRehber" gets ackCariSecim, every other row a
        // fresh action owned by the window.
        QAction *action = name == QLatin1String("btnSepet")        ? actSepet
                        : name == QLatin1String("btnCariRehber")   ? ackCariSecim
                                                                   : new QAction(this);
        // A picture-only row takes its hint as text; btnHelp's text becomes its hint string.
        action->setText(caption.isEmpty() ? hint : caption);
        // A missing hint falls back to the caption on one line: "Satış\nDestek" becomes "Satış
        // Destek".
        action->setToolTip(hint.isEmpty() ? QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')) : hint);
        if (entry.picture != QStyle::SP_CustomBase)
            action->setIcon(style()->standardIcon(entry.picture));
        tbrMain->addAction(action);
        // widgetForAction returns the QToolButton the tool bar made for the action; the cast
        // result is used without a null check.
        auto *button = qobject_cast<QToolButton *>(tbrMain->widgetForAction(action));
        button->setObjectName(name);
        // Buttons with only a hint show just their icon, not their text under it.
        if (caption.isEmpty() && !hint.isEmpty())
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        action->setVisible(!entry.hidden);
        // Keyed by the row name, not by the action's object name, so later renaming the action
        // does not change the key.
        m_toolActions.insert(name, action);
    }
    // "Müşteri Bilgileri" is the action actMusteriBilgileri, also on Ctrl+X;
    // the settings show and enable it for salesmen and staff.
    if (QAction *info = m_toolActions.value(QStringLiteral("btnMusteriBilgi"))) {
        // The action is renamed, but stays reachable as toolAction("btnMusteriBilgi").
        info->setObjectName(QStringLiteral("actMusteriBilgileri"));
        info->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        // WindowShortcut makes Ctrl+X work anywhere in this window; the action starts disabled, so
        // the shortcut does nothing until enabled.
        info->setShortcutContext(Qt::WindowShortcut);
        info->setEnabled(false);
    }
    // Customer selection is for salesmen and customers with several accounts;
    // the start sequence makes it available.
    setCustomerSelectionAvailable(false);

    // The expanding spacer pushes the active-time label to the right end of the tool bar.
    auto *spacer = new QWidget(tbrMain);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tbrMain->addWidget(spacer);

    tmrAktif = new QLabel(tbrMain);
    tmrAktif->setObjectName(QStringLiteral("tmrAktif"));
    QFont bold = tmrAktif->font();
    bold.setBold(true);
    tmrAktif->setFont(bold);
    // Shows the counter's text before the first tick.
    tmrAktif->setText(m_activeTime.text());
    tmrAktif->setContentsMargins(8, 0, 8, 0);
    tbrMain->addWidget(tmrAktif);

    m_activeTimeTick = new QTimer(this);
    m_activeTimeTick->setObjectName(QStringLiteral("activeTimeTick"));
    // One tick a second while the program is active; ActivePrg starts it and DeactivePrg stops it.
    m_activeTimeTick->setInterval(1000);
    connect(m_activeTimeTick, &QTimer::timeout, this, &TfrmListeMain::updateActiveTime);
}

void TfrmListeMain::buildCentralArea()
{
    // The central widget stacks the name bar above the work area; addBottomBand appends further
    // bands beneath.
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMain"));

    pnlMusteriAdi = new QWidget(central);
    pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
    // Needed so a style-sheet background is painted on this plain QWidget.
    pnlMusteriAdi->setAttribute(Qt::WA_StyledBackground);
    lblMusteriAdi = new QLabel(pnlMusteriAdi);
    lblMusteriAdi->setObjectName(QStringLiteral("lblMusteriAdi"));
    QFont nameFont = lblMusteriAdi->font();
    nameFont.setBold(true);
    nameFont.setPixelSize(16);
    lblMusteriAdi->setFont(nameFont);

    grpTemsilci = new QGroupBox(pnlMusteriAdi);
    grpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    lblTemsilciAdi = new QLabel(grpTemsilci);
    lblTemsilciAdi->setObjectName(QStringLiteral("lblTemsilciAdi"));
    lblTemsilciCep = new QLabel(grpTemsilci);
    lblTemsilciCep->setObjectName(QStringLiteral("lblTemsilciCep"));
    lblTemsilciMail = new QLabel(grpTemsilci);
    lblTemsilciMail->setObjectName(QStringLiteral("lblTemsilciMail"));
    btnTemsilciChat = new QToolButton(grpTemsilci);
    btnTemsilciChat->setObjectName(QStringLiteral("btnTemsilciChat"));
    btnTemsilciChat->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    btnTemsilciChat->setToolTip(QStringLiteral("Temsilcinize yazın"));
    btnTemsilciChat->setAutoRaise(true);
    connect(btnTemsilciChat, &QToolButton::clicked, this, &TfrmListeMain::representativeChatClicked);
    auto *representative = new QHBoxLayout(grpTemsilci);
    representative->setContentsMargins(4, 0, 4, 0);
    representative->addWidget(lblTemsilciAdi);
    representative->addWidget(lblTemsilciCep);
    representative->addWidget(lblTemsilciMail);
    representative->addWidget(btnTemsilciChat);
    // Hidden until showRepresentative is called.
    grpTemsilci->hide();

    auto *nameBar = new QHBoxLayout(pnlMusteriAdi);
    nameBar->setContentsMargins(8, 2, 8, 2);
    // Stretch 1 gives the name label all spare width, keeping the representative group at the
    // right.
    nameBar->addWidget(lblMusteriAdi, 1);
    nameBar->addWidget(grpTemsilci);

    pgcWorkArea = new QTabWidget(central);
    pgcWorkArea->setObjectName(QStringLiteral("pgcWorkArea"));
    pgcWorkArea->setDocumentMode(true);
    // With the tab bar hidden, pages change only through code such as showPage.
    pgcWorkArea->tabBar()->hide();
    connect(pgcWorkArea, &QTabWidget::currentChanged, this, [this](int index) {
        // widget() is null for index -1, so no signal is sent when no page is current.
        if (QWidget *page = pgcWorkArea->widget(index))
            emit pageShown(page->objectName());
    });

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlMusteriAdi);
    layout->addWidget(pgcWorkArea, 1);
    setCentralWidget(central);
}

void TfrmListeMain::buildStatusBar()
{
    StBarMain = new QStatusBar(this);
    StBarMain->setObjectName(QStringLiteral("StBarMain"));
    // Panels are stored in m_panels in creation order, so panel(i) is StBarMainPanel<i>.
    for (int i = 0; i < PanelCount; ++i) {
        auto *label = new QLabel(StBarMain);
        label->setObjectName(QStringLiteral("StBarMainPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < PanelCount - 1) {
            label->setFixedWidth(kPanelWidths[i]);
            StBarMain->addWidget(label);
        } else {
            // A zero minimum lets the last panel shrink instead of widening the window when its
            // text is long.
            label->setMinimumWidth(0);
            StBarMain->addWidget(label, 1);
        }
        m_panels.append(label);
    }
    setStatusBar(StBarMain);
}

// --- life cycle -----------------------------------------------------------------

void TfrmListeMain::FormCreate()
{
    lblTemsilciAdi->clear();
    if (m_createHooks.resetSearchHistory)
        m_createHooks.resetSearchHistory();
    // From here on properties() is non-null and the appearance can be read from it.
    m_properties = std::make_unique<TProperties>();
    applyAppearance(*m_properties);
    if (m_createHooks.configureUpdates)
        m_createHooks.configureUpdates();
    if (m_createHooks.installErrorCapture)
        m_createHooks.installErrorCapture();
    // Each later change of application state starts or stops the active-time counter.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            ActivePrg();
        else
            DeactivePrg();
    });
    // If the application is already active, no state-change signal will come for it, so the
    // counter starts now.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        ActivePrg();
    if (m_createHooks.createSessionObjects)
        m_createHooks.createSessionObjects();
    if (m_createHooks.buildFinanceColumns)
        m_createHooks.buildFinanceColumns();
}

bool TfrmListeMain::FormShow()
{
    // A copy, so the stored hooks stay as given and the defaults below apply only to this run.
    StartSequence::Hooks hooks = m_startHooks;
    const auto finishPages = hooks.finishPages;
    // The wrapper sets the window title from the server company name before the caller's
    // finishPages runs.
    hooks.finishPages = [this, finishPages] {
        if (m_properties)
            setWindowTitle(m_properties->server().Company);
        if (finishPages)
            finishPages();
    };
    // Defaults are filled in only where the caller left a hook empty.
    if (!hooks.installModalHooks)
        hooks.installModalHooks = [this] { installModalHooks(); };
    if (!hooks.message)
        hooks.message = [](const QString &text, int kind) { MesajGoster(text, kind); };

    StartSequence sequence(appState(), *m_timers, std::move(hooks));
    switch (sequence.run()) {
    case StartSequence::Outcome::Working:
        return true;
    case StartSequence::Outcome::NoSignIn:
        openStoreWithoutSignIn();
        return true;
    case StartSequence::Outcome::Ended:
        break;
    }
    // Only the Ended outcome reaches here; close() goes through closeEvent.
    close();
    return false;
}

void TfrmListeMain::openStoreWithoutSignIn()
{
    // Panel 0 always shows the not-signed-in text, even when the store cannot be tried.
    setPanelText(0, QStringLiteral("Giriş yapılmadı"));
    // Without settings or a data module nothing is opened and panel 1 is left unchanged.
    if (!m_properties || !m_dataModule)
        return;
    const StoreOpenResult result = openStoreFromSettings(
        *m_properties, *m_dataModule, QStringLiteral("dernova.v") + programVersion());
    // Success puts the store text in panel 1; failure puts a fixed text there and shows the error
    // in a message of kind 1.
    if (result.opened) {
        setPanelText(1, QStringLiteral("Veritabanı : ") + result.text);
        return;
    }
    setPanelText(1, QStringLiteral("Veritabanı açılamadı"));
    MesajGoster(QStringLiteral("Hata : ") + result.text, 1);
}

void TfrmListeMain::ProgramClose()
{
    ShutdownRoutine::Hooks &hooks = m_shutdown->hooks();
    // The stored hooks are copied into the routine each time, replacing any set there before.
    hooks = m_shutdownHooks;
    if (!hooks.closeAppDatabase) {
        hooks.closeAppDatabase = [this] {
            if (m_dataModule && m_dataModule->dbSirket.isOpen())
                m_dataModule->dbSirket.close();
        };
    }
    if (!hooks.freeSettings)
        hooks.freeSettings = [this] { m_properties.reset(); };
    // After this, freeSettings may have reset m_properties, so properties(), dimmingOn() and
    // basketQuestionOn() see no settings.
    m_shutdown->run();
}

void TfrmListeMain::closeEvent(QCloseEvent *event)
{
    // Once shut-down has run, the close is accepted without asking again.
    if (!m_shutdown->hasRun()) {
        CloseDecision::Hooks hooks = m_closeHooks;
        if (!hooks.ask)
            hooks.ask = [](const QString &question) { return SoruSor(question); };
        if (!hooks.showBasket) {
            hooks.showBasket = [this] { showPage(QStringLiteral("tabSepet")); };
        }
        // The basket question depends on the server setting IsSepetSorgu, read as off when there
        // is no settings object; a refusal keeps the window open.
        if (!CloseDecision(std::move(hooks)).canClose(appState().SignedIn, basketQuestionOn())) {
            event->ignore();
            return;
        }
        ProgramClose();
    }
    event->accept();
}

bool TfrmListeMain::basketQuestionOn() const
{
    // False before FormCreate and after the settings object is freed.
    return m_properties && m_properties->server().IsSepetSorgu;
}

bool TfrmListeMain::dimmingOn() const
{
    // False before FormCreate and after the settings object is freed, so no dimming then.
    return m_properties && m_properties->server().EkrarKarartma;
}

void TfrmListeMain::setDimmingBackground(TFormArkaplan *background)
{
    m_dimmingBackground = background;
    // The dimmer is made once, with the first non-null background; later calls only change the
    // background its callbacks reach.
    if (background && !m_modalDimmer) {
        m_modalDimmer = new ModalDimmer(
            [this] {
                // m_dimmingBackground is a QPointer, so a destroyed or cleared background turns
                // both callbacks into no-ops.
                if (m_dimmingBackground)
                    m_dimmingBackground->ModalBegin();
            },
            [this] {
                if (m_dimmingBackground)
                    m_dimmingBackground->ModalEnd();
            },
            this);
    }
    if (background)
        background->setDimmingOn([this] { return dimmingOn(); });
}

void TfrmListeMain::installModalHooks()
{
    // Does nothing before setDimmingBackground has given a background.
    if (m_modalDimmer)
        m_modalDimmer->install();
}

void TfrmListeMain::removeModalHooks()
{
    if (m_modalDimmer)
        m_modalDimmer->uninstall();
}

bool TfrmListeMain::modalHooksInstalled() const
{
    return m_modalDimmer && m_modalDimmer->isInstalled();
}

void TfrmListeMain::applyAppearance(const TProperties &p)
{
    const AppearanceColors colors = appearanceColors(p);
    // The global-scope call that follows reaches the free function, not this member of the same
    // name.
    applySkin(colors);
    ::applyAppearance(this, colors);
}

// --- work area --------------------------------------------------------------------

int TfrmListeMain::addPage(const QString &name, QWidget *page)
{
    // A duplicate name is refused and the page is not adopted, so the caller still owns it.
    if (this->page(name)) {
        qWarning("TfrmListeMain: a page named %s exists already", qPrintable(name));
        return -1;
    }
    page->setObjectName(name);
    // The tab title is the page's window title, or the name when that is empty.
    const int index = pgcWorkArea->addTab(page, page->windowTitle().isEmpty() ? name : page->windowTitle());
    // Lets the settings applier apply the parts applied so far to the new page.
    m_settingsApplier.pageAdded(page);
    return index;
}

void TfrmListeMain::applySettings(const SettingsEffects &effects, int parts)
{
    m_settingsApplier.apply(this, effects, parts);
}

bool TfrmListeMain::showPage(const QString &name)
{
    QWidget *target = page(name);
    if (!target)
        return false;
    pgcWorkArea->setCurrentWidget(target);
    return true;
}

QWidget *TfrmListeMain::page(const QString &name) const
{
    // Linear search by object name; the first match wins.
    for (int i = 0; i < pgcWorkArea->count(); ++i) {
        if (pgcWorkArea->widget(i)->objectName() == name)
            return pgcWorkArea->widget(i);
    }
    return nullptr;
}

QString TfrmListeMain::currentPageName() const
{
    QWidget *current = pgcWorkArea->currentWidget();
    return current ? current->objectName() : QString();
}

void TfrmListeMain::addBottomBand(QWidget *band)
{
    // The band is added with no stretch after the work area, which keeps the spare height.
    if (auto *box = qobject_cast<QVBoxLayout *>(centralWidget()->layout()))
        box->addWidget(band);
}

// --- tool bar -----------------------------------------------------------------------

QToolButton *TfrmListeMain::toolButton(const QString &name) const
{
    QAction *action = m_toolActions.value(name);
    // Null for a name that is not in the table.
    return action ? qobject_cast<QToolButton *>(tbrMain->widgetForAction(action)) : nullptr;
}

QAction *TfrmListeMain::toolAction(const QString &name) const
{
    return m_toolActions.value(name);
}

void TfrmListeMain::setToolButtonVisible(const QString &name, bool visible)
{
    if (QAction *action = m_toolActions.value(name))
        action->setVisible(visible);
}

void TfrmListeMain::setCustomerSelectionAvailable(bool available)
{
    // Enabled and visible always change together.
    ackCariSecim->setEnabled(available);
    ackCariSecim->setVisible(available);
}

// --- status bar and name bar ----------------------------------------------------------

void TfrmListeMain::setPanelText(int index, const QString &text)
{
    // Indexes outside 0..PanelCount-1 are ignored.
    if (QLabel *label = panel(index))
        label->setText(text);
}

QString TfrmListeMain::panelText(int index) const
{
    QLabel *label = panel(index);
    return label ? label->text() : QString();
}

QLabel *TfrmListeMain::panel(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels.at(index) : nullptr;
}

void TfrmListeMain::setCustomerName(const QString &name)
{
    lblMusteriAdi->setText(name);
}

void TfrmListeMain::showRepresentative(const QString &name, const QString &mobile, const QString &email)
{
    lblTemsilciAdi->setText(name);
    lblTemsilciCep->setText(mobile);
    lblTemsilciMail->setText(email);
    // Shown on every call, even when the texts are empty.
    grpTemsilci->show();
}

void TfrmListeMain::hideRepresentative()
{
    grpTemsilci->hide();
}

QString TfrmListeMain::representativeMobile() const
{
    return lblTemsilciCep->text();
}

// --- activity -----------------------------------------------------------------------

void TfrmListeMain::ActivePrg()
{
    // Starting the tick timer and refreshing at once means the label does not wait a second for
    // its first update.
    m_activeTime.start();
    m_activeTimeTick->start();
    appState().ProgramActive = true;
    updateActiveTime();
}

void TfrmListeMain::DeactivePrg()
{
    // The label is refreshed once more so it shows the stopped value.
    m_activeTime.stop();
    m_activeTimeTick->stop();
    appState().ProgramActive = false;
    updateActiveTime();
}

void TfrmListeMain::updateActiveTime()
{
    tmrAktif->setText(m_activeTime.text());
}

void TfrmListeMain::comeForward()
{
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // While a dialog is open (the sign-in among them) the dialog is what the
    // user has to see; the main window is not shown before its time.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = this;
    // A window not yet shown (such as the main window during the sign-in) is not raised.
    if (!front->isVisible())
        return;
    front->raise();
    front->activateWindow();
}
