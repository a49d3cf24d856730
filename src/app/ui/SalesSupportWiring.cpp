#include "app/ui/SalesSupportWiring.h"

#include "app/ui/TfrmListeMain.h"
#include "common/ui/OperationsPanel.h"
#include "search/ui/TfrmRobot.h"
#include "search/ui/TfrmStokMuadil.h"
#include "search/ui/TfrmTamamlayici.h"

#include <QAction>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shows a window that frees itself on close, modally.
void runModal(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace

SalesSupportWiring::SalesSupportWiring(TfrmListeMain &window, Database &db)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
{
}

SalesSupportWiring::~SalesSupportWiring() = default;

QWidget *SalesSupportWiring::page() const
{
    return m_page;
}

QTabWidget *SalesSupportWiring::tabs() const
{
    return m_tabs;
}

OperationsPanel *SalesSupportWiring::operations() const
{
    return m_operations;
}

void SalesSupportWiring::install()
{
    if (m_page)
        return;
    m_page = new QWidget;
    m_page->setWindowTitle(QStringLiteral("Satış Destek"));
    m_tabs = new QTabWidget(m_page);
    m_tabs->setObjectName(QStringLiteral("pgcSatisDestek"));
    auto *layout = new QVBoxLayout(m_page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    m_operations = new OperationsPanel;
    m_operations->setObjectName(QStringLiteral("tabIslemler"));
    m_tabs->addTab(m_operations, QStringLiteral("İşlemler"));
    m_operations->addButton(QStringLiteral("btnMuadil"), QStringLiteral("Muadil Ürün Tanımlama"),
                            [this] { openEquivalents(); });
    m_operations->addButton(QStringLiteral("btnTamamlayici"), QStringLiteral("Tamamlayıcı Ürün Tanımlama"),
                            [this] { openComplements(); });
    m_operations->addButton(QStringLiteral("btnRobot"), QStringLiteral("Robot Kelime Kayıtları"),
                            [this] { openWordList(); });

    m_window.addPage(QStringLiteral("tabSatisDestek"), m_page);
    if (QAction *action = m_window.toolAction(QStringLiteral("btnSatisDestek")))
        connect(action, &QAction::triggered, this, [this] { m_window.showPage(QStringLiteral("tabSatisDestek")); });
}

void SalesSupportWiring::openEquivalents()
{
    runModal(new TfrmStokMuadil(m_db, &m_window));
}

void SalesSupportWiring::openComplements()
{
    runModal(new TfrmTamamlayici(m_db, &m_window));
}

void SalesSupportWiring::openWordList()
{
    runModal(new TfrmRobot(m_db, &m_window));
}
