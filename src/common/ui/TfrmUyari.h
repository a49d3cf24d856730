#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

// Message dialog: a picture for the kind of message on the left, the message in
// the middle, "Tamam" at the bottom and a button that copies the message.
class TfrmUyari : public QDialog
{
    Q_OBJECT

public:
    enum Kind { Positive = 0, Attention = 1, Warning = 2 };

    explicit TfrmUyari(QWidget *parent = nullptr);

    // Shows the text in lblMesaj.
    void setMessage(const QString &text);
    QString message() const;

    // Shows the picture of the kind (imgOlumlu, imgDikkat, imgUyari); any other
    // kind shows none.
    void setKind(int kind);

private:
    void copyMessage();

    QLabel *imgOlumlu;
    QLabel *imgDikkat;
    QLabel *imgUyari;
    QLabel *lblMesaj;
    QToolButton *btnCopy;
    QPushButton *btnOk;
};

// Shows the text in a modal TfrmUyari with the picture of the kind (0 positive,
// 1 attention, 2 warning, anything else none), over the active window.
void MesajGoster(const QString &text, int kind);
