#pragma once

#include "app/ActiveTimeCounter.h"
#include "app/CloseDecision.h"
#include "app/ShutdownRoutine.h"
#include "app/StartSequence.h"
#include "config/ui/SettingsEffectsApplier.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class GridWheelFilter;
class KeyPreviewFilter;
class MainTimers;
class ModalDimmer;
class QAction;
class QGroupBox;
class QLabel;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TFormArkaplan;
class TDataListeModul;
class TProperties;

// The main window.  It holds the main tool bar, the customer-name bar, the work
// area whose pages the other areas add, the status bar, the active-time counter
// and the polling timers.  FormShow runs the start sequence before the window
// first appears (so the sign-in is the first window the user sees); closing it
// asks the close question and runs the shut-down routine.
//
// Pages: an area adds its page once with addPage("tabSepet", page) and brings
// it to the front with showPage("tabSepet"); the tool buttons are reached with
// toolButton("btnSepet") / toolAction("btnSepet").
class TfrmListeMain : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int PanelCount = 6;

    // Things the create step does for other areas, in this order.
    struct CreateHooks
    {
        std::function<void()> resetSearchHistory;  // search area
        std::function<void()> configureUpdates;    // update source and texts (messaging)
        std::function<void()> installErrorCapture; // error capture (common)
        std::function<void()> createSessionObjects; // session, product information
        std::function<void()> buildFinanceColumns;  // finance area
    };

    explicit TfrmListeMain(QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    // --- life cycle -------------------------------------------------------------
    // The create step: clears the representative name, creates the settings
    // object, applies the appearance, installs the activate and deactivate
    // hooks and runs the create hooks.  Touches no database.
    void FormCreate();
    // The start sequence.  False when it ended the program (the window has then
    // closed without a question).  Without a sign-in the window shows "not
    // signed in" and opens the application store of Ayarlar.ini, reporting the
    // outcome in the status bar or in a message.
    bool FormShow();
    // The shut-down routine; runs once.
    void ProgramClose();

    CreateHooks &createHooks() { return m_createHooks; }
    StartSequence::Hooks &startHooks() { return m_startHooks; }
    ShutdownRoutine::Hooks &shutdownHooks() { return m_shutdownHooks; }
    CloseDecision::Hooks &closeHooks() { return m_closeHooks; }
    KeyPreviewFilter &keyPreview() { return *m_keyPreview; }

    // The settings object, from FormCreate until ProgramClose; null otherwise.
    TProperties *properties() const { return m_properties.get(); }
    void applyAppearance(const TProperties &properties);

    // The data module; its application-store connection closes at shut-down.
    void setDataModule(TDataListeModul *dataModule) { m_dataModule = dataModule; }
    TDataListeModul *dataModule() const { return m_dataModule; }
    // The dimming background behind modal dialogs.  From the end of a
    // successful start sequence on, every modal window of the program (any
    // QDialog::exec(), the message and question dialogs included) is shown over
    // the dimmed screen while the server setting EkrarKarartma is on; a dialog
    // does nothing for it.  The sign-in dialog comes before and is not dimmed.
    void setDimmingBackground(TFormArkaplan *background);
    // Starts dimming behind modal dialogs now (the last steps of the start
    // sequence do it).
    void installModalHooks();
    // Stops dimming behind modal dialogs until installModalHooks() again (for
    // windows that must show the screen behind them).
    void removeModalHooks();
    bool modalHooksInstalled() const;

    // --- settings -----------------------------------------------------------------
    // Applies parts of the settings' decisions to the window; a page added
    // later gets the parts applied so far as well.
    void applySettings(const SettingsEffects &effects, int parts);
    // The names of applied setting changes that nothing in the window answers
    // to (a wrong name, or a control that does not exist).
    QStringList unmatchedSettingNames() const { return m_settingsApplier.unmatched(); }

    // --- work area --------------------------------------------------------------
    // Adds a page under a unique name (also its object name); returns its index,
    // or -1 when a page of that name exists already.  The page gets the settings
    // applied so far.
    int addPage(const QString &name, QWidget *page);
    // Brings the page to the front; false when there is no such page.
    bool showPage(const QString &name);
    QWidget *page(const QString &name) const;
    QString currentPageName() const;

    // A band of another area across the window below the work area (the
    // footer pictures), below the bands added before it.
    void addBottomBand(QWidget *band);

    // --- tool bar ---------------------------------------------------------------
    QToolButton *toolButton(const QString &name) const;
    QAction *toolAction(const QString &name) const;
    void setToolButtonVisible(const QString &name, bool visible);
    // The customer-selection action ackCariSecim (and its button).
    void setCustomerSelectionAvailable(bool available);

    // --- status bar and name bar ------------------------------------------------
    void setPanelText(int index, const QString &text);
    QString panelText(int index) const;
    QLabel *panel(int index) const;
    void setCustomerName(const QString &name);
    // The representative panel grpTemsilci: shown with the salesman's name,
    // mobile number and e-mail, or hidden.
    void showRepresentative(const QString &name, const QString &mobile, const QString &email);
    void hideRepresentative();
    QString representativeMobile() const;

    // --- timers and activity ----------------------------------------------------
    MainTimers &timers() const { return *m_timers; }
    // The active-time counter in whole minutes (hours * 60 + minutes).
    int activeMinutes() const { return m_activeTime.activeMinutes(); }
    QString activeTimeText() const { return m_activeTime.text(); }
    // Activate and deactivate hooks: start/stop the counter, set ProgramActive.
    void ActivePrg();
    void DeactivePrg();

public slots:
    // Another start of the program asks this one to come to the front.
    void comeForward();

signals:
    void pageShown(const QString &name);
    // The chat icon of the representative panel was clicked.
    void representativeChatClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildToolBar();
    void buildCentralArea();
    void buildStatusBar();
    void updateActiveTime();
    void openStoreWithoutSignIn();
    bool basketQuestionOn() const;
    bool dimmingOn() const;

    QToolBar *tbrMain;
    QAction *actSepet;
    QAction *ackCariSecim;
    QLabel *tmrAktif;
    QTimer *m_activeTimeTick;
    QWidget *pnlMusteriAdi;
    QLabel *lblMusteriAdi;
    QGroupBox *grpTemsilci;
    QLabel *lblTemsilciAdi;
    QLabel *lblTemsilciCep;
    QLabel *lblTemsilciMail;
    QToolButton *btnTemsilciChat;
    QTabWidget *pgcWorkArea;
    QStatusBar *StBarMain;
    QList<QLabel *> m_panels;

    QHash<QString, QAction *> m_toolActions;
    MainTimers *m_timers;
    ActiveTimeCounter m_activeTime;
    KeyPreviewFilter *m_keyPreview;
    GridWheelFilter *m_wheelFilter;
    ModalDimmer *m_modalDimmer = nullptr;
    QPointer<TFormArkaplan> m_dimmingBackground;
    TDataListeModul *m_dataModule = nullptr;
    std::unique_ptr<TProperties> m_properties;
    SettingsEffectsApplier m_settingsApplier;

    CreateHooks m_createHooks;
    StartSequence::Hooks m_startHooks;
    ShutdownRoutine::Hooks m_shutdownHooks;
    CloseDecision::Hooks m_closeHooks;
    std::unique_ptr<ShutdownRoutine> m_shutdown;
};
