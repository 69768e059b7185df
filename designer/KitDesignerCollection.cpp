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

// A control as its owner makes it: created, opened, then given a form, so
// that it shows on the form and the form's properties only change it.
template <typename Control, typename Form>
KitDesignerWidget::Control control(const char *className, const char *includeFile, const char *group,
                                   const char *toolTip, Form form)
{
    return {QLatin1String(className), QLatin1String(includeFile), QStringLiteral("Quorvane ") + QLatin1String(group),
            QLatin1String(toolTip), [form](QWidget *parent) -> QWidget * {
                auto *widget = new Control(parent);
                form(widget);
                return widget;
            }};
}

template <typename Slider>
void sliderForm(Slider *slider)
{
    slider->Open();
    slider->Resize(200, 0, 100, QString(), 10, 0);
}

template <typename Combi>
void combiForm(Combi *combi)
{
    combi->Open();
    combi->SetText(QStringLiteral("Caption"));
    combi->Resize(3, 50);
    combi->SetValue(qint32(0));
}

template <typename Control>
void opened(Control *control)
{
    control->Open();
}

} // namespace

KitDesignerCollection::KitDesignerCollection(QObject *parent)
    : QObject(parent)
{
    const QList<KitDesignerWidget::Control> controls{
        control<CSliderH>("CSliderH", "kit/CSliderH.h", "Horizontal Slider",
                          "A picture slider with a ruler, a value and a unit", sliderForm<CSliderH>),
        control<CSliderV>("CSliderV", "kit/CSliderV.h", "Vertical Slider",
                          "A vertical picture slider with a ruler, a value and a unit", sliderForm<CSliderV>),
        control<RoundButton>("RoundButton", "kit/RoundButton.h", "Knob", "A rotary knob with its angle and step arrows",
                             [](RoundButton *knob) {
                                 knob->Resize(64, 3, 0, QStringLiteral("RButtonYingYang"));
                             }),
        control<STText>("STText", "kit/STText.h", "Label", "A label as large as its text", [](STText *label) {
            label->Open();
            label->SetText(QStringLiteral("Label"));
        }),
        control<STTextO>("STTextO", "kit/STTextO.h", "Rotated Label", "A text drawn at an angle",
                         [](STTextO *label) {
                             label->Open();
                             label->SetText(QStringLiteral("Text"), 90);
                         }),
        control<TPB>("TPB", "kit/TPB.h", "Button", "A push button as large as its caption", [](TPB *button) {
            button->SetText(QStringLiteral("Button"));
        }),
        control<TPUMenu>("TPUMenu", "kit/TPUMenu.h", "Popup Menu", "A popup menu as wide as its longest row",
                         [](TPUMenu *menu) { menu->SetPopup(QStringLiteral("One,Two,Three"), 0); }),
        control<ArrowUD>("ArrowUD", "kit/ArrowUD.h", "Up-Down Arrows", "A pair of picture arrows, up and down",
                         opened<ArrowUD>),
        control<ArrowLR>("ArrowLR", "kit/ArrowLR.h", "Left-Right Arrows", "A pair of picture arrows, left and right",
                         opened<ArrowLR>),
        control<CEditNum>("CEditNum", "numeric/CEditNum.h", "Numeric Field", "A field for a number within bounds",
                          [](CEditNum *field) {
                              field->Open();
                              field->Resize(3, 50);
                              field->SetValue(qint32(0));
                          }),
        control<CombiEditNumStd>("CombiEditNumStd", "numeric/CombiEditNumStd.h", "Numeric Field with Arrows",
                                 "A numeric field with a caption and step arrows", combiForm<CombiEditNumStd>),
        control<CombiEditNumUD>("CombiEditNumUD", "numeric/CombiEditNumUD.h", "Numeric Field with Up-Down Arrows",
                                "A numeric field with a caption and up and down picture arrows",
                                combiForm<CombiEditNumUD>),
        control<CombiEditNumLR>("CombiEditNumLR", "numeric/CombiEditNumLR.h", "Numeric Field with Left-Right Arrows",
                                "A numeric field with a caption and left and right picture arrows",
                                combiForm<CombiEditNumLR>),
        control<TCalendar>("TCalendar", "dates/TCalendar.h", "Month Grid", "The days of a month, one week a row",
                           opened<TCalendar>),
    };
    for (const KitDesignerWidget::Control &c : controls)
        m_widgets.append(new KitDesignerWidget(c, this));
}

QList<QDesignerCustomWidgetInterface *> KitDesignerCollection::customWidgets() const
{
    return m_widgets;
}
