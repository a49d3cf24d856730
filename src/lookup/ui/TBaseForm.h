#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// Base of the record-editing windows: a work area on the left for the
// window's editors and, on the right under the heading "İşlemler", the buttons
// "Vazgeç", "Kaydet", "Kayıt Sil" and "Kayıt Ekle" (62x60 each).  The buttons
// follow the record state: browsing enables "Kayıt Ekle" and "Kayıt Sil",
// editing and inserting enable "Kaydet" and "Vazgeç", a closed record set
// enables none.  Enter moves to the next control.  The window deletes itself
// when it closes.
//
// A subclass does the data work in the four virtual functions and reports the
// resulting state with setState().
class TBaseForm : public QDialog
{
    Q_OBJECT

public:
    enum class State { Closed, Browse, Edit, Insert };

    static constexpr int ButtonWidth = 62;
    static constexpr int ButtonHeight = 60;

    explicit TBaseForm(QWidget *parent = nullptr);
    ~TBaseForm() override;

    State state() const { return m_state; }
    void setState(State state);

    // Where the subclass puts its editors.
    QWidget *workArea() const { return m_workArea; }

    QPushButton *cancelButton() const { return btnCancel; }
    QPushButton *saveButton() const { return btnSave; }
    QPushButton *deleteButton() const { return btnDelete; }
    QPushButton *insertButton() const { return btnInsert; }

protected:
    // "Kayıt Ekle": starts a new record (default: state Insert).
    virtual void insertRecord();
    // "Kaydet": posts the record (default: state Browse).
    virtual void postRecord();
    // "Vazgeç": drops the changes (default: state Browse).
    virtual void cancelRecord();
    // "Kayıt Sil": deletes the current record; called only when
    // hasCurrentRecord() is true (default: nothing).
    virtual void deleteRecord();
    virtual bool hasCurrentRecord() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateButtons();

    State m_state = State::Closed;
    QWidget *m_workArea;
    QLabel *lblActions;
    QPushButton *btnCancel;
    QPushButton *btnSave;
    QPushButton *btnDelete;
    QPushButton *btnInsert;
};
