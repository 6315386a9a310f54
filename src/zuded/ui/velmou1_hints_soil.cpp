// Two thermal corrections explained: the drying-out of the soil around a hot buried zuded and
// the derating of the protection device by the temperature in its cabinet.
#include "zuded/ui/velmou1_hints.h"

#include "engineering/circuit_texts.h"
#include "engineering/soil_factors.h"
#include "model/data_model.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/ui/controls.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "sizing/cabinet_derating.h"
#include "zuded/ui/velmou1_hint_fragments.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace velmo::zuded {

namespace soil_hints {

// The value of legwijze that means buried. Both soil hints compare with it, the second one also
// for the second way of laying.
constexpr int in_the_ground = 6;

QString tx(const char *key)
{
    return hint::stuk("soil", key);
}

// The languages that have this table: the others leave the hints as they are.
bool has_hint_texts() { return !tx("no_derating").isNull(); }

// A temperature as a whole number in the unit of the settings.
QString whole_temperature(double celsius)
{
    // Conversion happens only here, for display; the record stays in Celsius. Rounding comes after
    // it and goes half away from zero: 72.5 °C shows 73, and 20 °C shows 68 when the settings ask
    // for Fahrenheit.
    return hint::whole(int(std::lround(services::GradenCF_is_C ? celsius : services::CtoF(celsius))));
}

// The soil factor of a thermal resistivity; a correction of an impossible value is the
// calculation's to make, the hint only shows the factor.
QString soil_factor(double rho) { return hint::plain(engineering::grondweerstand_naar_factor(1, 0, QString(), rho)); }

// Explains on the check box whether the drying-out of the soil raised its thermal resistivity. The
// text has three forms: not calculated yet, no correction made, and corrected, with the
// temperatures before and after.
void build_zet_CB_corrigerenvoorhogebedrijfstemp_hint(Tvelmou1_form &form, bool calculated)
{
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    // For another way of laying the box keeps the hint it had.
    if (k.legwijze != in_the_ground)
        return;
    QWidget *box = form.ui().CB_corrigerenvoorhogebedrijfstemp;
    // A conductor temperature of practically zero counts as not calculated, even when the caller
    // says otherwise, so no text is built around a temperature that was not determined.
    if (!calculated || k.zlk_adertemp <= 0.001) {
        if (has_hint_texts())
            platform::set_hint(box, tx(k.corrigerenvoorhogebedrijfstemp ? "correction_set" : "correction_not_set") + QLatin1Char('\r') +
                                        tx("conductor_not_calculated"));
        return;
    }
    if (!has_hint_texts())
        return;
    const QString unit = services::GradenCF_is_C ? QStringLiteral(" °C") : QStringLiteral(" °F");
    const QString conductor = whole_temperature(k.zlk_adertemp);
    const QString sheath = whole_temperature(k.zlk_buitenkanttemp);
    QStringList lines;
    // Two cases share the no-correction text: the option is off, or it is on but the raised
    // resistivity is not above the original. With 1.0 and 1.0 nothing was corrected; with 1.0 and
    // 2.5 the raised text follows.
    if (!k.corrigerenvoorhogebedrijfstemp || k.grondweerstand_d_verhoogd <= k.grondweerstand_d) {
        lines << tx("no_correction_1") << tx("no_correction_2") << tx("no_correction_3").arg(conductor, unit, sheath);
    } else {
        // The _org temperatures go with the resistivity before the raise, and conductor and sheath
        // with the one after it; swapping them would turn the explanation round. The empty string
        // becomes a blank line once the lines are joined.
        lines << tx("raised_1").arg(whole_temperature(k.grondweerstand_zlk_adertemp_org), unit,
                                    whole_temperature(k.grondweerstand_zlk_buitenkanttemp_org))
              << tx("raised_2") << tx("raised_3").arg(hint::plain(k.grondweerstand_d), hint::plain(k.grondweerstand_d_verhoogd)) << QString()
              << tx("raised_4") << tx("raised_5").arg(conductor, unit, sheath);
    }
    platform::set_hint(box, lines.join(QLatin1Char('\r')));
}

void build_zet_CbB_grondweerstand_hint(Tvelmou1_form &form, bool calculated)
{
    const model::DataModel &m = model::data_model();
    const model::lijst2 &k = m.zlk_afgaand;
    QWidget *box = form.ui().CbB_grondweerstand;
    // The second way of laying counts only while dubbele_legwijze is on, so a value left in the r2
    // record does not make a single laying buried.
    const bool buried = k.legwijze == in_the_ground || (k.dubbele_legwijze && m.zlk_afgaand_r2.legwijze == in_the_ground);
    if (!buried) {
        // With neither way in the ground the box gets the general waiting text, whatever the
        // calculated state is.
        platform::set_hint(box, services::tekst_nog_niet_berekend());
        return;
    }
    // The drying never makes the soil better than its own thermal resistance.
    const double raised = std::max(k.grondweerstand_d_verhoogd, k.grondweerstand_d);
    const QString factor = soil_factor(k.grondweerstand_d);
    if (!has_hint_texts())
        return;
    QString hint = tx("soil_factor").arg(factor);
    // The raised part quotes the check box's hint by reading it back from the control.
    // zet_CB_corrigerenvoorhogebedrijfstemp_hint therefore has to run before this one for the same
    // state, or an older text is quoted here.
    if (k.corrigerenvoorhogebedrijfstemp) {
        if (!calculated || k.zlk_adertemp <= 0.001)
            hint += QLatin1Char('\r') + tx("soil_not_calculated");
        else
            hint += QLatin1Char('\r') + platform::hint(form.ui().CB_corrigerenvoorhogebedrijfstemp) + QLatin1Char('\r') +
                    tx("soil_raised_factor").arg(soil_factor(raised));
    }
    platform::set_hint(box, hint);
}

// Builds one text from two parts: first the derating by cabinet temperature and neighbouring
// devices, then the calibration temperature and whether the device is compensated for it.
void build_zet_CbB_temp_panel_hint(Tvelmou1_form &form)
{
    // A hidden box means that neither control gets a new hint, and the check on the record below
    // is skipped too.
    if (form.ui().CbB_temp_panel->isHidden())
        return;
    model::lijst5 &s = model::data_model().schakeling_afgaand;
    // Runs on the record before its fields are read, so the text below is built from the state
    // this check leaves.
    model::check_veiligheidtype_volgnr(1, 0, QString(), s, 12365, 0);
    if (!has_hint_texts())
        return;
    QString hint;
    // Either input alone is reason enough to ask for the factor. Only a temp_panel of 99 together
    // with automaten_tegen_elkaar off goes straight to the no-derating text.
    if (s.temp_panel != 99 || s.automaten_tegen_elkaar) {
        const double factor = sizing::do_corr_voor_kasttemp(1, 0, QString(), s, true);
        // The tolerance keeps rounding noise from being reported as a correction: 1.00005 counts
        // as not corrected, 0.95 as corrected.
        if (std::fabs(factor - 1) <= 0.0001) {
            hint = tx("not_corrected");
        } else {
            hint = tx("corrected").arg(hint::exponent(factor));
            if (s.temp_panel != 99)
                hint += QLatin1Char('\r') + tx("cabinet_temperature");
            if (s.automaten_tegen_elkaar)
                hint += QLatin1Char('\r') + tx("against_each_other");
            // The advice to enlarge fits only a factor that lowers the rating: 0.95 gets it, while
            // 1.05 is reported as corrected without it.
            if (factor < 0.9999)
                hint += QLatin1Char('\r') + tx("enlarge");
        }
    } else {
        hint = tx("no_derating");
    }
    QString value;
    QString unit;
    // Fills value and unit, which both endings of the hint use, so it has to come before the
    // choice below.
    engineering::maak_strings_van_calibratietemperatuur_en_CtoF(s, value, unit, 0);
    if (s.temp_panel_gecompenseerd != 0)
        hint += QLatin1Char('\r') + tx("compensated").arg(value, unit);
    else
        hint += QLatin1Char('\r') + tx("calibrated").arg(value, unit) + QLatin1Char('\r') + tx("not_compensated");
    // Both controls feed the same factor, so they carry the same explanation and must be set
    // together.
    platform::set_hint(form.ui().CbB_temp_panel, hint);
    platform::set_hint(form.ui().CB_automaten_tegen_elkaar, hint);
}

} // namespace soil_hints

void zet_CB_corrigerenvoorhogebedrijfstemp_hint(Tvelmou1_form &form, bool calculated)
{
    soil_hints::build_zet_CB_corrigerenvoorhogebedrijfstemp_hint(form, calculated);
}
void zet_CbB_grondweerstand_hint(Tvelmou1_form &form, bool calculated)
{
    soil_hints::build_zet_CbB_grondweerstand_hint(form, calculated);
}
// The cabinet correction depends on inputs only, so the calculated state changes nothing.
void zet_CbB_temp_panel_hint(Tvelmou1_form &form, bool) { soil_hints::build_zet_CbB_temp_panel_hint(form); }

} // namespace velmo::zuded
