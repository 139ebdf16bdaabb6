// Tables and tabs: StringGrid, TabControl.
#include "platform/Widgets.h"
#include "platform/WidgetsPrivate.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace plat {

using namespace detail;

// --- StringGrid -------------------------------------------------------------------

StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    detail::InstallAccessibleFactory();
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Columns past the right edge are cut off: neither painting nor mouse handling applies a
    // horizontal offset.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setAccessibleName(QStringLiteral("Bildlauf senkrecht"));
    horizontalScrollBar()->setAccessibleName(QStringLiteral("Bildlauf waagerecht"));
    colWidths_.assign(5, 64);
    // One inner vector for each row, indexed as cells_[row][col]; SetColCount and SetRowCount must
    // keep this shape, because paintEvent indexes it without a bounds test.
    cells_.assign(rowCount_, std::vector<QString>(colWidths_.size()));
    UpdateScrollBar();
}

void StringGrid::SetColCount(int count)
{
    // At least one column remains, so the clamps of col_ to ColCount() - 1 have a valid range.
    // Added columns start 64 pixels wide with empty cells; the text of dropped columns is lost.
    count = std::max(1, count);
    colWidths_.resize(count, 64);
    for (auto& row : cells_)
        row.resize(count);
    col_ = std::min(col_, count - 1);
    viewport()->update();
}

void StringGrid::SetRowCount(int count)
{
    // One row below the fixed ones must remain, otherwise the clamps that follow would get a lower
    // bound above their upper one. With 2 fixed rows, a count of 0 becomes 3.
    count = std::max(fixedRows_ + 1, count);
    rowCount_ = count;
    cells_.resize(count, std::vector<QString>(colWidths_.size()));
    row_ = std::clamp(row_, fixedRows_, count - 1);
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    UpdateScrollBar();
    viewport()->update();
}

void StringGrid::SetFixedRows(int count)
{
    // Leaves at least one row that scrolls. The current row and the top row then move down if they
    // now lie among the fixed ones.
    fixedRows_ = std::clamp(count, 0, rowCount_ - 1);
    row_ = std::max(row_, fixedRows_);
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    UpdateScrollBar();
    viewport()->update();
}

void StringGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    // A column of width 0 still takes one pixel, since its grid line is drawn beside the cell.
    colWidths_[col] = std::max(0, width);
    viewport()->update();
}

int StringGrid::ColWidth(int col) const { return col >= 0 && col < ColCount() ? colWidths_[col] : 0; }

void StringGrid::SetColWidths(const std::vector<int>& widths)
{
    SetColCount(static_cast<int>(widths.size()));
    for (int c = 0; c < ColCount(); ++c)
        SetColWidth(c, widths[c]);
}

void StringGrid::SetDefaultRowHeight(int height)
{
    rowHeight_ = std::max(1, height);
    // Lower rows let more of them fit, which reduces MaxTopRow(); without the clamp the grid would
    // end above the bottom of the view.
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    UpdateScrollBar();
    viewport()->update();
}

QString StringGrid::Cells(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_)
        return {};
    return cells_[row][col];
}

void StringGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_)
        return;
    cells_[row][col] = text;
    viewport()->update();
}

void StringGrid::ClearRow(int row)
{
    for (int c = 0; c < ColCount(); ++c)
        SetCells(c, row, QString());
}

int StringGrid::VisibleRowCount() const
{
    // Measured on the frame's inside, which is right even before the first show.
    const int avail = contentsRect().height() - fixedRows_ * (rowHeight_ + 1);
    // Counts whole scrolled rows only, each with its one-pixel line. An inside height of 130 with
    // one fixed row and rowHeight_ 24 gives (130 - 25) / 25 = 4; an area smaller than the fixed
    // rows gives 0.
    return std::max(0, avail / (rowHeight_ + 1));
}

// The top row at which the last row is just fully in view: 20 rows with 6 visible give 14, showing
// 14 to 19. If all rows fit, the result is fixedRows_, so nothing scrolls. Callers rely on it
// never being below fixedRows_.
int StringGrid::MaxTopRow() const { return std::max(fixedRows_, rowCount_ - std::max(1, VisibleRowCount())); }

void StringGrid::SetTopRow(int row)
{
    row = std::clamp(row, fixedRows_, MaxTopRow());
    if (row == topRow_)
        return;
    topRow_ = row;
    // The bar follows under the syncing_ guard, so scrollContentsBy stays quiet and TopLeftChanged
    // is emitted once, below.
    UpdateScrollBar();
    viewport()->update();
    emit TopLeftChanged();
}

void StringGrid::SetCell(int col, int row)
{
    // Callers may pass any position, as the arrow keys do at the edges; the clamps stop it at the
    // first or last cell and keep it out of the fixed rows.
    col_ = std::clamp(col, 0, ColCount() - 1);
    row_ = std::clamp(row, fixedRows_, rowCount_ - 1);
    // Scrolls by the least amount that shows the row. With topRow_ 1 and 5 visible rows, going to
    // row 8 makes the top row 8 - 5 + 1 = 4, so that 4 to 8 are in view.
    if (row_ < topRow_)
        SetTopRow(row_);
    else if (row_ >= topRow_ + std::max(1, VisibleRowCount()))
        SetTopRow(row_ - std::max(1, VisibleRowCount()) + 1);
    // Needed even after the scrolling above, because a move within the visible rows does not reach
    // SetTopRow.
    viewport()->update();
}

void StringGrid::UpdateScrollBar()
{
    // Both setRange and setValue can change the bar's value, which the base class reports through
    // scrollContentsBy. The flag keeps a half-updated bar from overwriting topRow_.
    syncing_ = true;
    QScrollBar* bar = verticalScrollBar();
    // Bar value 0 stands for the first scrolled row, so fixedRows_ is subtracted here and added
    // back in scrollContentsBy. An empty range lets the as-needed policy hide the bar.
    bar->setRange(0, MaxTopRow() - fixedRows_);
    bar->setPageStep(std::max(1, VisibleRowCount()));
    bar->setSingleStep(1);
    bar->setValue(topRow_ - fixedRows_);
    syncing_ = false;
}

void StringGrid::scrollContentsBy(int, int)
{
    if (syncing_)
        return;
    // The user moved the bar, which is already in place, so topRow_ is taken from it directly
    // instead of going through SetTopRow.
    const int row = verticalScrollBar()->value() + fixedRows_;
    if (row != topRow_) {
        topRow_ = row;
        viewport()->update();
        emit TopLeftChanged();
    }
}

void StringGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Keeps a taller grid filled: if the visible rows grow from 6 to 10 of 20, a top row of 14
    // drops to 10. This move of topRow_ does not emit TopLeftChanged.
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    UpdateScrollBar();
}

void StringGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPalette& pal = palette();
    p.fillRect(viewport()->rect(), pal.color(QPalette::Base));
    p.setFont(font());
    const QFontMetrics fm(font());
    const int pitch = rowHeight_ + 1;
    const int vh = viewport()->height();

    // Rows on screen: the fixed ones, then the scrolled ones from TopRow.
    std::vector<std::pair<int, int>> rows; // (row, y)
    int y = 0;
    for (int r = 0; r < fixedRows_ && y < vh; ++r, y += pitch)
        rows.emplace_back(r, y);
    const int fixedBottom = y;
    // The last row taken may be cut by the lower edge; VisibleRowCount does not count that one.
    for (int r = topRow_; r < rowCount_ && y < vh; ++r, y += pitch)
        rows.emplace_back(r, y);
    const int gridBottom = y;
    int gridRight = 0;
    for (int w : colWidths_)
        gridRight += w + 1;

    for (const auto& [r, ry] : rows) {
        int x = 0;
        const bool fixed = r < fixedRows_;
        for (int c = 0; c < ColCount(); ++c) {
            const QRect cell(x, ry, colWidths_[c], rowHeight_);
            QColor textColor = pal.color(QPalette::Text);
            if (fixed) {
                p.fillRect(cell, pal.color(QPalette::Button));
                // Frame3D works on a copy, so cell still has its full size for the text clip
                // below.
                QRect edge = cell;
                Frame3D(p, edge, BtnHighlight(this), BtnShadow(this), 1);
                textColor = pal.color(QPalette::ButtonText);
            } else if (c == col_ && r == row_ && !hasFocus()) {
                // Without the focus the current cell is filled with the highlight colour; with it,
                // the cell keeps the base colour and gets a focus frame after its text.
                p.fillRect(cell, pal.color(QPalette::Highlight));
                textColor = pal.color(QPalette::HighlightedText);
            } else {
                p.fillRect(cell, pal.color(QPalette::Base));
            }
            const QString& text = cells_[r][c];
            if (!text.isEmpty()) {
                p.save();
                p.setClipRect(cell);
                p.setPen(textColor);
                // The point given to drawText is the baseline, hence the ascent added to the
                // two-pixel margin.
                p.drawText(QPoint(cell.left() + 2, cell.top() + 2 + fm.ascent()), text);
                p.restore();
            }
            if (!fixed && c == col_ && r == row_ && hasFocus()) {
                QStyleOptionFocusRect opt;
                opt.initFrom(this);
                opt.rect = cell;
                opt.backgroundColor = pal.color(QPalette::Base);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
            }
            x += colWidths_[c] + 1;
        }
    }

    // Grid lines: black around the fixed cells, silver between the others.
    const QColor fixedLine(Qt::black);
    const QColor line(192, 192, 192);
    int x = 0;
    for (int w : colWidths_) {
        // The line sits in the pixel right after the cell, the one skipped by the + 1 when the
        // cells were laid out. Widths of 64 and 64 put lines at 64 and 129, and gridRight is 130.
        x += w;
        if (fixedBottom > 0) {
            p.setPen(fixedLine);
            p.drawLine(x, 0, x, fixedBottom - 1);
        }
        if (gridBottom > fixedBottom) {
            p.setPen(line);
            p.drawLine(x, fixedBottom, x, gridBottom - 1);
        }
        x += 1;
    }
    for (const auto& [r, ry] : rows) {
        p.setPen(r < fixedRows_ ? fixedLine : line);
        p.drawLine(0, ry + rowHeight_, gridRight - 1, ry + rowHeight_);
    }
}

void StringGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = e->position().toPoint();
    const int pitch = rowHeight_ + 1;
    // Turns the screen row into a table row. With a pitch of 25, one fixed row and topRow_ 4, y =
    // 60 is screen row 2 and becomes 4 + 2 - 1 = 5. A click in the fixed rows keeps its small
    // number and is rejected below.
    int row = pos.y() / pitch;
    if (row >= fixedRows_)
        row = topRow_ + row - fixedRows_;
    int col = -1;
    for (int c = 0, x = 0; c < ColCount(); ++c) {
        // The grid line to the right of a cell counts as part of its column. Right of the last
        // column col stays -1, and the click only takes the focus.
        x += colWidths_[c] + 1;
        if (pos.x() < x) {
            col = c;
            break;
        }
    }
    if (col >= 0 && row >= fixedRows_ && row < rowCount_)
        SetCell(col, row);
}

void StringGrid::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy)) {
        CopyText(GridText(*this));
        e->accept();
        return;
    }
    const int page = std::max(1, VisibleRowCount());
    // No edge tests are needed here, since SetCell clamps the target and scrolls it into view.
    switch (e->key()) {
    case Qt::Key_Up: SetCell(col_, row_ - 1); break;
    case Qt::Key_Down: SetCell(col_, row_ + 1); break;
    case Qt::Key_PageUp: SetCell(col_, row_ - page); break;
    case Qt::Key_PageDown: SetCell(col_, row_ + page); break;
    case Qt::Key_Left: SetCell(col_ - 1, row_); break;
    case Qt::Key_Right: SetCell(col_ + 1, row_); break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    e->accept();
}

void StringGrid::wheelEvent(QWheelEvent* e)
{
    // A positive delta means turning away from the user and goes back in the table: 240 gives 2
    // notches, so top row 5 becomes 3.
    const int notches = e->angleDelta().y() / 120;
    if (notches != 0)
        SetTopRow(topRow_ - notches);
    e->accept();
}

void StringGrid::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    // The current cell looks different with and without the focus, so each focus change needs a
    // repaint.
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

// --- TabControl -------------------------------------------------------------------

TabControl::TabControl(QWidget* parent) : QWidget(parent)
{
    detail::InstallAccessibleFactory();
    // The new bar announces itself with ChildAdded before bar_ is assigned, which is why
    // childEvent tests bar_ first.
    bar_ = new QTabBar(this);
    bar_->setObjectName(QStringLiteral("tabs"));
    // The line under the tabs belongs to the frame that paintEvent draws.
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int) {
        if (!setting_)
            emit Change();
    });
    ArrangeBar();
}

void TabControl::SetTabs(const QStringList& tabs)
{
    // Removing and adding tabs changes the current index; the flag keeps these steps from being
    // emitted as Change. Afterwards the first tab is current, or none if the list is empty.
    setting_ = true;
    while (bar_->count() > 0)
        bar_->removeTab(0);
    for (const QString& t : tabs)
        bar_->addTab(t);
    setting_ = false;
    ArrangeBar();
}

int TabControl::TabIndex() const { return bar_->currentIndex(); }

void TabControl::SetTabIndex(int index)
{
    // Change reports the user's choice only, so setting the index from code stays silent.
    setting_ = true;
    bar_->setCurrentIndex(index);
    setting_ = false;
}

QRect TabControl::DisplayRect() const
{
    // The page inside the frame, four pixels in from each side. A control of 200 by 150 with a bar
    // 20 high gives x 4, y 24, width 192, height 122.
    return QRect(0, bar_->height(), width(), height() - bar_->height()).adjusted(4, 4, -4, -4);
}

void TabControl::ArrangeBar()
{
    // Tabs about as high as the legacy ones: a line of text plus a small margin.
    const int h = QFontMetrics(font()).height() + 7;
    // The bar is as wide as its tabs need, but leaves two pixels free at either side: at a width
    // of 300 it gets at most 296. It must be arranged again whenever the tabs, the font or the
    // size change.
    bar_->setGeometry(2, 0, std::min(bar_->sizeHint().width(), std::max(0, width() - 4)), h);
    bar_->raise();
}

void TabControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    // The frame starts one pixel above the bar's lower edge, so that the tabs and the frame join.
    opt.rect = QRect(0, bar_->height() - 1, width(), height() - bar_->height() + 1);
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarSize = bar_->size();
    opt.tabBarRect = bar_->geometry();
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

void TabControl::resizeEvent(QResizeEvent*) { ArrangeBar(); }

void TabControl::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        ArrangeBar();
}

void TabControl::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    // Controls placed on the tab control must not cover the tabs.
    if (e->type() == QEvent::ChildAdded && bar_ && e->child() != bar_)
        bar_->raise();
}

} // namespace plat
