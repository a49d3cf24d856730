#pragma once

#include <QObject>
#include <QPointer>

class Database;
class OperationsPanel;
class QTabWidget;
class QWidget;
class TfrmListeMain;

// Brings the sales-support page tabSatisDestek to the main window: the tool
// button btnSatisDestek ("Satış Destek", shown to staff by the settings of
// the sign-in) selects it; it holds the tab widget pgcSatisDestek whose first
// tab "İşlemler" is an OperationsPanel with the staff maintenance windows:
// "Muadil Ürün Tanımlama" (TfrmStokMuadil), "Tamamlayıcı Ürün Tanımlama"
// (TfrmTamamlayici) and "Robot Kelime Kayıtları" (btnRobot, TfrmRobot).
// Other work adds its tabs to tabs() and its buttons to operations().  The
// order-approval tab "Sipariş Onay" takes the object name tabSiparisOnay: a
// click on a desktop alert brings it to the front (MessagingWiring).
class SalesSupportWiring : public QObject
{
    Q_OBJECT
public:
    SalesSupportWiring(TfrmListeMain &window, Database &db);
    ~SalesSupportWiring() override;

    // Creates the page, its first tab and buttons, and connects the tool
    // button.  Once; later calls do nothing.
    void install();

    QWidget *page() const;
    QTabWidget *tabs() const;
    OperationsPanel *operations() const;

    // The handlers of the three buttons: each window modally, freed after.
    void openEquivalents();
    void openComplements();
    void openWordList();

private:
    TfrmListeMain &m_window;
    Database &m_db;
    QPointer<QWidget> m_page;
    QPointer<QTabWidget> m_tabs;
    QPointer<OperationsPanel> m_operations;
};
