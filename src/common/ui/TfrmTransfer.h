#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// Port check window "Port Kontrol": whether the database server's port ("SQL
// Port") and the ORV port 10255 ("ORV Port") of the host accept connections.
// The ports are tested each time the window is shown.
class TfrmTransfer : public QDialog
{
    Q_OBJECT

public:
    static constexpr int orvPort = 10255;

    // host and sqlPort: the database server of the settings.
    TfrmTransfer(const QString &host, int sqlPort, QWidget *parent = nullptr);

    // Tests both ports now and shows the open or closed picture of each row.
    void checkPorts();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_host;
    int m_sqlPort;
    QLabel *lblSqlPort;
    QLabel *lblOrvPort;
    QLabel *imgSQLON;
    QLabel *imgSQLOFF;
    QLabel *imgORVON;
    QLabel *imgORVOFF;
    QPushButton *btnOk;
};
