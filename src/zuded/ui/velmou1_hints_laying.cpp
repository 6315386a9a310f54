// How the cables are grouped and what their surroundings do to them: the number of cables
// together and the hints of the grouping, tray, vertical-laying and environment controls.
#include "zuded/ui/velmou1_hints.h"

#include "model/data_model.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/laying_factors.h"
#include "sizing/screen_derating.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_hint_fragments.h"
#include "zuded/ui/velmou1_form.h"

#include <QComboBox>
#include <QLocale>
#include <QWidget>

namespace velmo::zuded {

namespace laying_hints {

QString tx(const char *key)
{
    return hint::stuk("laying", key);
}

// The languages that have this table: the others leave the hints as they are.
bool has_hint_texts() { return !tx("set").isNull(); }

// The cables the calculation added to the group because of the parallel count; 0 for none.
int extra_cables(const model::lijst2 &k)
{
    return k.naast_elkaar_ivmparallmeetellen > 0 && k.naast_elkaar < k.naast_elkaar_ivmparallberekend
               ? k.naast_elkaar_ivmparallberekend - k.naast_elkaar
               : 0;
}

// Distance code against the reference distance: 1 or more greater, 0 equal, below 0 smaller.
QString distance_word(int code) { return tx(code >= 1 ? "greater" : code == 0 ? "equal" : "smaller"); }

// The factor as the user's regional settings write a number.
QString regional_number(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

void build_zet_CbB_velmo_naast_elkaar(Tvelmou1_form &form, bool calculated)
{
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    const model::ProgramState &g = model::program_state();
    auto *box = form.ui().CbB_velmo_naast_elkaar;
    QString text = services::int_to_label(k.naast_elkaar, 0, 2);
    // The largest groups are shown by their list entry.
    if (k.naast_elkaar >= 21 && k.naast_elkaar <= 23 && k.naast_elkaar <= box->count())
        text = box->itemText(k.naast_elkaar - 1);
    const int extra = calculated ? extra_cables(k) : 0;
    if (extra > 0)
        text += QStringLiteral(" (+") + hint::whole(extra) + QLatin1Char(')');
    // A number the user is typing is not written over: the stale marking after each key runs
    // this setter too.
    if (!box->hasFocus())
        form.set_text(form.ui().CbB_velmo_naast_elkaar, text);
    platform::set_colour(box, extra > 0 ? g.Kleur_resultaat_edit : g.Kleur_edit);
    platform::set_font_colour(box, extra > 0 ? g.Kleur_resultaat_edit_font : 0 /* black */);
}

void build_zet_naast_elkaar_hint(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        hint::set_tip(form.ui().CbB_velmo_naast_elkaar, services::tekst_nog_niet_berekend());
        return;
    }
    if (!has_hint_texts())
        return;
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    QString hint = tx("grouping_factor").arg(regional_number(k.f_naastelkaar));
    if (const int extra = extra_cables(k); extra > 0)
        hint += QStringLiteral("\r\r") + tx("extra_cables").arg(hint::whole(extra)) + QLatin1Char('\r') + tx("extra_cables_remark");
    hint::set_tip(form.ui().CbB_velmo_naast_elkaar, hint);
}

void build_zet_CB_naast_elkaar_ivmparallmeetellen(Tvelmou1_form &form)
{
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    const int counting = k.naast_elkaar_ivmparallmeetellen;
    if (!has_hint_texts() || counting < 0 || counting > 2)
        return;
    const char *const keys[] = {"parallel_not_counted", "parallel_counted_once", "parallel_counted_fully"};
    QString hint = tx("set") + QLatin1Char('\r') + tx(keys[counting]);
    if (counting > 0)
        hint += QLatin1Char('\r') + tx(k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren ? "lower_current" : "no_lower_current");
    hint::set_tip(form.ui().CB_naast_elkaar_ivmparallmeetellen, hint);
}

void build_zet_CB_aantalbanen_ernaastonder_hint(Tvelmou1_form &form)
{
    if (!has_hint_texts())
        return;
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    const int air = k.aantalbanen_ernaastonder_welgeenluchtstroom;
    const double table = sizing::factor_meerdere_banen(k);
    const double factor = table > 0 ? table : sizing::bereken_faktor_aantalbanen_ernaastonder(k);
    QString hint = tx("trays_factor").arg(hint::plain(factor)) + QStringLiteral("\r\r") +
                   tx("trays_below").arg(hint::whole(k.aantalbanen_eronder)) + QLatin1Char('\r') + tx("trays_beside").arg(hint::whole(k.aantalbanen_ernaast));
    if (k.aantalbanen_eronder >= 1)
        hint += QLatin1Char('\r') + tx("distance_below").arg(distance_word(k.aantalbanen_eronder_afstandmeerminder));
    if (k.aantalbanen_ernaast >= 1)
        hint += QLatin1Char('\r') + tx("distance_beside").arg(distance_word(k.aantalbanen_ernaast_afstandmeerminder));
    hint += QLatin1Char('\r') + tx("air_flow").arg(tx(air >= 1 ? "air_flow_yes" : air == 0 ? "closed_room" : "air_flow_no"));
    hint::set_tip(form.ui().CB_aantalbanen_ernaastonder, hint);
}

void build_zet_CB_vertikaalgelegd_hint(Tvelmou1_form &form)
{
    if (!has_hint_texts())
        return;
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    hint::set_tip(form.ui().CB_vertikaalgelegd, k.vertikaalgelegd ? tx("vertical_factor").arg(hint::plain(k.vertikaalgelegd_waarde)) : tx("no_correction"));
}

void build_zet_CB_eris_windzonstof_hint(Tvelmou1_form &form)
{
    hint::set_tip(form.ui().CB_eris_windzonstof, QString());
    if (!has_hint_texts())
        return;
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    const auto block = [](const char *label, int present, double factor) {
        QString text = tx(label).arg(services::ja_nee_naar_tekst(present == 1, 0));
        if (present == 1)
            text += QLatin1Char('\r') + tx("environment_factor").arg(services::double_to_label_opgegeven_nauwkeurig(factor, 2, 0));
        return text;
    };
    // The dust weight is held as a fraction, the others as shown.
    hint::set_tip(form.ui().CB_eris_windzonstof,
             block("wind", k.eris_altijdwind, k.eris_altijdwind_faktor) + QStringLiteral("\r\r") + block("sun", k.eris_zon, k.eris_zon_faktor) +
                 QStringLiteral("\r\r") + block("dust", k.eris_laagstof, k.eris_laagstof_faktor * 100));
}

} // namespace laying_hints

void zet_CbB_velmo_naast_elkaar(Tvelmou1_form &form, bool calculated)
{
    laying_hints::build_zet_CbB_velmo_naast_elkaar(form, calculated);
}
void zet_naast_elkaar_hint(Tvelmou1_form &form, bool calculated) { laying_hints::build_zet_naast_elkaar_hint(form, calculated); }
void zet_CB_naast_elkaar_ivmparallmeetellen(Tvelmou1_form &form)
{
    laying_hints::build_zet_CB_naast_elkaar_ivmparallmeetellen(form);
}
void zet_CB_aantalbanen_ernaastonder_hint(Tvelmou1_form &form) { laying_hints::build_zet_CB_aantalbanen_ernaastonder_hint(form); }
void zet_CB_vertikaalgelegd_hint(Tvelmou1_form &form) { laying_hints::build_zet_CB_vertikaalgelegd_hint(form); }
void zet_CB_eris_windzonstof_hint(Tvelmou1_form &form) { laying_hints::build_zet_CB_eris_windzonstof_hint(form); }

} // namespace velmo::zuded
