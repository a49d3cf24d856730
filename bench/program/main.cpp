// The whole program's memory with the largest search result on screen: the
// program signs in as a customer on a store (SQLite file or PostgreSQL
// database, both made beforehand, e.g. by bench_search), chooses the largest
// main group in the search criteria, presses "Bul", loads every row of the
// result into the grid and prints the resident size before the search, at
// its end and at its peak, with the times of the first screen and all rows.
//
//   bench_program --ini AYARLAR_INI [--group CODE] [--customer CODE]
//
// AYARLAR_INI is written for the store with "dernova-admin write-ini"; the
// customer signs in on terminal 1 with the demo password 1234.  Runs
// offscreen.

#include "app/ui/DernovaApplication.h"
#include "app/ui/ProgramWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "data/RowSetModel.h"
#include "data/TDataListeModul.h"
#include "lookup/TurkishFold.h"

#include <QAction>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "../BenchTools.h"

namespace {

using namespace BenchTools;

double memoryMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Signs in on the sign-in window and closes every message window of the
// start, for as long as it lives.
class StartHelper
{
public:
    explicit StartHelper(const QString &customer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [customer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (modal->objectName() == QLatin1String("TfrmGirisEkrani")) {
                modal->findChild<QLineEdit *>(QStringLiteral("edtUserCode"))->setText(customer);
                modal->findChild<QLineEdit *>(QStringLiteral("edtPassword"))->setText(QStringLiteral("1234"));
                modal->findChild<QPushButton *>(QStringLiteral("btnGiris"))->click();
            } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->accept();
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    DernovaApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption ini(QStringLiteral("ini"), QStringLiteral("Ayarlar.ini of the store."), QStringLiteral("path"));
    const QCommandLineOption group(QStringLiteral("group"), QStringLiteral("Main group (default 04)."), QStringLiteral("code"),
                                   QStringLiteral("04"));
    const QCommandLineOption customer(QStringLiteral("customer"), QStringLiteral("Customer (default 120.01.001)."),
                                      QStringLiteral("code"), QStringLiteral("120.01.001"));
    parser.addOptions({ini, group, customer});
    parser.process(app);
    if (!parser.isSet(ini)) {
        out() << "--ini is needed" << Qt::endl;
        return 1;
    }
    qputenv("DERNOVA_CONFIG_DIR", QFile::encodeName(QFileInfo(parser.value(ini)).absolutePath()));
    TurkishFold::install();

    TDataListeModul data;
    TfrmListeMain window;
    ProgramWiring wiring(window, data, app);
    wiring.install();
    window.FormCreate();
    window.setDataModule(&data);
    {
        StartHelper helper(parser.value(customer));
        if (!window.FormShow()) {
            out() << "the sign-in failed" << Qt::endl;
            return 1;
        }
    }
    window.show();
    window.toolAction(QStringLiteral("btnArama"))->trigger();
    QApplication::processEvents();

    auto *main = window.findChild<QComboBox *>(QStringLiteral("cmbAna"));
    auto *grid = window.findChild<DataGrid *>(QStringLiteral("grdAramaView"));
    auto *find = window.findChild<QAction *>(QStringLiteral("actBul"));
    if (!main || !grid || !find) {
        out() << "the search page is not there" << Qt::endl;
        return 1;
    }
    int index = -1;
    for (int i = 0; i < main->count() && index < 0; ++i)
        if (main->itemData(i).toString() == parser.value(group) || main->itemText(i).startsWith(parser.value(group)))
            index = i;
    if (index < 0) {
        out() << "no main group " << parser.value(group) << Qt::endl;
        return 1;
    }
    main->setCurrentIndex(index);
    const double before = memoryMb("VmRSS:");
    QElapsedTimer t;
    t.start();
    find->trigger();
    QApplication::processEvents();
    const double firstMs = msSince(t);
    grid->loadAll();
    QApplication::processEvents();
    const double allMs = msSince(t);
    out() << QStringLiteral("main group %1: %2 rows; first screen %3 ms, all rows %4 ms; resident before the search "
                            "%5 MB, with the rows %6 MB, peak %7 MB")
                 .arg(parser.value(group))
                 .arg(grid->rowSetModel() ? grid->rowSetModel()->rowCount() : 0)
                 .arg(firstMs, 0, 'f', 0)
                 .arg(allMs, 0, 'f', 0)
                 .arg(before, 0, 'f', 0)
                 .arg(memoryMb("VmRSS:"), 0, 'f', 0)
                 .arg(memoryMb("VmHWM:"), 0, 'f', 0)
          << Qt::endl;
    return 0;
}
