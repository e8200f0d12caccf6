// The search windows of the class libraries: a search box over a list, the clerk picks one row.
#pragma once

#include "ListSearch.h"
#include "ScreenHost.h"

#include <QVariantList>
#include <functional>

class ListGrid;
class QLineEdit;
class QPushButton;

namespace comp {

/// What makes one search window: its name and caption, the list's headings and widths, the list a
/// search text (and the caller's filter) searches, and the column that holds the row's code.
struct SearchSpec {
    QString name;
    QString title;
    QString format;          // ListGrid format string
    QList<int> widthsTwips;  // one per column
    db::ListSearch search;
    int keyColumn = 0;
};

/// The most rows a search window lists; typing more of the text narrows the list.
constexpr int SearchRowLimit = 1000;

/// A search window: typing in txtSearch relists grdList (each change, and Enter); Down moves into the
/// list; Enter or a double click on a row, or "&Select", picks the row; "&Cancel" and Esc close without
/// a pick. The caller sets SearchText (and Filter) before the show and reads SelectedCode afterwards:
/// the code of the picked row, "" when nothing was picked.
class SearchWindow : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString SearchText READ SearchText WRITE setSearchText)
    Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
    Q_PROPERTY(QString SelectedCode READ SelectedCode)
public:
    explicit SearchWindow(SearchSpec spec, QWidget* parent = nullptr);

    QString SearchText() const { return searchText_; }
    void setSearchText(const QString& v) { searchText_ = v; }
    QString Filter() const { return filter_; }
    void setFilter(const QString& v) { filter_ = v; }
    QString SelectedCode() const { return selected_; }

    void loadScreen() override;
    /// Lists the rows for the text in the search box.
    void refreshList();
    /// Takes the code of the list's current row and closes (nothing when the list has no row).
    void selectCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtSearch;
    ListGrid* grdList;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;
    SearchSpec spec_;
    QString searchText_, filter_, selected_;
};

/// Opens the named search window modally, started on `text` (and `filter`), and answers the code
/// picked; "" when the clerk cancelled or no window of that name is built.
QString runSearch(const QString& name, const QString& text, const QString& filter = {});

/// The set-up of the libraries' search windows (registered by comp::registerScreens()).
QList<SearchSpec> searchSpecs();

}  // namespace comp
