#include "kit/TPUMenu.h"

#include "kit/KitText.h"
#include "kit/PopupKeyGuard.h"
#include "platform/TextFunctions.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// Rows wrap at this width when their height is measured.
constexpr double kWrapWidth = 1000;

} // namespace

TPUMenu::TPUMenu(QWidget *parent)
    : QComboBox(parent)
{
    // Rows added by any road (a form adds them one by one) are measured, so
    // a layout hears of the room they need.
    const auto remeasure = [this] {
        if (!m_fillingMeasuredRows)
            measure(items());
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, remeasure);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, remeasure);
    connect(model(), &QAbstractItemModel::dataChanged, this, remeasure);
    connect(model(), &QAbstractItemModel::modelReset, this, remeasure);
    // The key that chooses a row must not also reach the window beneath.
    PopupKeyGuard::install();
}

void TPUMenu::Open()
{
    SetPopup(items(), 0);
}

QSize TPUMenu::sizeFor(const QList<RowMeasure> &rows)
{
    double w = 0;
    double h = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const double rowHeight = rows[i].Height + 4;
        if (i == 0) {
            h = rowHeight;
            w = Fw::toInt32(rows[i].Width + 2 * h);
        } else {
            h = Fw::toInt32(std::max(h, rowHeight));
            w = Fw::toInt32(std::max(w, rows[i].Width + 2 * h));
        }
    }
    return {Fw::toInt32(w), Fw::toInt32(h)};
}

QSize TPUMenu::sizeAround(const QSize &room) const
{
    // Without rows there is no text to give room to, and the control takes no room at all.
    if (room.isEmpty())
        return room;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, room, this);
}

QSize TPUMenu::measure(const QString &items)
{
    const QStringList fields = items.isEmpty() ? QStringList() : items.split(QLatin1Char(','));
    const QFont f = font();
    if (m_measures.size() != fields.size() || items != m_measuredItems || f != m_measuredFont) {
        QList<RowMeasure> measures;
        measures.reserve(fields.size());
        for (const QString &t : fields)
            measures.append({KitText::StringWidth(this, f, t), KitText::StringHeight(this, f, t, kWrapWidth)});
        m_measures = measures;
        m_measuredItems = items;
        m_measuredFont = f;
    }
    const QSize needed = sizeAround(sizeFor(m_measures));
    if (needed != m_neededSize) {
        m_neededSize = needed;
        updateGeometry();
    }
    return needed;
}

QSize TPUMenu::sizeHint() const
{
    // Without rows the control would take no room; a layout still gets an
    // empty combo box's.
    return m_neededSize.isEmpty() ? QComboBox::sizeHint() : m_neededSize;
}

QSize TPUMenu::minimumSizeHint() const
{
    return sizeHint();
}

void TPUMenu::changeEvent(QEvent *event)
{
    // The rows take the room they need in the new font, as SetPopup gives
    // it, and a layout hears of it.
    if (event->type() == QEvent::FontChange) {
        const QSize needed = measure(m_measuredItems);
        // Without rows it keeps the room it was given.
        if (!m_measuredItems.isEmpty())
            resizeToRows(needed);
    }
    QComboBox::changeEvent(event);
}

QString TPUMenu::items() const
{
    QStringList rows;
    rows.reserve(count());
    for (int i = 0; i < count(); ++i)
        rows << itemText(i);
    return rows.join(QLatin1Char(','));
}

void TPUMenu::setItems(const QString &items)
{
    SetPopup(items, std::max(currentIndex(), 0));
}

void TPUMenu::resizeToRows(const QSize &size)
{
    const int oldWidth = width();
    resize(size);
    if (m_LockRight)
        move(Fw::saturatingAdd(x(), oldWidth - width()), y());
}

void TPUMenu::SetPopup(const QString &items, qint32 index)
{
    // The fields of the text in order, blanks kept; an empty text has none.
    const QStringList fields = items.isEmpty() ? QStringList() : items.split(QLatin1Char(','));
    resizeToRows(measure(items));

    // The rows just measured: emptied and filled again, they are not
    // measured anew on the way.
    m_fillingMeasuredRows = true;
    clear();
    addItems(fields);
    // Each row also carries its text where Designer keeps the texts of the
    // rows it edits, so that a form saved by Designer (or QFormBuilder)
    // writes these rows as the combo box's own, whatever set them.
    for (int i = 0; i < fields.size(); ++i)
        setItemData(i, fields.at(i), Qt::DisplayPropertyRole);
    m_fillingMeasuredRows = false;
    setCurrentIndex(index);
}
