#pragma once
/// Platform unit for window code (platform_widgets): Qt Widgets.
/// The controls and form behaviours of the legacy window library, each a thin Qt
/// subclass. Everything is positioned absolutely in the client coordinates of its
/// parent (Place or setGeometry); there are no layouts. Fonts are set in pixels
/// (LegacyFont in Application.h) and are inherited by children as usual in Qt.
///
/// Signals carry the legacy event names (Click, Change, UpClick, ...). A "Click"
/// signal fires only for the user's action, never when the program sets a value,
/// unless a class says otherwise.

#include "platform/Canvas.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace plat {

/// Sets the geometry of `w` in its parent's client coordinates. A negative width or
/// height keeps the current one (for auto-sized labels: only the position is set).
void Place(QWidget* w, int x, int y, int width = -1, int height = -1);

/// Narrows the letter spacing of `w`'s font (down to 80 %) until `text` fits into
/// `maxWidth` pixels: the substitute fonts run a little wider than the originals, and
/// captions placed for those must not run into the values beside them.
void FitTextWidth(QWidget* w, const QString& text, int maxWidth);

/// Docking to an edge of the parent, like the legacy Align property. Top and
/// bottom controls span the parent's width and stack from the edge in creation
/// order, left and right ones fill the height between them, a client-aligned
/// control takes what remains. Kept up to date when the parent is resized.
enum class Align { None, Top, Bottom, Left, Right, Client };
void SetAlign(QWidget* w, Align align);

/// 3-D edge of panels and bevels.
enum class BevelCut { None, Lowered, Raised };

// ---------------------------------------------------------------------------------
/// Base of Image and PaintBox: forwards the mouse with buttons and modifier keys.
/// Mouse moves are reported also without a pressed button, and while a button is
/// held also outside the control; MouseLeave fires as soon as the mouse leaves,
/// even during such a drag. Coordinates are client pixels of the control.
class MouseArea : public QWidget {
    Q_OBJECT
public:
    explicit MouseArea(QWidget* parent = nullptr);

    /// Dragging with the left button (off by default): once the mouse has moved
    /// DragThreshold() pixels or more along either axis from where the button went
    /// down, DragStart is emitted, DragOver follows every move, the drag cursor shows,
    /// and the release ends it with DragEnd instead of Click.
    void SetDragEnabled(bool on) { dragEnabled_ = on; }
    bool DragEnabled() const { return dragEnabled_; }
    /// Pixels the mouse must move before a drag starts (default 5; at least 1).
    void SetDragThreshold(int pixels) { dragThreshold_ = pixels < 1 ? 1 : pixels; }
    int DragThreshold() const { return dragThreshold_; }
    /// Cursor shown while dragging (default: the pointing hand).
    void SetDragCursor(Qt::CursorShape shape) { dragCursor_ = shape; }
    Qt::CursorShape DragCursor() const { return dragCursor_; }
    bool Dragging() const { return dragging_; }

    /// The picture Ctrl+C puts on the clipboard while the control has the focus (a
    /// null image: nothing is copied and the key goes on to the parent).
    virtual QImage CopyPicture() const { return {}; }

    /// Keys pressed while the control has the focus (after Ctrl+C): the handler gets
    /// the key and its modifiers (the keypad's keys with Qt::KeypadModifier) and
    /// returns true when it used the key; other keys go on to the parent.
    void SetKeyHandler(std::function<bool(int key, Qt::KeyboardModifiers modifiers)> handler)
    {
        keyHandler_ = std::move(handler);
    }

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    /// `buttons` are the buttons held during the move.
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    /// The mouse has left the control.
    void MouseLeave();
    /// Left button pressed and released over the control (not after a drag).
    void Click();
    /// A drag has begun; (x,y) is where the left button went down.
    void DragStart(int x, int y);
    /// The mouse moved during a drag; (x,y) is where it is now (may be outside).
    void DragOver(int x, int y);
    /// The left button was released after a drag at (x,y).
    void DragEnd(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void EndDrag(int x, int y);
    std::function<bool(int, Qt::KeyboardModifiers)> keyHandler_;
    bool leftPressed_ = false;
    bool inside_ = false;
    bool dragEnabled_ = false;
    bool dragging_ = false;
    int dragThreshold_ = 5;
    Qt::CursorShape dragCursor_ = Qt::PointingHandCursor;
    QPoint pressPos_;
    bool hadCursor_ = false;
    QCursor cursorBefore_;
};

// ---------------------------------------------------------------------------------
/// Static text. Auto size (the default) makes the label exactly as large as its
/// text in the current font whenever caption or font change; a right-aligned auto
/// size label keeps its right edge. The background is transparent unless SetColor
/// gives one. Text is plain: "&" is shown as it is, no HTML.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = {});

    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }

    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    /// Fixed position and size; switches auto size off.
    void SetBounds(int x, int y, int width, int height);

    /// Horizontal alignment of the text inside the label (Qt::AlignLeft, AlignRight,
    /// AlignHCenter); the text always starts at the top.
    void SetAlignment(Qt::Alignment horizontal);
    void SetWordWrap(bool on);

    void SetFontColor(const QColor& color);
    QColor FontColor() const;
    /// Opaque background in this colour.
    void SetColor(const QColor& color);
    /// Back to a transparent background.
    void SetTransparent();

signals:
    void Click();
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void AdjustBounds();
    bool autoSize_ = true;
    bool pressed_ = false;
};

/// An auto-sized label at (x, y); `name` may be null for plain captions.
Label* NewLabel(QWidget* parent, const char* name, const QString& text, int x, int y);

/// A fixed-size label at (x, y, width, height) in `font` and `color` with a transparent
/// background, for lettering over a picture.
Label* NewFixedLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                     int height, const QFont& font, const QColor& color);

/// A push button at a fixed place; Enter never presses it on its own.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                       int height);

/// What a control tells beyond its own text: the legacy hint and its name for screen
/// readers (NameControl). Empty parts are left alone.
struct Telling {
    Telling(const QString& hint = {}, const QString& accessibleName = {})
        : hint(hint), accessibleName(accessibleName)
    {
    }
    Telling(const char* hint) : hint(QString::fromUtf8(hint)) { }
    QString hint;
    QString accessibleName;
};

/// The legacy hint "short|long": the short part is the tooltip shown while the mouse
/// rests on the control, the long part the status tip that travels to the main
/// window's status line; without "|" both are the whole text, which is kept in the
/// property "hint".
void SetHint(QWidget* w, const QString& hint);
QString Hint(const QWidget* w);
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);
/// Sets the hint and the accessible name that `telling` gives.
void Tell(QWidget* w, const Telling& telling);

/// An auto-sized label at (x, y) in `font`.
Label* NewLabel(QWidget* parent, const char* name, const QString& text, int x, int y, const QFont& font,
                const Telling& telling = {});

// ---------------------------------------------------------------------------------
/// Single-line edit with the legacy events: Change on every text change (also when
/// the program sets the text), Exit when the focus leaves, KeyPress per character.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr, const QString& text = {});

signals:
    void Change();
    void Exit();
    /// Character code of a pressed key (Enter = 13, Escape = 27); emitted before the
    /// edit handles the key.
    void KeyPress(int key);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

/// An edit at (x, y; width x height) with its text, in `font`.
Edit* NewEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int width, int height,
              const QFont& font, const Telling& telling = {});
/// Makes an edit a borderless, read-only text on the button face (no margins), as
/// legacy windows use edits for captions and values that may be selected.
void MakeBorderless(QLineEdit* edit);

// ---------------------------------------------------------------------------------
/// Group box with the legacy look: an etched frame whose top runs through the middle
/// of the caption, the caption at the top-left (x = 8) on the box's background.
/// Children are placed in the box's own coordinates (0,0 = the box's top-left).
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* e) override;
};

/// A group box at (x, y; width x height) with its caption, in `font`.
GroupBox* NewGroupBox(QWidget* parent, const char* name, const QString& caption, int x, int y, int width,
                      int height, const QFont& font);

// ---------------------------------------------------------------------------------
/// Group box of radio buttons. Items are laid out in `Columns()` columns, filled
/// column by column, evenly spread over the box below the caption like the legacy
/// control; the layout follows size, font and item changes.
class RadioGroup : public GroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr, const QString& caption = {});

    void SetItems(const QStringList& items);
    QStringList Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    void SetColumns(int columns);
    int Columns() const { return columns_; }

    /// Index of the chosen item, -1 for none.
    int ItemIndex() const { return itemIndex_; }
    /// Chooses an item (-1: none) without emitting Click.
    void SetItemIndex(int index);

    /// The radio button of item `index` (for enabling single items and for tests).
    QRadioButton* Button(int index) const;

signals:
    /// The user has chosen another item.
    void Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ArrangeButtons();
    void ButtonToggled(QRadioButton* button, bool checked);
    QStringList items_;
    std::vector<QRadioButton*> buttons_;
    int columns_ = 1;
    int itemIndex_ = -1;
    int indexAtPress_ = -1;
    bool updating_ = false;
};

/// A radio group at (x, y; width x height) in `font` with its items, `itemIndex` chosen.
RadioGroup* NewRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                          int itemIndex, int x, int y, int width, int height, const QFont& font,
                          const Telling& telling = {});

// ---------------------------------------------------------------------------------
/// Integer edit with up/down arrows and a range. The text is free: the user may type
/// anything, also numbers beyond the range. Reading interprets it: text that is not
/// a whole number reads as the minimum, a number out of range is clamped. When the
/// focus leaves, an out-of-range number is replaced by the clamped one (a text that
/// is not a number stays). The arrows step from the read value and clamp. A text that
/// would not fit the field is drawn a little smaller (down to three quarters of the
/// size) with its letters a little closer, and only a text too wide even then with
/// closer letters still (down to kNarrowestSpacing percent), so that a number wider
/// than the field was laid out for shows all its digits instead of scrolling its first
/// ones out of sight.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    static constexpr int kNarrowestSpacing = 70;

    void SetRange(int minValue, int maxValue);
    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    void SetIncrement(int step) { increment_ = step; }

    /// The interpreted value, always within MinValue..MaxValue.
    int Value() const;
    /// Writes the value (clamped into the range) as text.
    void SetValue(int value);
    QString Text() const;
    void SetText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    /// The text changed (typing, arrows or program).
    void Change();
    /// Character code of a pressed key (Enter = 13); emitted before the field handles
    /// the key.
    void KeyPress(int key);

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void FitText();
    int spacing_ = 100; ///< letter spacing of the text in percent
    int fittedSize_ = -1; ///< pixel size of the text when fitted
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
};

// ---------------------------------------------------------------------------------
/// Two arrow buttons only, up above down, each half the height. Holding a button
/// repeats its signal.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

/// A spin button at (x, y; width x height); the accessible name of `telling` also
/// names its arrows.
SpinButton* NewSpinButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                          const Telling& telling = {});

// ---------------------------------------------------------------------------------
/// Scroll bar with the legacy names. Change fires whenever the position changes,
/// by the user or by the program (also when a new range clamps it), and only then:
/// setting the position it already has emits nothing. It takes the focus (click and
/// Tab), shows it by a frame around the thumb and moves with the keys the way they
/// point (arrows by the small change, page keys by the large one, Home and End).
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    void SetRange(int minValue, int maxValue) { setRange(minValue, maxValue); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    /// Clamped into Min..Max.
    void SetPosition(int position) { setValue(position); }
    void SetLargeChange(int step) { setPageStep(step); }
    void SetSmallChange(int step) { setSingleStep(step); }

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

/// A horizontal scroll bar at (x, y; width x height) over min..max at `position`.
ScrollBar* NewScrollBar(QWidget* parent, const char* name, int min, int max, int position, int largeChange,
                        int x, int y, int width, int height, const Telling& telling = {});
/// A check box at (x, y; width x height) in `font`; `textLeft` puts the text left of the box.
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& text, bool checked, bool textLeft,
                       int x, int y, int width, int height, const QFont& font, const Telling& telling = {});

// ---------------------------------------------------------------------------------
/// Grid of text cells. Row 0 is the fixed header row (FixedRows 1, the default):
/// drawn on the button face with raised edges, it does not scroll. There are no
/// fixed columns. Cells are `ColWidth` pixels wide and `DefaultRowHeight` high, with
/// 1-pixel grid lines between them; text is drawn as given (left-aligned, 2 pixels
/// in from the cell's top-left corner) in the grid's font, so callers centre it
/// with leading blanks. The grid scrolls vertically by whole rows; columns do not
/// scroll. The current cell (Col, Row) is highlighted while the grid has no focus.
/// Ctrl+C copies the whole grid as GridText (see below).
class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    void SetColCount(int count);
    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    /// Rows including the fixed header row; existing cells keep their text.
    void SetRowCount(int count);
    int RowCount() const { return rowCount_; }
    void SetFixedRows(int count);
    int FixedRows() const { return fixedRows_; }

    void SetColWidth(int col, int width);
    int ColWidth(int col) const;
    /// Sets ColCount to the number of widths and the widths in order.
    void SetColWidths(const std::vector<int>& widths);
    void SetDefaultRowHeight(int height);
    int DefaultRowHeight() const { return rowHeight_; }

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    /// Clears every cell of one row.
    void ClearRow(int row);

    /// First scrollable row shown below the fixed rows; clamped so that the grid
    /// never scrolls past its last row.
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    /// Scrollable rows that fit completely below the fixed rows.
    int VisibleRowCount() const;

    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCell(int col, int row);

signals:
    /// The top row has changed.
    void TopLeftChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int MaxTopRow() const;
    void UpdateScrollBar();
    QString& CellRef(int col, int row);
    std::vector<int> colWidths_;
    std::vector<std::vector<QString>> cells_; ///< [row][col]
    int rowCount_ = 5;
    int fixedRows_ = 1;
    int rowHeight_ = 24;
    int topRow_ = 1;
    int col_ = 0;
    int row_ = 1;
    bool syncing_ = false;
};

// ---------------------------------------------------------------------------------
/// Tabs without pages: a row of tabs at the top and a framed client area below.
/// Children are placed in the tab control's own coordinates (0,0 = its top-left
/// corner, above the tabs), the program shows and hides them on Change.
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    void SetTabs(const QStringList& tabs);
    int TabIndex() const;
    /// Chooses a tab without emitting Change.
    void SetTabIndex(int index);
    QTabBar* TabBar() const { return bar_; }
    /// The area inside the frame, in the control's coordinates.
    QRect DisplayRect() const;

signals:
    /// The user has switched the tab.
    void Change();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void childEvent(QChildEvent* e) override;

private:
    void ArrangeBar();
    QTabBar* bar_ = nullptr;
    bool setting_ = false;
};

// ---------------------------------------------------------------------------------
/// Panel: a filled area with an outer and an inner 3-D edge (raised outer edge by
/// default) and an optional centred caption. Children use its coordinates.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    void SetBevelOuter(BevelCut cut);
    void SetBevelInner(BevelCut cut);
    void SetBevelWidth(int width);
    BevelCut BevelOuter() const { return outer_; }
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    /// Background colour (default: the button face).
    void SetColor(const QColor& color);

signals:
    /// The mouse moved over the panel (not over a child control).
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    BevelCut outer_ = BevelCut::Raised;
    BevelCut inner_ = BevelCut::None;
    int bevelWidth_ = 1;
    QString caption_;
};

/// A 3-D frame or line without a background; does not take mouse events.
class Bevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };
    explicit Bevel(QWidget* parent = nullptr);

    void SetShape(Shape shape);
    /// Lowered (the default) or raised.
    void SetStyle(BevelCut style);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Shape shape_ = Shape::Box;
    BevelCut style_ = BevelCut::Lowered;
};

/// A geometric shape filling its bounds: outlined with the pen, filled with the
/// brush (a clear brush leaves the inside transparent).
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, RoundRect, Ellipse, Circle };
    explicit Shape(QWidget* parent = nullptr);

    void SetKind(Kind kind);
    void SetPen(const QColor& color, int width = 1);
    void SetBrush(const QColor& color);
    void SetBrushClear();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind kind_ = Kind::Rectangle;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    QColor brushColor_ = Qt::white;
    bool brushClear_ = false;
};

/// A rectangle shape at (x, y; width x height), outlined and filled in `color` (a
/// line when it is 1 pixel wide or high).
Shape* NewShape(QWidget* parent, const char* name, int x, int y, int width, int height, const QColor& color,
                const Telling& telling = {});

// ---------------------------------------------------------------------------------
/// Holds a bitmap and shows it at 1:1 from the top-left corner (or centred, or
/// stretched to the control). Draw into Picture().Canvas() or into
/// QtImage(Picture()), then call Refresh() (or Repaint() to paint at once).
/// Like every picture control it takes the focus by click and Tab, shows it by a ring
/// outside its pixels, and Ctrl+C copies the bitmap as it was last drawn.
class Image : public MouseArea {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    /// The picture. When it is still empty it is created white at the control's
    /// size on first access, like the legacy image's canvas.
    Bitmap& Picture();
    const Bitmap& Picture() const { return picture_; }
    /// Replaces the picture by a copy of `image` (its device pixel ratio becomes the
    /// picture's device scale).
    void SetPicture(const QImage& image);
    /// Keeps the picture at the window's device resolution (Bitmap::SetDeviceScale with
    /// the control's device pixel ratio), so text and shapes drawn into it stay sharp in
    /// a scaled window. For pictures drawn through the canvas only, not through
    /// ScanLine. Clears the picture.
    void SetDeviceResolution(bool on);

    /// Auto size: the control takes the size of its picture.
    void SetAutoSize(bool on);
    void SetStretch(bool on);
    void SetCenter(bool on);

    /// Schedules a repaint after the picture has changed.
    void Refresh();
    /// Paints at once (when visible).
    void Repaint();

    QImage CopyPicture() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void FitToPicture();
    Bitmap picture_;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool center_ = false;
};

/// A drawing area: Paint is emitted with a painter on the control whenever it needs
/// painting; the area itself draws nothing. Ctrl+C copies what SetCopySource gives
/// (the bitmap the Paint handler copies to the screen), nothing without a source.
class PaintBox : public MouseArea {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    void SetCopySource(std::function<QImage()> source) { copySource_ = std::move(source); }
    QImage CopyPicture() const override;

signals:
    void Paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<QImage()> copySource_;
};

// ---------------------------------------------------------------------------------
/// Clipboard and screen readers (WidgetsAccess.cpp).
///
/// Picture controls (Image, PaintBox, PictureRegion) are "graphics" for screen
/// readers with the name and description SetPictureDescription gives them; they take
/// the focus by click and Tab (after the window's other controls) and show it by a
/// ring in the highlight colour just outside their pixels (on their outermost pixels
/// where they reach the parent's edge), so the picture itself is the same with and
/// without the focus. A Panel is named by its caption, a StringGrid is a table whose description
/// gives its size and column heads.

/// A see-through stand-in for a picture that a window paints on its own surface
/// (in FormPaint): placed over it, it takes the focus like a picture control, copies
/// what `source` gives with Ctrl+C and carries the picture's name and description.
/// It paints nothing and leaves every mouse event to the window below.
class PictureRegion : public QWidget {
    Q_OBJECT
public:
    PictureRegion(QWidget* parent, std::function<QImage()> source);
    QImage CopyPicture() const { return source_ ? source_() : QImage(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<QImage()> source_;
};

/// The whole grid as text for the clipboard, so that it pastes into a spreadsheet
/// cell by cell: one line per row (header row first, lines separated by "\n"), cells
/// separated by tabs, each cell's text as shown without the blanks that place it in
/// the cell; a tab or line break inside a cell becomes a blank.
QString GridText(const StringGrid& grid);

/// Sets the accessible name and description of a picture control (or any control);
/// windows call it whenever they redraw the picture. Unchanged texts are not set
/// again, so screen readers hear only real changes.
void SetPictureDescription(QWidget* picture, const QString& name, const QString& description);

/// Names a control for screen readers, usually after the caption beside it: the
/// name is `caption` without surrounding blanks and a trailing colon. The arrows of a
/// SpinButton are named "<name> erhöhen" and "<name> verringern".
void NameControl(QWidget* control, const QString& caption);

namespace detail {
/// Makes screen readers see the controls as what they are (pictures as graphics,
/// panels, grids as tables, speed buttons as buttons, main windows as windows). Called
/// by those controls' constructors and by ApplyApplicationDefaults; again after every
/// new application.
void InstallAccessibleFactory();
/// Sets up a picture control: focus by click and Tab, moved behind the window's
/// other controls in the tab order when first shown (so that it never takes the
/// focus a window gives its first control).
void SetUpPicture(QWidget* picture);
/// Puts `image` on the clipboard when `e` is the copy key and `image` is not null;
/// true when it did (the event is then accepted).
bool CopyImageOnKey(QKeyEvent* e, const QImage& image);
/// Puts `text` on the clipboard.
void CopyText(const QString& text);
} // namespace detail

// ---------------------------------------------------------------------------------
/// Speed button: a tool button that can stay down. Tab reaches it (a click leaves the
/// focus where it is) and the space bar presses it. Buttons with the same parent and
/// the same GroupIndex (> 0) form a group in which at most one is down; with
/// AllowAllUp a click on the down button releases it, so all may be up. With
/// GroupIndex 0 it is a plain push button. Click fires after the down state has
/// changed.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void SetGroupIndex(int index);
    int GroupIndex() const { return groupIndex_; }
    /// Applies to the whole group.
    void SetAllowAllUp(bool on);
    bool AllowAllUp() const { return allowAllUp_; }
    bool Down() const { return isChecked(); }
    /// Sets the down state (releasing the others of the group); no Click.
    void SetDown(bool down);
    /// The picture for the normal, disabled and down states (empty ones fall back
    /// to the normal picture).
    void SetGlyphs(const QPixmap& normal, const QPixmap& disabled = {}, const QPixmap& down = {});

signals:
    void Click();

protected:
    void nextCheckState() override;

private:
    std::vector<SpeedButton*> Group() const;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

// ---------------------------------------------------------------------------------
/// Modal results as the legacy library numbers them.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

/// Kinds of window border. Dialog, Single and None have a fixed size.
enum class BorderStyle { Sizeable, Dialog, Single, None };
/// Title-bar buttons (or-ed together). Without SystemMenu there are none at all.
enum BorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

/// Base of every window. Derived windows build their controls in the constructor
/// and override the hooks they need.
///
/// Owner: a window created with a parent widget is a window of its own, owned by the
/// parent's window: the window system keeps it above its owner (transient parent),
/// also when the owner stays on top.
///
/// Closing: the title-bar button, Escape, Close() and SetModalResult() all go
/// through CloseQuery(); when it returns false the window stays open (and a modal
/// ShowModal() keeps waiting). After an accepted query FormClose() runs and the
/// window is hidden, not destroyed, so its controls keep their values for the next
/// showing. Escape closes only a modally shown window that has a close button,
/// unless SetEscapeCloses says otherwise.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    /// A window without caption (empty or blanks) and without title-bar buttons has no
    /// title bar at all.
    void SetCaption(const QString& caption);
    QString Caption() const { return windowTitle(); }

    void SetClientSize(int width, int height);
    QSize ClientSize() const { return size(); }
    void SetBorderStyle(BorderStyle style);
    BorderStyle GetBorderStyle() const { return borderStyle_; }
    /// Or-ed BorderIcon values; 0 = no title-bar buttons.
    void SetBorderIcons(unsigned icons);
    unsigned BorderIcons() const { return borderIcons_; }
    void SetStayOnTop(bool on);
    /// Centre on the screen each time the window is shown.
    void SetCentered(bool on) { centered_ = on; }
    /// Show maximised.
    void SetMaximized(bool on) { maximized_ = on; }
    /// Overrides the default Escape rule (see the class comment).
    void SetEscapeCloses(bool on);

    /// Shows the window modally and returns its modal result when it has closed
    /// (mrCancel when closed without one).
    int ShowModal();
    /// Shows the window without waiting.
    void Show() { show(); }
    /// Shows the window without waiting and paints it at once (RepaintNow), for wait
    /// and progress windows shown before a long computation.
    void ShowNonModal();
    /// Paints the window and its controls now, from inside a running handler: window
    /// events that bring it on screen are handled, but no user input and no timer
    /// (clicks and ticks wait until the handler has returned). Events already posted
    /// (queued calls, also from worker threads) are delivered.
    void RepaintNow();
    /// Asks CloseQuery and closes if allowed.
    void Close() { close(); }
    /// Sets the result and closes through CloseQuery (the legacy ModalResult).
    void SetModalResult(int result) { done(result); }
    int ModalResult() const { return result(); }

    /// The picture of the client area as shown on screen (for printing).
    QImage ClientImage();

    void done(int result) override;
    void setVisible(bool visible) override;

signals:
    /// One per notch of the mouse wheel turned away from / towards the user, for
    /// wheel turns that no control below the mouse used.
    void MouseWheelUp();
    void MouseWheelDown();

protected:
    /// Asked before the window closes; false keeps it open.
    virtual bool CloseQuery() { return true; }
    /// Runs each time the window is about to be shown (before it is visible).
    virtual void FormShow() { }
    /// Runs when the window closes (after CloseQuery has allowed it).
    virtual void FormClose() { }
    /// Paints on the window's own surface, after its background, below the controls.
    virtual void FormPaint(QPainter& painter);

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void ApplyFlags();
    void ApplySize();
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    bool stayOnTop_ = false;
    bool centered_ = false;
    bool maximized_ = false;
    int escapeRule_ = -1; ///< -1: default rule, 0: never, 1: always
    bool modal_ = false;
    bool applyingFlags_ = false;
    int pendingResult_ = mrNone;
    int wheelRest_ = 0;
    QSize clientSize_;
};

} // namespace plat
