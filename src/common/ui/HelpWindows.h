#pragma once

#include <QDialog>
#include <QString>

// The small help windows of the main tool bar.

// "ROR Ovaduvo": the program's picture, name and version, and "Tamam".
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(const QString &version, QWidget *parent = nullptr);
};

// "Tuş Bilgisi": the program's short-cut keys ("Kısa Yollar"); salesmen and
// staff see a second list with their own keys.
class TfrmTusBilgi : public QDialog
{
    Q_OBJECT
public:
    TfrmTusBilgi(bool salesman, QWidget *parent = nullptr);

    // The keys of each list, "key|action".
    static QStringList customerKeys();
    static QStringList salesmanKeys();
};

namespace RemoteSupport {

// The remote-support program, in the program's folder.
inline const QString Program = QStringLiteral("vuzaviravuDORE.exe");

// Starts the remote-support program of the folder; the words for the user
// when it is not there or does not start, else empty.
QString start(const QString &folder);

} // namespace RemoteSupport
