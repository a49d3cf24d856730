#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Yes/no question dialog "Onay": accepted by "Evet", rejected by "Hayır" (and by
// closing the window).
class TfrmSorgu : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSorgu(QWidget *parent = nullptr);

    void setMessage(const QString &text);
    QString message() const;

private:
    QLabel *imgQuestion;
    QLabel *lblMessage;
    QPushButton *btnYes;
    QPushButton *btnNo;
};

// Asks the question in a modal TfrmSorgu over the active window; true only when
// "Evet" is pressed.
bool SoruSor(const QString &text);
