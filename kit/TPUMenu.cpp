#include "kit/TPUMenu.h"

#include "kit/KitText.h"
#include "kit/PopupKeyGuard.h"
#include "platform/TextFunctions.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFont>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// Rows wrap at this width when their height is measured.
constexpr double kWrapWidth = 1000;

} // namespace

class TPUMenuPrivate
{
public:
    explicit TPUMenuPrivate(TPUMenu *menu)
        : q(menu)
    {
    }

    // Measures the rows of items (again only when they or the font changed)
    // and returns the control's size for them, kept as its hint.
    QSize measure(const QString &items);
    // Takes the size the rows need, keeping the right edge when anchored there.
    void resizeToRows(const QSize &size);

    TPUMenu *const q;
    QSize m_neededSize;
    bool m_LockRight = false;
    // The last rows measured, in the font they were measured in: filling the
    // popup again with the same text measures nothing again.
    QString m_measuredItems;
    QFont m_measuredFont;
    bool m_fillingMeasuredRows = false;
    QList<TPUMenu::RowMeasure> m_measures;
};

TPUMenu::TPUMenu(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<TPUMenuPrivate>(this))
{
    // Rows added by any road (a form adds them one by one) are measured, so
    // a layout hears of the room they need.
    const auto remeasure = [this] {
        if (!d->m_fillingMeasuredRows)
            d->measure(items());
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, remeasure);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, remeasure);
    connect(model(), &QAbstractItemModel::dataChanged, this, remeasure);
    connect(model(), &QAbstractItemModel::modelReset, this, remeasure);
    // The key that chooses a row must not also reach the window beneath.
    PopupKeyGuard::guard(this);
}

TPUMenu::~TPUMenu() = default;

bool TPUMenu::LockRight() const
{
    return d->m_LockRight;
}

void TPUMenu::SetLockRight(bool lockRight)
{
    d->m_LockRight = lockRight;
}

void TPUMenu::setLockRight(bool lockRight)
{
    SetLockRight(lockRight);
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

QSize TPUMenuPrivate::measure(const QString &items)
{
    const QStringList fields = items.isEmpty() ? QStringList() : items.split(QLatin1Char(','));
    const QFont f = q->font();
    if (m_measures.size() != fields.size() || items != m_measuredItems || f != m_measuredFont) {
        QList<TPUMenu::RowMeasure> measures;
        measures.reserve(fields.size());
        for (const QString &t : fields)
            measures.append({KitText::StringWidth(q, f, t), KitText::StringHeight(q, f, t, kWrapWidth)});
        m_measures = measures;
        m_measuredItems = items;
        m_measuredFont = f;
    }
    const QSize needed = q->sizeAround(TPUMenu::sizeFor(m_measures));
    if (needed != m_neededSize) {
        m_neededSize = needed;
        q->updateGeometry();
    }
    return needed;
}

QSize TPUMenu::sizeHint() const
{
    // Without rows the control would take no room; a layout still gets an
    // empty combo box's.
    return d->m_neededSize.isEmpty() ? QComboBox::sizeHint() : d->m_neededSize;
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
        const QSize needed = d->measure(d->m_measuredItems);
        // Without rows it keeps the room it was given.
        if (!d->m_measuredItems.isEmpty())
            d->resizeToRows(needed);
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

void TPUMenuPrivate::resizeToRows(const QSize &size)
{
    const int oldWidth = q->width();
    q->resize(size);
    if (m_LockRight)
        q->move(Fw::saturatingAdd(q->x(), oldWidth - q->width()), q->y());
}

void TPUMenu::SetPopup(const QString &items, qint32 index)
{
    // The fields of the text in order, blanks kept; an empty text has none.
    const QStringList fields = items.isEmpty() ? QStringList() : items.split(QLatin1Char(','));
    d->resizeToRows(d->measure(items));

    // The rows just measured: emptied and filled again, they are not
    // measured anew on the way.
    d->m_fillingMeasuredRows = true;
    clear();
    addItems(fields);
    // Each row also carries its text where Designer keeps the texts of the
    // rows it edits, so that a form saved by Designer (or QFormBuilder)
    // writes these rows as the combo box's own, whatever set them.
    for (int i = 0; i < fields.size(); ++i)
        setItemData(i, fields.at(i), Qt::DisplayPropertyRole);
    d->m_fillingMeasuredRows = false;
    setCurrentIndex(index);
}
