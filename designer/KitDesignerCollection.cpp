/*
 * Builds the Designer plugin's list of kit controls once, in the constructor. Each entry is a
 * KitDesignerWidget::Control made by the control template, which records the class name, header,
 * tooltip, an optional first-text property and a factory that constructs the class with its
 * parent. popup adds first rows to an entry. customWidgets then hands Designer the same wrapper
 * objects on every call.
 */
#include "KitDesignerCollection.h"

#include "KitDesignerWidget.h"
#include "dates/TCalendar.h"
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"

namespace {

// A control as Designer places it: made as any program makes it, complete
// after its constructor, with a first text given as a form property so that
// it is saved with the form and reopens the same.
template <typename Control>
KitDesignerWidget::Control control(const char *className, const char *includeFile, const char *toolTip,
                                   const char *textProperty = nullptr, const char *text = nullptr)
{
    // A null textProperty or text becomes an empty string, which sample and domXml treat as "no
    // first text". rows starts empty, and the lambda captures nothing, so one factory serves every
    // placement.
    return {QLatin1String(className), QLatin1String(includeFile), QLatin1String(toolTip),
            QLatin1String(textProperty), QLatin1String(text), QStringList(),
            [](QWidget *parent) -> QWidget * { return new Control(parent); }};
}

// A popup placed with first rows of its own.
KitDesignerWidget::Control popup(KitDesignerWidget::Control control, const QStringList &rows)
{
    // The control is taken by value, so only the returned copy carries the rows. sample adds them
    // only when the made control is a QComboBox, and domXml writes each one as an item.
    control.rows = rows;
    return control;
}

} // namespace

// Every wrapper is made here, so the set of controls is fixed for the plugin's lifetime.
KitDesignerCollection::KitDesignerCollection(QObject *parent)
    : QObject(parent)
{
    // The class name string must match the template's type and the header path, since domXml
    // writes that name into the form and the header is used to include it.
    const QList<KitDesignerWidget::Control> controls{
        control<CSliderH>("CSliderH", "kit/CSliderH.h", "A picture slider with a ruler, a value and a unit"),
        control<CSliderV>("CSliderV", "kit/CSliderV.h", "A vertical picture slider with a ruler, a value and a unit"),
        control<RoundButton>("RoundButton", "kit/RoundButton.h", "A rotary knob with its angle and step arrows"),
        control<STText>("STText", "kit/STText.h", "A label as large as its text", "text", "Label"),
        control<STTextO>("STTextO", "kit/STTextO.h", "A text drawn at an angle", "text", "Text"),
        control<TPB>("TPB", "kit/TPB.h", "A push button as large as its caption", "text", "Button"),
        popup(control<TPUMenu>("TPUMenu", "kit/TPUMenu.h", "A popup menu as wide as its longest row"),
              {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}),
        control<ArrowUD>("ArrowUD", "kit/ArrowUD.h", "A pair of picture arrows, up and down"),
        control<ArrowLR>("ArrowLR", "kit/ArrowLR.h", "A pair of picture arrows, left and right"),
        control<CEditNum>("CEditNum", "numeric/CEditNum.h", "A field for a number within bounds"),
        control<CombiEditNumStd>("CombiEditNumStd", "numeric/CombiEditNumStd.h",
                                 "A numeric field with a caption and step arrows", "caption", "Caption"),
        control<CombiEditNumUD>("CombiEditNumUD", "numeric/CombiEditNumUD.h",
                                "A numeric field with a caption and up and down picture arrows", "caption", "Caption"),
        control<CombiEditNumLR>("CombiEditNumLR", "numeric/CombiEditNumLR.h",
                                "A numeric field with a caption and left and right picture arrows", "caption",
                                "Caption"),
        control<TCalendar>("TCalendar", "dates/TCalendar.h", "The days of a month, one week a row"),
    };
    // Each wrapper gets the collection as its QObject parent, so the wrappers are deleted together
    // with it.
    for (const KitDesignerWidget::Control &c : controls)
        m_widgets.append(new KitDesignerWidget(c, this));
}

// Returns the stored pointers without creating anything; ownership stays with the collection.
QList<QDesignerCustomWidgetInterface *> KitDesignerCollection::customWidgets() const
{
    return m_widgets;
}
