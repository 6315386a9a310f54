// The motor's starting method, and the zuded before and after a frequency converter: which
// of the two the window shows and edits.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_softstarter_al_form.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "model/data_model.h"
#include "model/circuit_codes.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/radio_group.h"
#include "services/boodschap.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/impedance.h"
#include "zuded/fo_sides.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_lists.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "ui_velmou1_form.h"

#include <cmath>

namespace velmo::zuded {

namespace {

int &fo_mode() { return model::data_model().afgaand_is_in_prim_en_sec_fo; }

void star_delta_chosen()
{
    model::lijst1 &b = rec().basis_geg_afgaand;
    if (!model::mag_tonen(model::NoticeFlag::getoond_infobij_keuze_sterdriehoek))
        return;
    rec().zlk_afgaand.harmonischen = 0;
    const QString w = QString::number(b.Unet) + QStringLiteral("/") + QString::number(std::lround(b.Unet * 1.73205080756888 - 2.5)) + QStringLiteral(" VAC.");
    toon_bericht_eenmalig(model::NoticeFlag::getoond_infobij_keuze_sterdriehoek, services::soort_info,
                          {QStringLiteral("U heeft gekozen voor een ster-driehoek schakeling."),
                           QStringLiteral("Velmo++ gaat er vanuit dat u middels 3 magneetschakelaars schakelt, en de motor is gewikkeld als ") + w,
                           QStringLiteral("You chose a star-delta circuit."),
                           QStringLiteral("Velmo++ assumes you use 3 contactors for the switch-over and the motor is wired as ") + w,
                           QStringLiteral("Sie haben für eine Stern-Dreieck Schaltung ausgewählt."),
                           QStringLiteral("Velmo++ geht davon aus, dass Sie mittels 3 Magnetschalter umschalten, und der Motor gewickelt ist als ") + w},
                          QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 1);
}

// The converter dialog; false (with the old circuit code back) when it was cancelled.
bool converter_dialog(Tvelmou1_form &form, int old_code)
{
    model::DataModel &d = rec();
    if (dialogs::do_settings_vsd(1, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand, true))
        return true;
    d.schakeling_afgaand.circuit = old_code;
    form.zet_basis_geg_controls_u1();
    return false;
}

void converter_in_board(Tvelmou1_form &form)
{
    model::lijst2 &k = rec().zlk_afgaand;
    if (!form.ui().CbB_harmonischen->isHidden()) {
        const QString h = QString::number(k.harmonischen);
        toon_bericht_eenmalig(model::NoticeFlag::getoond_Uheeftgekozen_vooreen_frequentie_omvormer_30procent, services::soort_info,
                              {QStringLiteral("U heeft gekozen voor een frequentie omvormer gemonteerd in de schakelkast.\rDe hogere harmonischen worden op ") + h +
                                   QStringLiteral("% ingesteld. Deze waarde kunt u eventueel wijzigen."),
                               {},
                               QStringLiteral("You chosed for a Frequency inverter mounted in the switch board.\rThe higher harmonics are set to ") + h +
                                   QStringLiteral("%. You can change this value if you wish."),
                               {},
                               QStringLiteral("Sie haben einen Frequenzumrichter montiert im Schaltschrank ausgewählt.\rDie höheren Oberschwingungen werden auf ") + h +
                                   QStringLiteral("% eingestellt. Sie können diesen Wert ändern, wenn Sie möchten."),
                               {}},
                              QStringLiteral("OK"), QStringLiteral("niet meer tonen"));
    }
    if (k.afgeschermd == 0
        && toon_bericht(services::soort_vraag,
                        {QStringLiteral("U heeft gekozen voor een frequentie omvormer in de schakelkast. De velmo naar de motor is meestal afgeschermd."),
                         QStringLiteral("Zal Velmo++ het type velmo op afgeschermd zetten?  (let u nog wel wel op de juiste afscherming)"),
                         QStringLiteral("You chosed for a variable speed drive in the switch board. The zuded to the motor is normally of type screened."),
                         QStringLiteral("Shall Velmo++ set the zuded type to screened?  (please check next for the right type of screening)"),
                         QStringLiteral("Sie haben einen Frequenzumrichter im Schaltschrank ausgewählt. Das Velmo zum Motor ist in der Regel abgeschirmt."),
                         QStringLiteral("Soll Velmo++ den Typ Velmo für Sie auf abgeschirmt einstellen? (Beachten Sie bitte danach die richtige Abschirmung)")},
                        QStringLiteral("Ja"), QStringLiteral("Nee"))
               == 1)
        model::maak_velmo_afgeschermd_ipv_aarde(k);
    toon_bericht_eenmalig(
        model::NoticeFlag::getoond_velmoFO_kandikkerworden, services::soort_tip,
        {QStringLiteral("Ten gevolge van de hogere harmonische van de frequentie omvormer, kan de velmo door de hogere thermische belasting in de velmo, dikker uitvallen."),
         QStringLiteral("Daarnaast kan de velmo dikker worden omdat de afscherming bij grotere doorsneden dunner is en daardoor de kortsluitlengte afneemt"),
         QStringLiteral("Due to the higher harmonics of the Frequency converter and thus higher thermal load on the zuded, this may lead to a thicker cross section of the zuded."),
         QStringLiteral("Also the zuded may become thicker due to the less net. cross section of the screening by larger cross-sections, which may lead to a shorter short-circuit-length."),
         QStringLiteral("Aufgrund der höheren Harmonischen des Frequenzumrichters kann das Velmo aufgrund der höheren thermischen Belastung im Velmo dicker werden."),
         QStringLiteral("Darüber hinaus kann das Velmo dicker werden, da die Abschirmung bei größeren Querschnitten dünner ist und die Kurzschlusslänge dadurch abnimmt.")},
        QStringLiteral("OK"), QStringLiteral("niet meer tonen"));
}

void converter_at_motor(Tvelmou1_form &form)
{
    model::lijst5 &s = rec().schakeling_afgaand;
    s.th_bev = 1;
    const QString p = services::double_to_label(s.freqomv.fo_arbeidsfactor, false, true, 0, 0);
    const QString h = QString::number(rec().zlk_afgaand.harmonischen);
    QString t;
    const bool no_thermal = model::is_zekering(s) ||
                            (s.veiligheidtype_volgnr >= 1 && s.veiligheidtype_volgnr <= model::veiligheidtypen_aantal &&
                             model::veiligheidtypen()[s.veiligheidtype_volgnr].thermisch == 0);
    if (no_thermal) {
        s.th_bev = 0;
        t = kies_taal3("De instelling voor thermische beveiliging wordt afgezet.", "The thermal protection setting will turned off.",
                       "Die Einstellung für den thermischen Schutz wird deaktiviert.");
    }
    if (!form.ui().CbB_harmonischen->isHidden())
        toon_bericht(services::soort_info,
                     {QStringLiteral("U heeft gekozen voor een frequentie omvormer naast de motor.\rDe hogere harmonischen worden op ") + h +
                          QStringLiteral("% ingesteld, en de arbeidsfactor op ") + p + QStringLiteral(".\r") + t,
                      QStringLiteral("Deze harmonische en arbeidsfactor waarden kunt allebei nog aanpassen. Voor de arbeidsfactor hiervoor de kleine knop 'St' naast het veld met de arbeidsfactor gebruiken."),
                      QStringLiteral("You chosed for a Frequency inverter next to the motor.\rThe higher harmonics are set to ") + h +
                          QStringLiteral("%, and the power factor to ") + p + QStringLiteral(".\r") + t,
                      QStringLiteral("These harmonic and power factor values can both be adjusted. For the power factor use the small button 'St' next to the power factor field."),
                      QStringLiteral("Sie haben einen Frequenzumrichter, aufgestellt neben dem Motor, ausgewählt.\rDie höhere Oberschwingungen werden auf ") + h +
                          QStringLiteral("% eingestellt, und der Leistungsfaktor auf ") + p + QStringLiteral(".\r") + t,
                      QStringLiteral("Diese Oberschwingungen und Leistungsfaktor können beide weiter eingestellt werden. Für den Leistungsfaktor verwenden Sie den kleinen Knopf 'St' neben dem Leistungsfaktorfeld.")});
    zet_gids_u1(form);
}

// Calculating the zuded before and after the converter one after the other.
void both_sides_chosen(Tvelmou1_form &form)
{
    if (fo_mode() != 0)
        return;
    const int answer = toon_bericht(
        services::soort_vraag,
        {QStringLiteral("U wilt zowel de velmo voor als achter de frequentie omvormer achter elkaar berekenen en eventueel tegelijk afdrukken in één afdruk?"), {},
         QStringLiteral("You want to calculate both the zuded in front of and behind the frequency converter one after the other, and possibly print them in the same printout?"), {},
         QStringLiteral("Sie wollen sowohl das Velmo vor als auch hinter dem Frequenzumrichter, nacheinander, berechnen und eventuell zusammen im selben Ausdruck drucken?"), {}},
        QStringLiteral("Ja"), QStringLiteral("Nee"));
    if (answer != 1)
        return;
    // The mode is still 0 here, so selecting the side runs nothing.
    form.ui().RG_voorachterFO->set_item_index(0);
    form.vis("RG_voorachterFO", true);
    ophalen_zlk_afgaand_prim_fo();
    toon_bericht(services::soort_info,
                 {QStringLiteral("U wordt nu om te beginnen de instellingen gevraagd aan primaire zijde van de freq. omvormer."), {},
                  QStringLiteral("You are now asked for the settings on the primary side of the variable speed drive to begin with."), {},
                  QStringLiteral("Sie werden nun nach den Einstellungen für die Primärseite des Frequenzumrichters gefragt."), {}});
    model::DataModel &d = rec();
    dialogs::do_settings_vsd(1, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand, true);
    toon_bericht_eenmalig(model::NoticeFlag::getoond_voorachterFO_FO_altijd_thinstelbaar, services::soort_info,
                          {QStringLiteral("Merk op dat het thermisch instelbaar zijn van de beveiliging, altijd aan staat in het geval er een frequentie ovmormer is aan voedende zijde."), {},
                           QStringLiteral("Note that the protection device being thermally adjustable is always on in case there is a frequency convertor on supplying site."), {},
                           QStringLiteral("Beachten Sie, dass das thermisch Einstellbar sein von der Schutzeinrichtung immer aktiviert ist, wenn ein Frequenzumrichter vorhanden ist am einspeisenden Seite."), {}},
                          QStringLiteral("OK"), QStringLiteral("niet meer tonen"));
}

void starting_method_changed(Tvelmou1_form &form, model::Change &change)
{
    platform::BusyCursor busy;
    model::DataModel &d = rec();
    model::lijst5 &s = d.schakeling_afgaand;
    model::lijst2 &k = d.zlk_afgaand;
    const int old_code = s.circuit;
    const int item = form.ui().CbB_wijze_van_aanlopen->currentIndex();
    const auto plain = [&](int code) {
        fo_mode() = 0;
        s.circuit = code;
    };
    switch (item) {
    case 0:
        plain(10);
        k.harmonischen = 0;
        break;
    case 1:
        plain(20);
        star_delta_chosen();
        break;
    case 2:
        plain(30);
        k.harmonischen = 0;
        dialogs::do_settings_sofstarter(1, s);
        break;
    case 3:
        plain(40);
        if (!converter_dialog(form, old_code)) {
            change.marks_stale = change.undo = false;
            return;
        }
        s.th_bev = 1;
        converter_in_board(form);
        break;
    case 4:
        plain(42);
        if (!converter_dialog(form, old_code)) {
            change.marks_stale = change.undo = false;
            return;
        }
        converter_at_motor(form);
        break;
    case 5:
        both_sides_chosen(form);
        break;
    case 6:
        plain(13);
        k.harmonischen = 0;
        break;
    default:
        break;
    }
    const bool was_converter = old_code == 40 || old_code == 41 || old_code == 43 || old_code == 45;
    if (was_converter && !model::is_vsd(s) && !model::automaat_is_therm_instelbaar(1, 4257, QString(), 0, s, true) && s.th_bev >= 1 &&
        !form.ui().CbB_thermisch_instelbaar->isHidden())
        toon_bericht(services::soort_waarschuwing, {QStringLiteral("Let op dat de thermische instelbare beveiliging nog op 'ja' staat."), {},
                                                    QStringLiteral("Beware that the thermic adjustable release is still set to 'yes'."), {},
                                                    QStringLiteral("Bitte beachten Sie, dass der thermische einstellbare Löser noch auf 'ja' steht."), {}});
    form.zet_basis_geg_controls_u1();
    form.zet_velmo_konstruktie_controls_u1();
    form.zet_velmo_params_controls_u1();
    form.zet_veiligheid_controls_u1();
    zet_gids_u1(form);
}

// The user picks the side of the converter the window edits.
void side_changed(Tvelmou1_form &form, model::Change &change)
{
    model::DataModel &d = rec();
    if (fo_mode() == 0) {
        change.marks_stale = change.undo = false;
        return;
    }
    platform::RadioGroup *sides = form.ui().RG_voorachterFO;
    if (sides->item_index() == 1) {
        if (!d.afgaand_is_in_prim_en_sec_fo_primisberekend) {
            toon_bericht(services::soort_fout,
                         {QStringLiteral("Alvorens de velmo achter de frequentie omvormer (FO) te berekenen, moet de velmo voor de FO wel berekend zijn en dat heeft u nog niet gedaan."), {},
                          QStringLiteral("Before calculating the zuded behind the frequency converter (FC), the zuded before the FC must be calculated, but you have not done that yet."), {},
                          QStringLiteral("Bevor Sie das Velmo hinter dem Frequenzumrichter (FU) berechnen, müssen Sie das Velmo vorne den FU berechnen, was Sie noch nicht getan haben."), {}});
            // Only the selection goes back: the shown zuded is still the one before the converter.
            sides->set_item_index(0);
            change.marks_stale = change.undo = false;
            return;
        }
        const model::lijst2 &k = d.zlk_afgaand;
        bool stop = false;
        sizing::bepaal_impedantie(1, 0, QString(), sizing::geleider_fase, k.doorsnedenr, k.parallel, k.lengte, k.zlk_adertemp, d.afgaand_is_in_prim_en_sec_fo_R,
                                  d.afgaand_is_in_prim_en_sec_fo_Xl, d.afgaand_is_in_prim_en_sec_fo_Xc, d.afgaand_is_in_prim_en_sec_fo_diL, k, d.basis_geg_afgaand,
                                  93000, stop);
        opslaan_zlk_afgaand_prim_fo();
        ophalen_zlk_afgaand_sec_fo();
    } else {
        opslaan_zlk_afgaand_sec_fo();
        ophalen_zlk_afgaand_prim_fo();
    }
    if (fo_mode() > 0)
        dialogs::do_settings_vsd(1, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand, true);
    form.zet_basis_geg_controls_u1();
    form.zet_velmo_konstruktie_controls_u1();
    form.zet_velmo_ligging_controls_u1();
    form.zet_velmo_params_controls_u1();
    form.zet_veiligheid_controls_u1();
    form.zet_voorbev_veiligheid_controls();
}

} // namespace

void bind_starting_method(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.binder().bind({.control = form.ui().CbB_wijze_van_aanlopen, .step = [f](model::Change &c) { starting_method_changed(*f, c); }});
    form.binder().bind({.control = form.ui().RG_voorachterFO, .step = [f](model::Change &c) { side_changed(*f, c); }});
}

} // namespace velmo::zuded
