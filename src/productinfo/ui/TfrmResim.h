#pragma once

#include <QDialog>

class Database;
class PictureView;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ResultCursor;

// "Stok Resim": the pictures of a product, one page each ("Resim 1",
// "Resim 2", ...), under a header with the code and the name.  "Geri" and
// "İleri" walk the result set the window was given (the search result) and
// show the pictures of the row they land on; without a result set they are
// disabled.  Dragging the header moves the window.
//
// The pictures are loaded when the window first shows and after each step.
// A picture that cannot be read raises PictureError; the pages before it
// stay and the first page is shown.
class TfrmResim : public QDialog
{
    Q_OBJECT
public:
    // `fquery` may be null; when given it must outlive the window.
    TfrmResim(Database &db, const QString &sStok, const QString &sIsim, ResultCursor *fquery = nullptr,
              QWidget *parent = nullptr);
    ~TfrmResim() override;

    // Builds one page per picture of the header's product, replacing the
    // pages there were.
    void loadPictures();
    // "Geri" and "İleri": the previous or next row of the result set (the
    // same row at either end), its code and name in the header, its pictures.
    void stepBack();
    void stepForward();

    QString stockCode() const;
    QString stockName() const;
    QTabWidget *pages() const { return m_pages; }
    // The picture of a page (0-based), null when the page has none.
    PictureView *picture(int page) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int delta);
    void clearPages();

    Database &m_db;
    ResultCursor *m_cursor;
    QWidget *m_header;
    QLineEdit *m_code;
    QLineEdit *m_name;
    QTabWidget *m_pages;
    QPushButton *m_back;
    QPushButton *m_forward;
    bool m_loaded = false;
};

// Opens the picture window for a product, modal, and frees it afterwards
// (also when it fails).  `cursor` as for TfrmResim.
void showProductPictures(Database &db, const QString &stokKodu, const QString &stokAdi, ResultCursor *cursor,
                         QWidget *parent);
