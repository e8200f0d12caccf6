// A walk through every screen of the program on the demo hospital, as a clerk sees them: no caption
// shows the "&" that marks its access key, no column of a list is narrower than its heading or than
// what it holds, and no column of any grid (lists, entry grids, tables) is narrower than its heading
// once the screen is shown and laid out, and every caption of a label, button, option, frame or display
// box, and the choice a list box shows, is drawn whole (wide enough for it, and no other control of its frame laid over
// it). The main window's lists and the lists that load as their screen opens are walked loaded with the demo's rows,
// and the cells of the grids of the screens opened on a demo claim are whole. The walk is taken again on a laptop's
// 1366×768 screen, where no caption or heading is cut by the edge of its window or frame.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "LaptopScreen.h"
#include "ListGrid.h"
#include "Road.h"
#include "ScreenHost.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>

#include <algorithm>

namespace {

/// A caption shows its "&" when it has no buddy: a label marks an access key only for its buddy.
/// "R & B" (a blank after the "&") is a plain ampersand and shows as meant.
QStringList captionsShowingTheirMark(QWidget* screen) {
    static const QRegularExpression mark(QStringLiteral("&[^&\\s]"));
    QStringList out;
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (l->buddy() || l->textFormat() == Qt::RichText) continue;
        if (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())) continue;
        if (mark.match(l->text()).hasMatch()) out << QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text());
    }
    return out;
}

/// The text a view shows in a cell or a heading.
QString shownText(const QAbstractItemModel* m, int row, int col) {
    return row < 0 ? m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString().trimmed()
                   : m->index(row, col).data(Qt::DisplayRole).toString();
}

/// The columns of the screen's lists that cut their heading or a cell of their first rows.
QStringList cutColumns(QWidget* screen) {
    QStringList out;
    for (ListGrid* view : screen->findChildren<ListGrid*>()) {
        const QAbstractItemModel* m = view->model();
        if (!m || m->rowCount() == 0 || view->horizontalHeader()->isHidden()) continue;
        bool holdsData = false;
        for (int r = 0; r < m->rowCount() && !holdsData; ++r)
            for (int c = 0; c < m->columnCount() && !holdsData; ++c)
                holdsData = !shownText(m, r, c).trimmed().isEmpty();
        if (!holdsData) continue;
        const QFontMetrics heading = view->horizontalHeader()->fontMetrics(), cells = view->fontMetrics();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (view->isColumnHidden(c) || view->columnWidth(c) == 0) continue;
            for (int r = -1; r < std::min(m->rowCount(), 50); ++r) {
                const QString text = shownText(m, r, c);
                const int need = (r < 0 ? heading : cells).horizontalAdvance(text);
                if (view->columnWidth(c) < need) {
                    out << QStringLiteral("%1 column %2 (%3px) cuts \"%4\" (%5px)")
                               .arg(view->objectName())
                               .arg(c)
                               .arg(view->columnWidth(c))
                               .arg(text)
                               .arg(need);
                    break;
                }
            }
        }
    }
    return out;
}

/// The width a heading takes whole, as its header draws it: the text in the header's font, the margins
/// on both sides and, on the sorted column, the sort mark.
int headingWidth(const QHeaderView* header, int col, const QString& text) {
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.orientation = Qt::Horizontal;
    opt.section = col;
    opt.text = text;
    opt.fontMetrics = header->fontMetrics();
    opt.sortIndicator = header->isSortIndicatorShown() && header->sortIndicatorSection() == col
                            ? (header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                  : QStyleOptionHeader::SortUp)
                            : QStyleOptionHeader::None;
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
}

/// The columns of every grid of the screen (on every page of its tabs) narrower than their headings.
QStringList cutHeadings(QWidget* screen) {
    QStringList out;
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>()) {
        auto* table = qobject_cast<QTableView*>(view);
        auto* tree = qobject_cast<QTreeView*>(view);
        if (!table && !tree) continue;
        const QAbstractItemModel* m = view->model();
        const QHeaderView* header = table ? table->horizontalHeader() : tree->header();
        if (!m || header->isHidden()) continue;
        // an entry grid is named for the control that holds it
        const QString name = view->objectName().isEmpty() && view->parentWidget() ? view->parentWidget()->objectName()
                                                                                  : view->objectName();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0) continue;
            const QString text = shownText(m, -1, c);
            if (text.isEmpty()) continue;
            const int need = headingWidth(header, c, text);
            if (header->sectionSize(c) < need)
                out << QStringLiteral("%1 column %2 (%3px) cuts its heading \"%4\" (%5px)")
                           .arg(name)
                           .arg(c)
                           .arg(header->sectionSize(c))
                           .arg(text)
                           .arg(need);
        }
    }
    return out;
}

/// A caption as drawn: an access key's "&" is not drawn, "&&" draws one "&".
QString drawnText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

/// The width the longest line of a text takes in a font.
int textWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

/// Where a control draws its caption, in its own coordinates, and the caption; empty for a control
/// without one (a picture, rich text, a caption that wraps).
std::pair<QRect, QString> captionPlace(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())) || l->text().trimmed().isEmpty())
            return {};
        const QString text = l->buddy() ? drawnText(l->text()) : l->text();
        const int margin = l->margin() + std::max(l->indent(), 0);
        return {l->contentsRect().adjusted(margin, 0, -margin, 0), text};
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().trimmed().isEmpty() || !b->icon().isNull()) return {};
        QStyle::SubElement element;
        if (auto* button = qobject_cast<const QPushButton*>(b)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = b->text();
            if (button->isFlat()) opt.features |= QStyleOptionButton::Flat;
            const QRect inside = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) / 2;
            return {inside.adjusted(margin, 0, -margin, 0), drawnText(b->text())};
        }
        if (qobject_cast<const QRadioButton*>(b))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox*>(b))
            element = QStyle::SE_CheckBoxContents;
        else
            return {};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        return {b->style()->subElementRect(element, &opt, b), drawnText(b->text())};
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        // a box that only shows a word (read only, never focused) shows it whole
        if (!e->isReadOnly() || e->focusPolicy() != Qt::NoFocus || e->text().trimmed().isEmpty()) return {};
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QRect inside =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        return {inside.adjusted(2, 0, -2, 0), e->text()};  // the box's own margin of 2 on each side
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        // a list box shows its choice in its text field, as its style draws the label
        if (c->isEditable() || c->currentText().trimmed().isEmpty()) return {};
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.currentText = c->currentText();
        opt.frame = c->hasFrame();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        return {field.adjusted(1, 0, -1, 0), c->currentText()};
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().trimmed().isEmpty()) return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        opt.textAlignment = g->alignment();
        opt.lineWidth = 1;
        QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // the title stops at the frame's right edge
        label.setRight(std::min(label.right(), g->rect().right()));
        return {label, drawnText(g->title())};
    }
    return {};
}

/// The part of the room a caption takes, by its alignment, in its control's coordinates.
QRect drawnPart(const QWidget* w, const QRect& place, int need) {
    QRect drawn = place;
    Qt::Alignment align = Qt::AlignLeft;
    if (auto* l = qobject_cast<const QLabel*>(w))
        align = l->alignment();
    else if (qobject_cast<const QPushButton*>(w))
        align = Qt::AlignHCenter;
    if (align & Qt::AlignRight)
        drawn.setLeft(place.right() - need);
    else if (align & Qt::AlignHCenter)
        drawn = QRect(place.center().x() - need / 2, place.y(), need, place.height());
    else
        drawn.setWidth(need);
    return drawn.intersected(w->rect());
}

/// An overlap that hides some of a text: more than the pixel or two by which placed controls may touch.
bool coversText(const QRect& overlap) { return overlap.width() > 2 && overlap.height() > 2; }

/// The captions of the screen's shown labels, buttons, options and frames drawn cut: wider than the
/// room their control gives them, or partly hidden (by the edge of the frame or window that holds the
/// control, or by another control laid over it).
QStringList cutCaptions(QWidget* screen) {
    QStringList out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0) continue;
        const auto [place, text] = captionPlace(w);
        if (text.isEmpty()) continue;
        const int need = textWidth(w->fontMetrics(), text.trimmed());
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (place.width() < need) {
            out << QStringLiteral("%1 \"%2\" (%3px of %4px)").arg(name, text).arg(place.width()).arg(need);
            continue;
        }
        const QRect drawn = drawnPart(w, place, need);
        // no later control of its frame lies over the caption (an edge that cuts it depends on the
        // screen the window opens on, and a page that scrolls brings it into sight)
        const QObjectList& siblings = w->parentWidget()->children();
        for (QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != w && other->isVisible() && siblings.indexOf(other) > siblings.indexOf(w) &&
                coversText(other->geometry().intersected(drawn.translated(w->pos()))))
                out << QStringLiteral("%1 \"%2\" under %3").arg(name, text, other->objectName());
    }
    return out;
}

/// What shows of a part of a control inside its window: the part cut by the edges of the frames that
/// hold the control and of the window. A page that scrolls brings what its area hides into sight.
QRect shownInTheWindow(const QWidget* w, QRect part) {
    for (const QWidget* c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
        const QWidget* p = c->parentWidget();
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            break;
        part = part.translated(c->pos()).intersected(p->rect());
        if (part.isEmpty()) break;
    }
    return part;
}

/// Captions (of labels, buttons, options, frames, display boxes) and grid headings cut by the edge of
/// the window or of a frame that holds them, on a laptop's screen (on a smaller screen a window may be
/// given less than it needs). A control wholly outside is one its screen places when it loads.
QStringList cutAtAnEdge(QWidget* screen) {
    QStringList out;
    if (!laptop::onALaptopScreen()) return out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0) continue;
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->orientation() == Qt::Horizontal) {
            const QAbstractItemModel* m = header->model();
            for (int c = 0; m && c < m->columnCount(); ++c) {
                const QString text = shownText(m, -1, c);
                if (text.isEmpty() || header->isSectionHidden(c) || header->sectionSize(c) == 0) continue;
                // a heading the grid scrolls out of its own sight is brought back by its scroll bar
                const QRect section =
                    QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height())
                        .intersected(header->rect());
                if (section.isEmpty()) continue;
                const QRect shown = shownInTheWindow(header, section);
                if (!shown.isEmpty() && shown.width() < section.width())
                    out << QStringLiteral("%1 heading \"%2\" cut at an edge")
                               .arg(header->parentWidget() ? header->parentWidget()->objectName() : name, text);
            }
            continue;
        }
        const auto [place, text] = captionPlace(w);
        if (text.isEmpty()) continue;
        const QRect drawn = drawnPart(w, place, textWidth(w->fontMetrics(), text.trimmed()));
        const QRect shown = shownInTheWindow(w, drawn);
        if (!shown.isEmpty() && shown.width() < drawn.width())
            out << QStringLiteral("%1 \"%2\" cut at an edge").arg(name, text);
    }
    return out;
}

/// The cells of the screen's editable grids (each on its tab, a grid hidden on purpose passed over)
/// narrower than the texts they show: the clerk's texts and the grid's own captions in its fixed columns.
QStringList cutCells(QWidget* screen) {
    QStringList out;
    for (GridEntry* grid : screen->findChildren<GridEntry*>()) {
        bool shown = true;
        for (const QWidget* c = grid; c && c != screen && shown; c = c->parentWidget())
            shown = !c->isHidden() || qobject_cast<const QStackedWidget*>(c->parentWidget());
        if (!shown) continue;
        const QTableView* view = grid->view();
        const QAbstractItemModel* m = view->model();
        // the item's text margin on each side, as a grid cell draws it
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        // a grid without a sideways scroll bar shows every text whole within its frame: a column that
        // runs past the grid's edge shows a text aligned to its left while the text fits, and no text
        // aligned to its right
        if (view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            for (int c = 0; c < m->columnCount(); ++c) {
                const int left = view->horizontalHeader()->sectionPosition(c), room = view->viewport()->width() - left;
                if (view->isColumnHidden(c) || view->columnWidth(c) <= room) continue;
                for (int r = -1; r < m->rowCount(); ++r) {
                    const QString text = shownText(m, r, c);
                    const QVariant align = r < 0 ? m->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole)
                                                 : m->index(r, c).data(Qt::TextAlignmentRole);
                    const bool leftAligned = !align.isValid() || !(align.toInt() & (Qt::AlignRight | Qt::AlignHCenter));
                    const int need = (r < 0 ? view->horizontalHeader()->fontMetrics() : view->fontMetrics())
                                         .horizontalAdvance(text.trimmed()) +
                                     margins;
                    if (!text.trimmed().isEmpty() && (!leftAligned || need > room)) {
                        out << QStringLiteral("%1 column %2 runs past the grid's edge (%3px of %4px), cutting \"%5\"")
                                   .arg(grid->objectName())
                                   .arg(c)
                                   .arg(left + view->columnWidth(c))
                                   .arg(view->viewport()->width())
                                   .arg(text);
                        break;
                    }
                }
            }
        for (int c = 0; c < m->columnCount(); ++c) {
            if (view->isColumnHidden(c) || view->columnWidth(c) == 0) continue;
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString text = m->index(r, c).data(Qt::DisplayRole).toString();
                const QVariant font = m->index(r, c).data(Qt::FontRole);
                const QFontMetrics metrics = font.isValid() ? QFontMetrics(font.value<QFont>()) : view->fontMetrics();
                // beside the cell button of a column that has one (the current cell's)
                const int need = metrics.horizontalAdvance(text) + margins +
                                 (grid->ColumnButton(c) ? GridEntry::kCellButtonPixels : 0);
                if (!text.trimmed().isEmpty() && view->columnWidth(c) < need) {
                    out << QStringLiteral("%1 column %2 (%3px) cuts \"%4\" (%5px)")
                               .arg(grid->objectName())
                               .arg(c)
                               .arg(view->columnWidth(c))
                               .arg(text)
                               .arg(need);
                    break;
                }
            }
        }
    }
    return out;
}

/// The editable grids of the screen, each shown on its tab (every page of every tab control shown in
/// turn), that open scrolled sideways past their first column, or that show an amount of four or more
/// whole digits without its thousands separators (a grid shows its amounts in one form, "3,591.00").
QStringList gridsNotAtTheirFirstColumnOrMixingAmounts(QWidget* screen) {
    static const QRegularExpression plainAmount(QStringLiteral("^\\s*-?\\d{4,}\\.\\d\\d\\s*$"));
    QStringList out;
    auto look = [&] {
        QApplication::processEvents();
        for (GridEntry* grid : screen->findChildren<GridEntry*>()) {
            if (!grid->isVisible()) continue;
            const QString name = grid->objectName();
            if (grid->view()->horizontalScrollBar()->value() != 0)
                out << QStringLiteral("%1 opens scrolled sideways").arg(name);
            const QAbstractItemModel* m = grid->view()->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = grid->FixedColumnCount(); c < m->columnCount(); ++c) {
                    const QString text = m->index(r, c).data(Qt::DisplayRole).toString();
                    if (plainAmount.match(text).hasMatch())
                        out << QStringLiteral("%1 row %2 column %3 shows \"%4\"").arg(name).arg(r + 1).arg(c).arg(text);
                }
        }
    };
    look();
    for (QTabWidget* tabs : screen->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            look();
        }
        tabs->setCurrentIndex(was);
    }
    out.removeDuplicates();
    return out;
}

}  // namespace

class tst_ScreenWalk : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        QVERIFY(screenstest::logInToTheDemo());
        screenstest::registerEveryScreen();
    }
    void cleanup() { ui::screens().reset(); }

    void everyScreen_data() {
        QTest::addColumn<QString>("name");
        fixture::resetProgram();
        screenstest::registerEveryScreen();
        const QStringList names = ui::screens().registeredNames();
        QVERIFY(names.size() > 40);
        for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
        ui::screens().reset();
    }
    void everyScreen() {
        QFETCH(QString, name);
        QWidget* w = ui::screens().screen(name);
        QVERIFY(w);
        w->show();
        QApplication::processEvents();
        const QStringList marks = captionsShowingTheirMark(w);
        QVERIFY2(marks.isEmpty(), qPrintable(marks.join(QLatin1String("; "))));
        const QStringList cut = cutColumns(w) + cutHeadings(w) + cutCaptions(w) + cutAtAnEdge(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
        w->hide();
    }

    // The screens that lay out their grids when they open on a claim, each opened on a demo claim of its
    // period as the program opens it: every heading whole once the screen shows, and the texts of their
    // grids (the claim's diagnoses, doctors and amounts, the grids' own row captions) whole.
    void theWorkScreensOpenedOnAClaimShowTheirHeadings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        const struct {
            const char* name;
            const char* key;
        } rows[] = {{"frmOldEntry", "0806000101"},
                    {"frmEntry", "1003000102"},
                    {"frmEntryACR", "2612000101"},
                    {"frmDirect", "2612000105D"},
                    {"frmMedComputation", "0806000101"},
                    {"frmMedComputationOP", "080700201B"},
                    {"frmMedComputationNew", "1003000102"},
                    {"frmMedComputationOPNew", "100600201B"},
                    {"frmMedComputationACR", "2612000101"},
                    {"frmMedComputationOPACR", "261200201B"},
                    {"ClaimForm5", "2612000101"}};
        for (const auto& r : rows) QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.key);
    }
    void theWorkScreensOpenedOnAClaimShowTheirHeadings() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QWidget* w = ui::screens().open(name, {{QStringLiteral("IdNum"), key}}, ui::Modality::Modeless);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QApplication::processEvents();
        const QStringList cut = cutHeadings(w) + cutColumns(w) + cutCells(w) + cutCaptions(w) + cutAtAnEdge(w) +
                                gridsNotAtTheirFirstColumnOrMixingAmounts(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
        w->hide();
    }

    // The entry screens lay out their tabs before their grids take their widths from the grid's: the code
    // column of the doctors a tenth of the grid as laid out, the name and the services sharing the rest.
    void theEntryScreensSizeTheirGridsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("frmOldEntry") << "frmOldEntry"
                                     << "0806000101";
        QTest::newRow("frmDirect") << "frmDirect"
                                   << "2612000105D";
    }
    void theEntryScreensSizeTheirGridsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QWidget* w = ui::screens().open(name, {{QStringLiteral("IdNum"), key}}, ui::Modality::Modeless);
        QVERIFY(w && w->isVisible());
        QApplication::processEvents();
        auto* doctors = w->findChild<GridEntry*>(QStringLiteral("geDoctors"));
        QVERIFY(doctors);
        // the grid as it shows on its tab
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("stMed"));
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(doctors)) tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QVERIFY2(doctors->width() > 400, qPrintable(QString::number(doctors->width())));
        // taken from the laid-out page, not from a grid never placed (100 pixels): the page may still
        // widen a little when it shows
        QVERIFY2(doctors->ColumnWidth(1) >= doctors->Width() / 20,
                 qPrintable(QStringLiteral("%1 of %2").arg(doctors->ColumnWidth(1)).arg(doctors->Width())));
        w->hide();
    }

    // The screens whose lists load as they open, on the demo's rows: the patients of Search Logs (every
    // patient with a claim) and the claims of a day's transmittal in the electronic claims window
    // (transmittal 3 of 12/10/2026, a member type 5 claim): keys, dates and names whole.
    void theListsLoadedOnTheDemoShowTheirTextsWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("search");  // typed into the screen's search box
        QTest::newRow("frmSearchLogs") << "frmSearchLogs" << QVariantMap() << "flxPatList"
                                       << "DELA CRUZ";
        QTest::newRow("frmXML") << "frmXML"
                                << QVariantMap{{QStringLiteral("TransDate"), QStringLiteral("12/10/2026")},
                                               {QStringLiteral("MedicType"), 4}}
                                << "grdPatient"
                                << "";
    }
    void theListsLoadedOnTheDemoShowTheirTextsWhole() {
        QFETCH(QString, name);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, list);
        QFETCH(QString, search);
        QWidget* w = ui::screens().open(name, properties, ui::Modality::Modeless);
        QVERIFY(w && w->isVisible());
        if (!search.isEmpty()) child::of<QLineEdit>(w, "txtSearch")->setText(search);
        QApplication::processEvents();
        auto* grid = w->findChild<ListGrid*>(list);
        QVERIFY(grid);
        QVERIFY2(grid->Rows() > 1 && !grid->TextMatrix(1, 1).trimmed().isEmpty(), "the list holds the demo's rows");
        const QStringList cut = cutColumns(w) + cutCaptions(w) + cutAtAnEdge(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
        w->hide();
    }

    // The walk again on a laptop's 1366×768 screen, where no caption or heading may be cut by the edge
    // of its window or frame either.
    void theWalkOnALaptopScreen() {
        QVERIFY(!laptop::onALaptopScreen());
        const QString failed = laptop::runOnALaptopScreen(
            QStringLiteral("tst_ScreenWalk"),
            {QStringLiteral("everyScreen"), QStringLiteral("theWorkScreensOpenedOnAClaimShowTheirHeadings"),
             QStringLiteral("theListsLoadedOnTheDemoShowTheirTextsWhole"),
             QStringLiteral("theMainWindowsListsShowTheirRowsWhole")});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // The main window's five lists, each loaded with the demo's claims: dates, claim numbers and names whole.
    void theMainWindowsListsShowTheirRowsWhole() {
        auto* w = qobject_cast<frmMedicare*>(ui::screens().screen(QStringLiteral("frmMedicare")));
        QVERIFY(w);
        w->show();
        for (int tab = 0; tab < 5; ++tab) {
            child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(tab);
            w->LoadLists(tab);
            QApplication::processEvents();
        }
        QVERIFY2(child::of<ListGrid>(w, "flexMSHList_", 4)->Rows() > 2, "the Posted list holds the demo's claims");
        QStringList cut = cutColumns(w);
        // on a laptop's screen, each claim of the Computed and Posted lists selected in turn: the frames of
        // its transmittal show
        for (int tab : {3, 4}) {
            if (!laptop::onALaptopScreen()) break;
            child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(tab);
            auto* list = child::of<ListGrid>(w, "flexMSHList_", tab);
            for (int row = 1; row < list->Rows(); ++row) {
                road::clickRow(list, row);
                QApplication::processEvents();
                cut += cutCaptions(w) + cutAtAnEdge(w);
            }
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // The list boxes of the transmittal windows on the demo's member types ("EMPLOYED - GOVERNMENT" the
    // longest): each opens its list with every item whole, wider than the box where the box is narrower.
    void theTransmittalWindowsListTheirMemberTypesWhole_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"frmTransmittalReport", "frmTransmittalByBatch", "frmViewTransmittal",
                                 "frmNearlyElapsedClaims", "frmForTransmittal"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void theTransmittalWindowsListTheirMemberTypesWhole() {
        QFETCH(QString, name);
        QWidget* w = ui::screens().open(name, {}, ui::Modality::Modeless);
        QVERIFY(w && w->isVisible());
        QApplication::processEvents();
        int lists = 0;
        for (QComboBox* box : w->findChildren<QComboBox*>()) {
            if (!box->isVisible() || box->count() == 0) continue;
            ++lists;
            box->showPopup();
            QApplication::processEvents();
            const QAbstractItemView* view = box->view();
            for (int i = 0; i < box->count(); ++i) {
                const int need = view->sizeHintForIndex(box->model()->index(i, box->modelColumn())).width();
                QVERIFY2(view->viewport()->width() >= need, qPrintable(QStringLiteral("%1 lists \"%2\" in %3px of %4px")
                                                                           .arg(box->objectName(), box->itemText(i))
                                                                           .arg(view->viewport()->width())
                                                                           .arg(need)));
            }
            box->hidePopup();
        }
        QVERIFY(lists > 0);
        w->hide();
    }
};

PHIC_TEST(tst_ScreenWalk)
#include "tst_ScreenWalk.moc"
