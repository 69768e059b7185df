/*
 * Maps a window's change events to the refit each one asks for; any other event type asks for
 * none.
 */
#include "kit/SettingsChange.h"

#include <QEvent>

namespace SettingsChange {

Fit fitFor(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        return Fit::Refit;
    case QEvent::LanguageChange:
        return Fit::RelabelAndRefit;
    default:
        return Fit::None;
    }
}

} // namespace SettingsChange
