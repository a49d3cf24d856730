#pragma once

#include "lookup/RecordQuery.h"

#include <QDialog>
#include <QPointer>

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
// The record query qryKayit: a window hands its RecordQuery to
// setRecordQuery(); the buttons then act on it ("Kayıt Ekle" appends, "Kaydet"
// posts, "Vazgeç" cancels, "Kayıt Sil" deletes the current record) and follow
// its state.  A subclass may still take over a button in the four virtual
// functions (e.g. to ask before deleting) and call the base; without a query
// it reports the state itself with setState().
class TBaseForm : public QDialog
{
    Q_OBJECT

public:
    using State = RecordQuery::State;

    static constexpr int ButtonWidth = 62;
    static constexpr int ButtonHeight = 60;

    explicit TBaseForm(QWidget *parent = nullptr);
    ~TBaseForm() override;

    State state() const { return m_state; }
    void setState(State state);

    // The record query the buttons act on and follow (not owned; null: none).
    void setRecordQuery(RecordQuery *query);
    RecordQuery *recordQuery() const { return m_query; }

    // Where the subclass puts its editors.
    QWidget *workArea() const { return m_workArea; }

    QPushButton *cancelButton() const { return btnCancel; }
    QPushButton *saveButton() const { return btnSave; }
    QPushButton *deleteButton() const { return btnDelete; }
    QPushButton *insertButton() const { return btnInsert; }

protected:
    // "Kayıt Ekle": starts a new record (default: the query appends; without
    // one, state Insert).
    virtual void insertRecord();
    // "Kaydet": posts the record (default: the query posts; without one,
    // state Browse).
    virtual void postRecord();
    // "Vazgeç": drops the changes (default: the query cancels; without one,
    // state Browse).
    virtual void cancelRecord();
    // "Kayıt Sil": deletes the current record; called only when
    // hasCurrentRecord() is true (default: the query removes it).
    virtual void deleteRecord();
    // Default: the query has a record.
    virtual bool hasCurrentRecord() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateButtons();

    State m_state = State::Closed;
    QPointer<RecordQuery> m_query;
    QWidget *m_workArea;
    QLabel *lblActions;
    QPushButton *btnCancel;
    QPushButton *btnSave;
    QPushButton *btnDelete;
    QPushButton *btnInsert;
};
