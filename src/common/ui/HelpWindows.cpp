/*
 * Builds the two help dialogs and starts the remote-support program. Both dialogs end with the
 * same right-aligned "Tamam" button from okButton. The key dialog turns each "key|action" string
 * into a row of a read-only two-column table through keyList: one table of customer keys always,
 * and a second of salesman keys when asked. RemoteSupport::start checks the program file before
 * launching it and returns the message for the user, or an empty string on success.
 */
#include "common/ui/HelpWindows.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The stretch placed before the button pushes it to the right edge, and being the default button
// lets Enter accept the dialog; the callers here ignore the returned button.
QPushButton *okButton(QDialog *dialog, QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *ok = new QPushButton(QStringLiteral("Tamam"), dialog);
    ok->setObjectName(QStringLiteral("btnTamam"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(ok);
    layout->addLayout(row);
    return ok;
}

// The table gets its row count from keys.size() before it is filled, and each entry is split at
// '|': "Ctrl + F|Hızlı Arama" puts "Ctrl + F" in column 0 and "Hızlı Arama" in column 1.
// QStringList::value returns an empty string for a missing part, so an entry without '|' gets an
// empty action cell instead of an out-of-range read.
QTableWidget *keyList(const QStringList &keys, const char *name, QWidget *parent)
{
    auto *table = new QTableWidget(int(keys.size()), 2, parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels({QStringLiteral("Tuş"), QStringLiteral("İşlem")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < keys.size(); ++r) {
        const QStringList parts = keys.at(r).split(u'|');
        table->setItem(r, 0, new QTableWidgetItem(parts.value(0)));
        table->setItem(r, 1, new QTableWidgetItem(parts.value(1)));
    }
    // Column 0 is sized to its longest key, and the stretched last section takes the rest of the
    // width.
    table->resizeColumnToContents(0);
    return table;
}

} // namespace

TfrmAbout::TfrmAbout(const QString &version, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(QStringLiteral("ROR Ovaduvo"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    // Without an application window icon the style's computer icon is shown, so the picture label
    // is never blank.
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    picture->setPixmap(icon.pixmap(64, 64));
    top->addWidget(picture);
    // The text holds <b> and <br>, so QLabel shows it as rich text; escaping the version makes a
    // '<' or '&' in it appear literally instead of being read as markup.
    auto *text = new QLabel(QStringLiteral("<b>Dernova</b><br>Satış masası ve sipariş otomasyonu<br>Versiyon: %1")
                                .arg(version.toHtmlEscaped()),
                            this);
    text->setObjectName(QStringLiteral("lblVersiyon"));
    // Stretch factor 1 gives the spare width to the text, so the picture keeps its 64-pixel size.
    top->addWidget(text, 1);
    layout->addLayout(top);
    okButton(this, layout);
}

QStringList TfrmTusBilgi::customerKeys()
{
    return {QStringLiteral("Enter|Bul"),           QStringLiteral("F3|Temizle"),
            QStringLiteral("F12|İskonto Ekranı"),  QStringLiteral("Ctrl + F|Hızlı Arama"),
            QStringLiteral("Ctrl + S|Sepet"),      QStringLiteral("Ctrl + R|Resim"),
            QStringLiteral("Ctrl + H|Hesap Makinası"), QStringLiteral("Ctrl + D|Muadil Stoklar"),
            QStringLiteral("F11|Banner Ekranı")};
}

QStringList TfrmTusBilgi::salesmanKeys()
{
    return {QStringLiteral("Ctrl + M|Plasiyer Açık Sepet Rehberi"),
            QStringLiteral("Ctrl + N|Tüm Plasiyer Açık Sepet Rehberi"),
            QStringLiteral("Ctrl + B|Müşteri Açık Sepet Rehberi"),
            QStringLiteral("Ctrl + 1|Müşteri Değiştirme Rehberi"),
            QStringLiteral("Ctrl + X|Müşteri Bilgileri")};
}

TfrmTusBilgi::TfrmTusBilgi(bool salesman, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTusBilgi"));
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Kısa Yollar"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto *lists = new QHBoxLayout;
    // The customer list is always shown, and the salesman list is added beside it only for
    // salesmen.
    lists->addWidget(keyList(customerKeys(), "lstMusteri", this));
    if (salesman)
        lists->addWidget(keyList(salesmanKeys(), "lstPlasiyer", this));
    layout->addLayout(lists);
    okButton(this, layout);
    // The width fits the lists shown: 541 for two, 235 for one, with a height of 330 either way.
    resize(salesman ? 541 : 235, 330);
}

QString RemoteSupport::start(const QString &folder)
{
    const QString program = QDir(folder).filePath(Program);
    // Checking for a regular file first lets the user tell "not found" apart from "could not
    // start"; a directory with the program's name counts as not found.
    if (!QFileInfo(program).isFile())
        return QStringLiteral("Uzak destek programı bulunamadı: ") + QDir::toNativeSeparators(program);
    // The program is started with no arguments and runs on its own, independent of this process;
    // startDetached returns false when the launch fails.
    if (!QProcess::startDetached(program, {}))
        return QStringLiteral("Uzak destek programı başlatılamadı: ") + QDir::toNativeSeparators(program);
    // An empty string tells the caller that the start worked.
    return {};
}
