#pragma once

#include "lookup/ui/TBaseForm.h"

#include "data/RowSet.h"

class Database;
class DataGrid;
class QLineEdit;
class RecordQuery;

// "Robot Kelime Kayıtları": the word list of the search (RobotWords).  The
// correct word edtDogru is not bound to the record; it finds or starts the
// entry when the user leaves it.  The wrong spellings edtYanlis are bound to
// y_kelime of the record query qryKayit, which holds one entry at a time.
// The list grdRobot shows every entry by correct word, read PageSize rows at
// a time as it is scrolled down.
class TfrmRobot : public TBaseForm
{
    Q_OBJECT

public:
    explicit TfrmRobot(Database &db, QWidget *parent = nullptr);
    ~TfrmRobot() override;

    QLineEdit *correctWord() const { return edtDogru; }
    QLineEdit *wrongWords() const { return edtYanlis; }
    DataGrid *list() const { return grdRobot; }
    RecordQuery *record() const { return qryKayit; }

    // Leaving "Doğru Kelime": opens the entry of the word, or starts one.
    void correctWordLeft();
    // Double-click in the list: loads the entry of that row.
    void loadListRow(int row);
    // Reads the list again from its first page.
    void reloadList();
    // Reads the next page of the list; false when there was none.
    bool loadNextPage();

protected:
    void showEvent(QShowEvent *event) override;
    void insertRecord() override;
    void postRecord() override;
    void cancelRecord() override;
    void deleteRecord() override;

private:
    void loadEntry(qint64 key);
    void afterWrite();
    void showRecord();

    Database &m_db;
    QLineEdit *edtDogru;
    QLineEdit *edtYanlis;
    DataGrid *grdRobot;
    RecordQuery *qryKayit;
    qint64 m_key = 0;
    RowSet m_list;
    bool m_listComplete = false;
    bool m_shown = false;
};
