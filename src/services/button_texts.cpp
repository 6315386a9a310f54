#include "services/button_texts.h"

#include "platform/state_reset.h"
#include "services/catalogue.h"

#include <utility>

namespace velmo::services {

QString B_close_caption = QStringLiteral("&Close");
QString B_close_hint = QStringLiteral(" Closes this form. All changes entered will be remembered. ");
QString B_cancel_caption = QStringLiteral("C&ancel");
QString B_cancel_hint = QStringLiteral(" Closes this form but the values you entered are not remembered");
QString B_calculate_caption = QStringLiteral("Ca&lculate");
QString B_calculate_hint = QStringLiteral(" Calculates based on the entered values and parameters ");
QString B_standaard_caption = QStringLiteral("&Default");
QString B_standaard_hint = QStringLiteral(" Sets all values and parameters to be set to a most common default value. ");
QString B_print_caption = QStringLiteral("&Print");
QString B_print_hint = QStringLiteral(" Prints all entered values, parameters and calculated result. ");
QString B_reset_caption = QStringLiteral("&Reset");
QString B_reset_hint = QStringLiteral(" Click here to reset all settings to the program's default values. ");

void set_button_texts(int language)
{
    if (language < 0 || language > 2)
        return;
    const std::pair<const char16_t *, QString *> targets[] = {{u"services.button.B_close_caption", &B_close_caption},
                                                              {u"services.button.B_close_hint", &B_close_hint},
                                                              {u"services.button.B_cancel_caption", &B_cancel_caption},
                                                              {u"services.button.B_cancel_hint", &B_cancel_hint}};
    for (const auto &[key, target] : targets)
        if (catalogue_row(key))
            *target = catalogue_text(key, language);
}

namespace {
// The English texts, as at program start.
const platform::StateReset button_texts_reset([] {
    B_close_caption = QStringLiteral("&Close");
    B_close_hint = QStringLiteral(" Closes this form. All changes entered will be remembered. ");
    B_cancel_caption = QStringLiteral("C&ancel");
    B_cancel_hint = QStringLiteral(" Closes this form but the values you entered are not remembered");
    B_calculate_caption = QStringLiteral("Ca&lculate");
    B_calculate_hint = QStringLiteral(" Calculates based on the entered values and parameters ");
    B_standaard_caption = QStringLiteral("&Default");
    B_standaard_hint = QStringLiteral(" Sets all values and parameters to be set to a most common default value. ");
    B_print_caption = QStringLiteral("&Print");
    B_print_hint = QStringLiteral(" Prints all entered values, parameters and calculated result. ");
    B_reset_caption = QStringLiteral("&Reset");
    B_reset_hint = QStringLiteral(" Click here to reset all settings to the program's default values. ");
});
} // namespace

} // namespace velmo::services
