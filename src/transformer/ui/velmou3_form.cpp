/*
 * Builds the transformer window, keeps its controls in step with the station's records and
 * results, and fits it to the screen. start_trafo is the way in: it fills everything while the
 * window is hidden, sizes it and then shows it. The command buttons change an activity flag or a
 * record first and then run the fillers concerned, because these read the shared records anew. The
 * hints remember which set of results they describe, so that they can fall back to waiting for a
 * calculation. Later growth of the content is picked up from layout events and handled once per
 * burst.
 */
#include "transformer/ui/velmou3_form.h"

#include "files/calculate_run.h"

#include "engineering/circuit_texts.h"
#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "platform/message_run.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/column_layout.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/scroll_fit.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "texts/ui/window_texts.h"
#include "transformer/bereken_transformator.h"
#include "transformer/station_results.h"
#include "transformer/transformer_impedance.h"
#include "transformer/generator_slots.h"
#include "transformer/ui/station_diagram.h"
#include "transformer/ui/velmou3_fill.h"
#include "transformer/ui/station_paramset.h"
#include "transformer/ui/velmou3_converter.h"
#include "transformer/ui/velmou32_form.h"
#include "transformer/ui/velmou3_help.h"
#include "transformer/ui/velmou3_handlers.h"

#include "ui_velmou3_form.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace velmo::transformer {

namespace {

// The pointer turns null by itself when the form is deleted, so the next request builds a new form
// instead of using a dead one.
QPointer<Tvelmou3_form> &form_pointer()
{
    static QPointer<Tvelmou3_form> form;
    return form;
}

QString tekst(QStringView key) { return services::catalogue_text(key, services::taal); }

model::DataModel &records() { return model::data_model(); }
model::ProjectGlobals &globals() { return model::project_globals(); }

// The catalogue's line breaks are carriage returns; a hint breaks its lines at newlines.
QString hint_tekst(const QString &text)
{
    QString hint = text;
    return hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString getal(double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); }
// A largest fault current, its peak or Ith: what the devices and busbars must withstand, so its
// last figure is rounded up, never down.
QString grootste(double value) { return services::double_to_label_naar_boven(value, false, 0, 0).trimmed(); }
// Up to 12 significant digits, so that a voltage keeps the figures it was entered with: 10500 V
// divided by 1000 gives 10.5 here, and its point is then handled by punt_naar_komma.
QString invoer(double value) { return services::punt_naar_komma(QString::number(value, 'g', 12)); }

// Serves line edits and combo boxes; a control of another kind is silently left alone. The field
// being typed in is skipped, and shows its record again at the first fill after the editing.
void set_text_unless_editing(Tvelmou3_form &form, QWidget *control, const QString &text)
{
    if (form.binder().is_editing(control))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *box = qobject_cast<QComboBox *>(control))
        box->setCurrentText(text);
}

// The network's short-circuit current at its voltage from its power in MVA.
double ka_uit_mva(int mva)
{
    // The current follows from S / (√3 · U), in kA: 500 MVA at 10000 V gives about 28.9. A voltage
    // of zero or less gives 0 instead of a division by zero.
    const int unet = records().basis_geg_MS.Unet;
    return unet > 0 ? mva * 1e6 / (std::sqrt(3.0) * unet) / 1000 : 0;
}

// Tells when the watched widget's layout is to be done again: its content changed.
class InhoudVolger final : public QObject {
public:
    // The watched widget becomes the parent and deletes the follower along with itself, so whoever
    // creates one need not keep the pointer.
    InhoudVolger(QWidget *watched, std::function<void()> changed) : QObject(watched), changed_(std::move(changed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends this event when a layout has become out of date, often several times for one
        // change, so the callback has to bear being called in quick succession.
        if (event->type() == QEvent::LayoutRequest)
            changed_();
        // The event is only observed. Returning true would keep it from the widget.
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

// Wires the window once; the records are read when it is filled or shown. The first callback given
// to the binder sets the hints back to waiting for a calculation.
Tvelmou3_form::Tvelmou3_form(QWidget *parent)
    : Form(QStringLiteral("velmou3_form"), parent), ui_(std::make_unique<Ui::velmou3_form>()),
      binder_(std::make_unique<model::RecordBinder>([this] { zet_hints(false); }, [] {}))
{
    // The controls exist from here on, so all wiring and wrapping has to come after this.
    setup_ui(*ui_);
    // Keeps the form a window of its own even when it is given a parent.
    setWindowFlags(Qt::Window);
    // The hints are sentences in the language they were made in: a change of language makes
    // them again, of the results they told of or waiting for a calculation.
    on_texts_renewed([this] { zet_hints(hints_van_ >= 0 && hints_van_ == station_resultaten_vergeten()); });
    // The command buttons wrap onto a second row where the screen is narrower than their row.
    platform::make_row_wrap(*ui_->P_knoppen);
    // The result columns go under each other, and the diagram with the results under the
    // inputs, where the window is narrower than they are side by side.
    platform::make_column_wraps_in(*ui_->layout_results);
    platform::make_column_wrap(*ui_->P_panelen_inhoud);
    bind_velmou3_controls(*this);
    installeer_commando_knoppen_u3(*this);
    installeer_plaatje_knoppen_u3(*this);
    install_velmou3_help(*this);
    on_click(ui_->B_activeer_hv, [this] { B_activeer_hvClick(); });
    on_click(ui_->B_activeer_trafo, [this] { B_activeer_trafoClick(); });
    on_click(ui_->B_activeer_generators, [this] { B_activeer_generatorsClick(); });
    on_click(ui_->B_set_gensub, [this] { B_set_gensubClick(); });
    on_click(ui_->B_calculate, [this] { B_calculateClick(); });
    on_click(ui_->B_print, [this] { B_printClick(); });
    on_click(ui_->B_show_graphic, [this] { B_show_graphicClick(); });
    on_click(ui_->B_print_graphic, [this] { B_print_graphicClick(); });
    on_click(ui_->B_connect_trafo_met_afgaand, [this] { B_connect_trafo_met_afgaandClick(); });
    on_click(ui_->B_connect_trafo_met_stamvelmo, [this] { B_connect_trafo_met_stamvelmoClick(); });
    on_click(ui_->B_connect_trafo_met_netwerk, [this] { B_connect_trafo_met_netwerkClick(); });
    // The panel's own hidden state is toggled, and the same call renews the button's caption.
    on_click(ui_->B_resultaat_trafo, [this] { zet_knop_B_resultaat_trafo_visible(ui_->P_resultaat_trafo->isHidden()); });
    on_click(ui_->B_close, [this] { hide(); });
    on_click(ui_->B_tonen_trafo_gegevens, [this] {
        model::DataModel &m = records();
        // The dialog is placed from a point 100 pixels to the right of the button's top left
        // corner and 100 above it.
        const QPoint at = ui_->B_tonen_trafo_gegevens->mapToGlobal(QPoint(100, -100));
        doe_edit_trafo({3, 32, QString()}, m.basis_geg_trafo, m.zlk_trafo, m.schakeling_trafo, m.rail, at.x(), at.y());
        // The dialog's outcome is not asked for: the hints go back to waiting and the fields are
        // filled again in either case.
        zet_hints(false);
        zet_trafo_controls_in_form();
    });
    // The coupled calculations in the diagram act as their coupling buttons.
    on_click(ui_->P_afgaand_verbonden, [this] { B_connect_trafo_met_afgaandClick(); });
    on_click(ui_->P_stamvelmo_verbonden, [this] { B_connect_trafo_met_stamvelmoClick(); });
    on_click(ui_->P_netwerk_bedekking, [this] { B_connect_trafo_met_netwerkClick(); });
    install_diagram_clicks(*this);
    install_velmou3_converter(*this);
    installeer_resultaat_panelen_u3(*this);
    // Two followers are needed because the inputs lie in a scroll area of their own, inside the
    // content that scrolls as a whole.
    new InhoudVolger(ui_->P_panelen_inhoud, [this] { volg_inhoud(); });
    new InhoudVolger(ui_->P_invoer_inhoud, [this] { volg_inhoud(); });
    // Each showing fills the window again, so records changed while it was hidden are picked up
    // whichever way it is shown.
    on_show([this] { zet_alle_controls(); });
}

// Defined here because the owned Ui class must be a complete type where the unique_ptr deletes it,
// and this file includes its header.
Tvelmou3_form::~Tvelmou3_form() = default;

void Tvelmou3_form::set_highvoltage(bool on)
{
    if (!engineering::er_is_een_trafo_u3())
        globals().trafoform_MS_is_actief = 0;
    ui_->P_MS->setVisible(on);
    ui_->B_resultaat_ms->setVisible(on);
    // Switching off closes the results along with their button. Switching on brings back only the
    // button; the results stay closed until asked for.
    if (!on)
        zet_knop_B_resultaat_ms_visible(false);
    ui_->B_edit_MS_paramset->setVisible(on);
    zet_ms_diagram_visible(*this, on);
    ui_->B_activeer_hv->setText(tekst(on ? u"transformer.velmou3.hv_aan" : u"transformer.velmou3.hv_uit"));
}

// Changes only what is seen; the activity flag is set by the callers. The medium-voltage switch
// goes with the transformer, since that part of the station cannot be chosen without one.
void Tvelmou3_form::set_trafo(bool on)
{
    ui_->B_activeer_hv->setVisible(on);
    ui_->P_power_trafo->setVisible(on);
    ui_->B_edit_trafo_paramset->setVisible(on);
    ui_->B_resultaat_trafo->setVisible(on);
    if (!on)
        ui_->P_resultaat_trafo->hide();
    ui_->B_activeer_trafo->setText(tekst(on ? u"transformer.velmou3.trafo_aan" : u"transformer.velmou3.trafo_uit"));
}

// Shows or hides everything that belongs to the generators, without touching their flag. Switching
// off also closes their results, which would otherwise stay open without a button to close them.
void Tvelmou3_form::activeer_generators(bool on)
{
    ui_->P_power_generator->setVisible(on);
    ui_->B_edit_Generator_paramset->setVisible(on);
    ui_->B_set_gensub->setVisible(on);
    ui_->B_resultaat_generator->setVisible(on);
    if (!on)
        zet_knop_B_resultaat_generator_visible(false, false);
    ui_->B_activeer_generators->setText(tekst(on ? u"transformer.velmou3.generatoren_aan" : u"transformer.velmou3.generatoren_uit"));
}

// Brings the whole window in line with the records. The fillers go first because they may still
// correct records; the visible parts, the couplings and the results then follow from the settled
// state.
void Tvelmou3_form::zet_alle_controls()
{
    // A New or an Open since the hints were made: they told of the project before.
    if (hints_van_ >= 0 && hints_van_ != station_resultaten_vergeten())
        zet_hints(false);
    model::DataModel &m = records();
    // The _r2 records start again as copies of the current cables at every full fill; whatever
    // they held before is overwritten.
    m.zlk_MS_r2 = m.zlk_MS;
    m.zlk_trafo_r2 = m.zlk_trafo;
    for (int g = 1; g <= 6; ++g)
        m.zlk_generator_r2[g] = m.zlk_generator[g];
    // The transformer goes before the generators: it settles the power factor that the generators'
    // fields show.
    zet_trafo_controls_in_form();
    zet_generator_controls_in_form();
    zet_MS_controls_in_form();
    zet_railsysteem_in_form();
    const model::ProjectGlobals &g = globals();
    set_trafo(g.trafoform_trafo_is_actief == 1);
    activeer_generators(g.trafoform_generator_is_actief == 1);
    set_highvoltage(g.trafoform_MS_is_actief == 1);
    zet_verbonden_componenten();
    // The panel keeps its state; the call brings the button's caption in line with it. isHidden is
    // asked because isVisible would also be false for an open panel while the window itself is not
    // on the screen.
    zet_knop_B_resultaat_trafo_visible(!ui_->P_resultaat_trafo->isHidden());
    zet_knop_B_resultaat_ms_visible(!ui_->P_resultaat_ms->isHidden());
    zet_resultaten();
}

void Tvelmou3_form::zet_trafo_controls_in_form()
{
    model::DataModel &m = records();
    binder_->fill(ui_->E_netvermogen_MVA_max);
    binder_->fill(ui_->E_netvermogen_MVA_min);
    // The kA fields are worked out from the MVA records and the medium voltage, so they are
    // renewed here and not bound to a record of their own.
    set_text_unless_editing(*this, ui_->E_netvermogen_kA_max, QLatin1Char(' ') + getal(ka_uit_mva(m.rail.netvermogen_mva_max)));
    set_text_unless_editing(*this, ui_->E_netvermogen_kA_min, QLatin1Char(' ') + getal(ka_uit_mva(m.rail.netvermogen_mva_min)));
    // Comes before the group below, which fills the desired power factor once more: without a
    // transformer this call may have replaced that factor by the generators'.
    zet_trafo_invoer_in_form(*this);
    // With the standard R/X the field shows a zero in the notation of the language instead of the
    // stored value. The ratio the program worked with is told in the field's hint after a
    // calculation.
    if (m.basis_geg_MS.RX_is_standaard)
        set_text_unless_editing(*this, ui_->E_RX, services::taal == 1 ? QStringLiteral(" 0.0") : QStringLiteral(" 0,0"));
    else
        binder_->fill(ui_->E_RX);
    for (QWidget *control : {static_cast<QWidget *>(ui_->E_kw), static_cast<QWidget *>(ui_->CbB_secundaire_trafo_spanning),
                             static_cast<QWidget *>(ui_->CbB_aantal_trafos),
                             static_cast<QWidget *>(ui_->CB_trafovelmo_berekenen_per_een_trafo1),
                             static_cast<QWidget *>(ui_->CB_nooit_minder_trafos),
                             static_cast<QWidget *>(ui_->E_max_trafo_load), static_cast<QWidget *>(ui_->E_transformator_derating),
                             static_cast<QWidget *>(ui_->E_cosphi_gewenst), static_cast<QWidget *>(ui_->CbB_rail_lengte)})
        binder_->fill(control);
    ui_->L_aantal_trafos1->setText(QString::number(m.rail.aantal_trafos) + QLatin1Char('x'));
    zet_images_trafo(*this);
}

void Tvelmou3_form::zet_MS_controls_in_form()
{
    const model::lijst1 &ms = records().basis_geg_MS;
    // The record is in volts and the field in kV: 10000 is shown as 10. The diagram's label gets
    // the same text.
    set_text_unless_editing(*this, ui_->CbB_primaire_trafo_spanning, invoer(ms.Unet / 1000.0));
    zet_ms_spanning_label(*this, invoer(ms.Unet / 1000.0));
    const bool ac = ms.acdc_is_ac;
    // Direct current has no frequency, so the field and its labels go; the record of the frequency
    // is left alone.
    ui_->CbB_freq->setVisible(ac);
    ui_->L_freq1->setVisible(ac);
    ui_->L_freq2->setVisible(ac);
    if (ac)
        set_text_unless_editing(*this, ui_->CbB_freq, QString::number(ms.freq));
    zet_MS_invoer_in_form(*this);
}

void Tvelmou3_form::zet_generator_controls_in_form()
{
    // Comes before any slot is read, because everything below goes by slot number: sizes, marks,
    // pictures and results.
    schuiven_generatoren();
    const model::lijst31 &rail = records().rail;
    QComboBox *const boxes[] = {ui_->CbB_generator_kVA1, ui_->CbB_generator_kVA2, ui_->CbB_generator_kVA3,
                                ui_->CbB_generator_kVA4, ui_->CbB_generator_kVA5, ui_->CbB_generator_kVA6};
    for (int g = 1; g <= 6; ++g)
        set_text_unless_editing(*this, boxes[g - 1], QString::number(rail.kVA_generator[g]));
    zet_generator_invoer_in_form(*this);
    zet_images_generators(*this);
    zet_resultaten_generatoren_u3(*this);
}

void Tvelmou3_form::zet_railsysteem_in_form()
{
    // Made once for both labels, so that the two places in the window cannot show different
    // voltages.
    const QString text = busbar_spanning_tekst();
    ui_->L_seckanttrafo_inplaatje1->setText(text);
    ui_->L_trafomodule_LS_busbar_U->setText(text);
    ui_->L_trafomodule_LS_busbar_U->setToolTip(tekst(u"transformer.velmou3.trafo_spanning"));
}

// Shows the last results. A value that has not been calculated appears as a question mark, which
// keeps it apart from a calculated zero.
void Tvelmou3_form::zet_resultaten()
{
    const StationResults &r = station_resultaat();
    const model::DataModel &m = records();
    const auto show = [](QLineEdit *edit, const std::optional<double> &value, double scale) {
        edit->setText(value ? getal(*value * scale) : QStringLiteral("?"));
    };
    // The same as above for largest currents, which are rounded up. Use this one for figures that
    // equipment is chosen on.
    const auto show_grootste = [](QLineEdit *edit, const std::optional<double> &value, double scale) {
        edit->setText(value ? grootste(*value * scale) : QStringLiteral("?"));
    };
    show(ui_->E_kva_trafo, r.kva_trafo, 1);
    ui_->L_kva_trafo->setText(trafo_vermogen_tekst());
    zet_diagram_resultaten(*this);
    show(ui_->E_Imax_trafo_sec, r.imax_trafo_sec, 1);
    show(ui_->E_Irailsystem, r.nom_stroom_rail, 1);
    // The results are in A and the fields in kA, hence the factor: 25000 becomes 25.
    show_grootste(ui_->E_Ik, r.Ik, 0.001);
    // The busbar's peak after the limiting main device and the generators, as the report and the
    // diagram print it.
    show_grootste(ui_->E_Ip, r.Ip, 0.001);
    ui_->L_trafomodule_LS_busbar_I->setText(busbar_stroom_tekst());
    ui_->L_trafomodule_LS_busbar_Ik->setText(busbar_kortsluitstroom_tekst());
    // The state the busbar's Ik min came from, with several transformers: the units in service
    // beside the choice, in full in the hint.
    const QString toestand = kleinste_stroom_toestand_tekst();
    // The zeros for missing counts are not seen: the counts are used only when there is a state to
    // tell, and not when the smallest current came from the generators.
    const int in_bedrijf = r.ik_min_trafos_in_bedrijf.value_or(0);
    const QString totaal = QString::number(r.ik_min_trafos_totaal.value_or(0));
    QString kort;
    // Three cases: no state leaves the label empty and hidden, a state on generators names them,
    // and otherwise the label gives the units in service and the total, such as 1 and 2.
    if (!toestand.isEmpty())
        kort = r.ik_min_op_generatoren
                   ? services::catalogue_text(u"transformer.velmou3.ik_min_generatoren", services::taal)
                   : services::catalogue_text(u"transformer.velmou3.ik_min_toestand", services::taal,
                                              {QString::number(in_bedrijf), totaal});
    ui_->L_ik_min_toestand->setText(kort);
    ui_->L_ik_min_toestand->setToolTip(toestand);
    ui_->L_ik_min_toestand->setVisible(!toestand.isEmpty());
    ui_->L_trafomodule_LS_busbar_Ikpiek->setText(QStringLiteral("Ip = ") + (r.Ip ? grootste(*r.Ip / 1000) : QStringLiteral("?")) +
                                                 QStringLiteral(" kA"));
    ui_->L_trafomodule_LS_busbar_Ith->setText(QStringLiteral("Ith,1sec = ") + (r.Ith ? grootste(*r.Ith / 1000) : QStringLiteral("?")) +
                                              QStringLiteral(" kA"));
    ui_->L_trafomodule_LS_busbar_RX->setText(busbar_rx_tekst());
    // Adds the drop over the transformer's cable to the drop recorded for the parts beside it: 0.8
    // and 1.2 give 2 %, written with a minus. Both come from the records, so there is no question
    // mark here.
    ui_->L_trafomodule_LS_busbar_du_vanaf_trafo->setText(
        QStringLiteral("dU= -") + getal(m.rail.dU_trafovelmo_plus_extra_velmos_plus_ups + m.zlk_trafo.du_over_velmo) +
        QStringLiteral(" %"));
    // The panels and the busbar texts have their own fillers; they run here too, so that one call
    // renews all the results shown.
    zet_resultaten_trafo_u3(*this);
    zet_busbar_teksten_u3(*this);
    zet_resultaten_ms_u3(*this);
    zet_resultaten_generatoren_u3(*this);
}

// Writes the hints either as waiting for a calculation or with the figures of the last one.
// Whatever changes an input should call this with false, or the hints go on explaining figures
// that no longer fit the fields.
void Tvelmou3_form::zet_hints(bool berekend)
{
    // Remembers the number station_resultaten_vergeten() gives at this moment; a different number
    // later means that the hints tell of results since dropped. -1 stands for hints that are
    // waiting, which is why the comparisons elsewhere first ask for 0 or more.
    hints_van_ = berekend ? station_resultaten_vergeten() : -1;
    if (!berekend) {
        const QString wacht = services::wachtopberekening();
        // Every transformer's picture: a run gave each the transformer's impedance and current.
        for (QWidget *control : {static_cast<QWidget *>(ui_->E_kw), static_cast<QWidget *>(ui_->E_RX),
                                 static_cast<QWidget *>(ui_->IMG_trafo1), static_cast<QWidget *>(ui_->IMG_trafo2),
                                 static_cast<QWidget *>(ui_->IMG_trafo3), static_cast<QWidget *>(ui_->IMG_trafo4),
                                 static_cast<QWidget *>(ui_->L_trafomodule_LS_busbar_Ik)})
            control->setToolTip(wacht);
        // How to enter an R/X one does not know is said where the field is pointed at, never in
        // a box that would take the keys typed into it.
        ui_->E_RX->setToolTip(wacht + QLatin1Char('\n') + services::catalogue_text(u"transformer.velmou3.hint_rx_onbekend", services::taal));
        return;
    }
    const model::DataModel &m = records();
    const StationResults &r = station_resultaat();
    if (globals().trafoform_trafo_is_actief == 1) {
        // The steps from the load to the required size: 500 kW with a loss factor of 1.05 gives
        // 525 kW, and a factor of 1.2 for derating and largest load makes that 630 kW. The
        // required transformer power is worked out separately, from the same records.
        const double p1 = m.basis_geg_trafo.kW * bereken_verliezen_voor_berekening_trafo(m.rail, true);
        const double p2 = p1 * bereken_trafo_derating_en_max_load(m.basis_geg_trafo, m.rail);
        const double s = bereken_benodigd_trafovermogen(m.basis_geg_trafo, m.rail);
        ui_->E_kw->setToolTip(hint_tekst(
            services::catalogue_text(u"transformer.velmou3.hint_kw", services::taal, {getal(p1), getal(p2), getal(s)})));
        // The impedance is told in thousandths of the stored unit, and its size is the root of the
        // sum of squares: R 0.003 and X 0.004 are shown as 3, 4 and 5, with an R/X of 0.75.
        const double rt = m.rail.trafo_R, xt = m.rail.trafo_X;
        const double correctie = engineering::bereken_trafo_impedantiecorrectie();
        // The values fill the catalogue text by position, so their order has to match the text in
        // every language. A ratio or correction that cannot be divided by shows a dash.
        const QString hint = hint_tekst(services::catalogue_text(
            u"transformer.velmou3.hint_trafo", services::taal,
            {engineering::transformatortype_naar_tekst(m.rail.type_trafo), getal(rt * 1000), getal(xt * 1000),
             getal(std::hypot(rt, xt) * 1000), xt > 0 ? getal(rt / xt) : QStringLiteral("-"), getal(correctie),
             getal(m.rail.Uk_trafo), QString::number(m.basis_geg_MS.Unet), QString::number(m.basis_geg_trafo.Unet),
             correctie > 0 ? getal(m.basis_geg_trafo.Unet / correctie) : QStringLiteral("-"), getal(m.rail.nom_stroom_rail),
             grootste(m.rail.Iktrafo / 1000), getal(m.basis_geg_trafo.derating)}));
        // All four pictures get the same hint, because the transformers share one record.
        for (QWidget *picture : {ui_->IMG_trafo1, ui_->IMG_trafo2, ui_->IMG_trafo3, ui_->IMG_trafo4})
            picture->setToolTip(hint);
    } else {
        // Without a transformer there is nothing to explain, and the waiting text of an earlier
        // call must not stay behind.
        ui_->E_kw->setToolTip(QString());
        for (QWidget *picture : {ui_->IMG_trafo1, ui_->IMG_trafo2, ui_->IMG_trafo3, ui_->IMG_trafo4})
            picture->setToolTip(QString());
    }
    QString ik;
    // The line about the limiting device goes first and only appears when there is one; the line
    // break after it depends on that too, so the hint never opens with an empty line.
    if (globals().trafoform_trafo_is_actief == 1 && m.schakeling_trafo.limiterend > 0)
        ik = services::catalogue_text(u"transformer.velmou3.hint_limiterend", services::taal);
    if (!ik.isEmpty())
        ik += QLatin1Char('\n');
    // The largest current is rounded up and the smallest is not, since rounding the smallest up
    // could overstate the current that a protective device can count on.
    ik += QStringLiteral("Icu max = ") + (r.Ik ? grootste(*r.Ik / 1000) : QStringLiteral("?")) + QStringLiteral(" kA \nIcu min = ") +
          (r.Ik_min ? getal(*r.Ik_min / 1000) : QStringLiteral("?")) + QStringLiteral(" kA ");
    if (const QString toestand = kleinste_stroom_toestand_tekst(); !toestand.isEmpty())
        ik += QStringLiteral("\n(") + toestand + QLatin1Char(')');
    // Without a motor current nothing is said of motors. With one, a contribution above zero is
    // told with its size, while a missing or zero contribution gets the text for motors left out.
    // The contribution is read only after that test, so it is there.
    if (r.motoren_stroom)
        ik += QLatin1Char('\n')
              + (r.motoren_ik.value_or(0) > 0
                     ? services::catalogue_text(u"transformer.velmou3.hint_motoren", services::taal,
                                                {grootste(*r.motoren_ik / 1000), getal(*r.motoren_stroom)})
                     : services::catalogue_text(u"transformer.velmou3.hint_motoren_weggelaten", services::taal,
                                                {getal(*r.motoren_stroom)}));
    ui_->L_trafomodule_LS_busbar_Ik->setToolTip(ik);
    ui_->E_RX->setToolTip(hint_tekst(m.basis_geg_MS.RX_is_standaard
                              ? services::catalogue_text(u"transformer.velmou3.hint_rx_programma", services::taal,
                                                         {r.RX ? getal(*r.RX) : QStringLiteral("?")})
                              : services::catalogue_text(u"transformer.velmou3.hint_rx_opgegeven", services::taal))
                          + QLatin1Char('\n') + services::catalogue_text(u"transformer.velmou3.hint_rx_onbekend", services::taal));
}

// Panel and caption change together here. Showing or hiding the panel directly leaves the button
// with the wrong word until the next full fill.
void Tvelmou3_form::zet_knop_B_resultaat_trafo_visible(bool show)
{
    ui_->P_resultaat_trafo->setVisible(show);
    ui_->B_resultaat_trafo->setText(tekst(show ? u"transformer.velmou3.resultaat_trafo_verberg" : u"transformer.velmou3.resultaat_trafo_toon"));
}

// Shows which calculations the station supplies. It also writes records, so call it after the
// coupling flags have changed, not before.
void Tvelmou3_form::zet_verbonden_componenten()
{
    const model::ProgramState &ps = model::program_state();
    const auto caption = [](QPushButton *button, bool coupled, QStringView on, QStringView off) {
        button->setText(tekst(coupled ? on : off));
        QFont font = button->font();
        // The weight is set both ways, so a button loses its bold when the coupling ends.
        font.setBold(coupled);
        button->setFont(font);
    };
    caption(ui_->B_connect_trafo_met_afgaand, ps.trafomodule_verbonden_afgaand, u"transformer.velmou3.afgaand_verbonden", u"transformer.velmou3.afgaand_los");
    caption(ui_->B_connect_trafo_met_stamvelmo, ps.trafomodule_verbonden_stamvelmo[0], u"transformer.velmou3.stamvelmo_verbonden", u"transformer.velmou3.stamvelmo_los");
    caption(ui_->B_connect_trafo_met_netwerk, ps.trafomodule_verbonden_netwerk, u"transformer.velmou3.netwerk_verbonden", u"transformer.velmou3.netwerk_los");
    // Gives the supplies of trunk 0 and of the list their default short-circuit power back as far
    // as they are not coupled; a coupled one keeps the station's figures.
    zet_standaard_voeding_ongekoppeld();
    zet_images_velmos_verbonden_modulen(*this);
}

// Sets the least width of the input column: the width its content likes to have, or the least it
// can be squeezed to.
void Tvelmou3_form::pas_invoerbreedte_aan(bool natuurlijk)
{
    // The inputs never scroll sideways: their column is at least as wide as they can be
    // squeezed, with the room of the scroll bar they have when the window is too low for them.
    QScrollArea *inputs = ui_->P_invoer;
    QWidget *content = ui_->P_invoer_inhoud;
    // Size hints are only right once pending layout changes have been carried through.
    content->layout()->activate();
    const int bar = inputs->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, inputs);
    const int width = natuurlijk ? content->sizeHint().width() : content->minimumSizeHint().width();
    // The scroll bar's room is kept free even while there is none, so its arrival takes nothing
    // from the fields. Content of 300 with a frame of 1 and a bar of 17 gives 319.
    inputs->setMinimumWidth(width + 2 * inputs->frameWidth() + bar);
}

// Finds the best window size within the given room. The parts are held at trial minimum sizes
// while the layout is measured, the window is resized, and the minimums are then let go. With
// krimpen false the window may grow but does not get smaller.
void Tvelmou3_form::pas_grootte_aan(QSize room, bool krimpen)
{
    // Kept for volg_inhoud, which sizes the window again within the same room.
    ruimte_ = room;
    QScrollArea *body = ui_->P_panelen;
    QScrollArea *inputs = ui_->P_invoer;
    const QSize max_size(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    pas_invoerbreedte_aan(true);
    const int inputs_height = platform::scroll_area_size_for(*inputs, max_size).height();
    // The hints of this moment are the measure against which later growth is judged.
    invoer_hint_ = ui_->P_invoer_inhoud->sizeHint();
    // Everything unscrolled first: what the part switches, the command row and the margins take
    // beside the body.
    inputs->setMinimumHeight(inputs_height);
    const QSize all = platform::scroll_area_size_for(*body, max_size);
    inhoud_hint_ = ui_->P_panelen_inhoud->sizeHint();
    // Holding the body at its full size makes the layout's total include all of it, so that the
    // difference between the two is what the rest of the window needs.
    body->setMinimumSize(all);
    const QSize natural = layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
    const QMargins margins = layout()->contentsMargins();
    // A window narrower than the command row has that row wrapped, which takes height.
    const int natural_height = natural.width() > room.width() && layout()->hasHeightForWidth()
                                   ? std::max(natural.height(), layout()->totalHeightForWidth(room.width()))
                                   : natural.height();
    // The body gets what the rest leaves: with 1000 of room, a natural height of 1300 and a full
    // body of 1150, the rest takes 150 and the body may have 850.
    const QSize body_room(room.width() - margins.left() - margins.right(), room.height() - (natural_height - all.height()));
    // Where the room is too narrow, the fields give up their extra width before anything
    // scrolls; where it is too low, the inputs scroll first, the whole body only where the
    // diagram and the results do not fit either.
    if (all.width() > body_room.width())
        pas_invoerbreedte_aan(false);
    // A low window makes the inputs scroll by themselves: needing 900 where the body has 850, they
    // are held to 850.
    inputs->setMinimumHeight(std::min(inputs_height, body_room.height()));
    // The full size set for the first measurement has to go before the body is measured again, or
    // it would still force that size.
    body->setMinimumSize(0, 0);
    body->setMinimumSize(platform::scroll_area_size_for(*body, body_room));
    // The window is measured anew, because both the column's width and the body's height may have
    // changed since.
    QSize wanted = layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
    if (wanted.width() > room.width() && layout()->hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), layout()->totalHeightForWidth(room.width())));
    wanted = wanted.boundedTo(room);
    // Comes after the limit to the room, so a window the user made larger keeps its size when only
    // its content has changed.
    if (!krimpen)
        wanted = wanted.expandedTo(size());
    resize(wanted);
    // The user may make the window smaller again; its content then scrolls.
    pas_invoerbreedte_aan(false);
    inputs->setMinimumHeight(0);
    body->setMinimumSize(0, 0);
}

void Tvelmou3_form::pas_grootte_aan_scherm(bool krimpen)
{
    // Without a known screen there is no limit, and the window takes its natural size; there is
    // then no screen to keep it on either.
    const QScreen *scherm = screen();
    if (!scherm) {
        pas_grootte_aan(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), krimpen);
        return;
    }
    // resize sets the size without title bar and borders, so these are taken off the available
    // screen first.
    const QSize frame = platform::frame_decoration(*this);
    pas_grootte_aan(scherm->availableGeometry().size() - frame, krimpen);
    platform::keep_on_screen(*this);
}

// Lets the window follow its content: it grows with it, but does not shrink when the content does.
void Tvelmou3_form::volg_inhoud()
{
    // One planned pass covers a whole burst of layout events. A hidden window is passed over,
    // since start_trafo sizes it before it is shown.
    if (groei_gepland_ || !isVisible())
        return;
    // After the layouts settle: the content asks more than it did, the window grows.
    groei_gepland_ = true;
    // The delay of zero runs this once control is back in the event loop. Giving the form as
    // context drops the call if the form is deleted before that.
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that a change set off by the resizing itself can plan another pass.
        groei_gepland_ = false;
        const auto grown = [](QSize now, QSize before) { return now.width() > before.width() || now.height() > before.height(); };
        const QSize hint = ui_->P_panelen_inhoud->sizeHint(), invoer = ui_->P_invoer_inhoud->sizeHint();
        // Growth in one direction is enough: from 800 by 600 to 700 by 650 counts, because the
        // extra height may not fit.
        if (grown(hint, inhoud_hint_) || grown(invoer, invoer_hint_)) {
            pas_grootte_aan(ruimte_, false);
            // Grown downwards from where it stands, it would reach below the screen.
            platform::keep_on_screen(*this);
        } else {
            pas_invoerbreedte_aan(false);
            // Smaller content lowers the measure as well; otherwise later growth up to the old
            // size would go unnoticed.
            inhoud_hint_ = hint;
            invoer_hint_ = invoer;
        }
    });
}

void Tvelmou3_form::B_activeer_hvClick()
{
    model::ProjectGlobals &g = globals();
    g.trafoform_MS_is_actief = g.trafoform_MS_is_actief == 0 ? 1 : 0;
    // The part comes back with its results closed, whatever their state was before.
    if (g.trafoform_MS_is_actief == 1)
        zet_knop_B_resultaat_ms_visible(false);
    // The fillers read the flag, so it has to be changed before them; the earthing's fields depend
    // on it.
    zet_trafo_controls_in_form();
    zet_MS_controls_in_form();
    set_highvoltage(g.trafoform_MS_is_actief == 1);
    // Without the medium-voltage part the generators return to the low-voltage busbar.
    zet_generator_controls_in_form();
    start_hints_gezien_u3();
}

// Switches the transformer. Going off takes the medium-voltage part along, because that reaches
// the low-voltage busbar through the transformer; coming on leaves it off until it is asked for.
void Tvelmou3_form::B_activeer_trafoClick()
{
    model::ProjectGlobals &g = globals();
    if (g.trafoform_trafo_is_actief == 1) {
        g.trafoform_trafo_is_actief = 0;
        zet_knop_B_resultaat_trafo_visible(false);
        if (g.trafoform_MS_is_actief == 1) {
            // Cleared before the refill and before set_highvoltage below, which both go by this
            // flag.
            g.trafoform_MS_is_actief = 0;
            zet_MS_controls_in_form();
        }
    } else {
        g.trafoform_trafo_is_actief = 1;
        // A transformer that comes into use starts with a load of at least 1 kW, so its sizing
        // does not begin at nothing: 0 becomes 1, while 250 stays.
        if (records().basis_geg_trafo.kW < 1)
            records().basis_geg_trafo.kW = 1;
    }
    set_highvoltage(g.trafoform_MS_is_actief == 1);
    set_trafo(g.trafoform_trafo_is_actief == 1);
    zet_trafo_controls_in_form();
    // The generators follow because the transformer decides whether they take its power factor or
    // keep their own.
    zet_generator_controls_in_form();
    start_hints_gezien_u3();
}

void Tvelmou3_form::B_activeer_generatorsClick()
{
    // The hints of the last calculation no longer fit once generators come or go.
    zet_hints(false);
    model::ProjectGlobals &g = globals();
    g.trafoform_generator_is_actief = g.trafoform_generator_is_actief == 0 ? 1 : 0;
    engineering::stel_aantal_generatoren_vast();
    if (g.trafoform_generator_is_actief == 1)
        model::toon_melding(model::NoticeFlag::getoond_generator_doegeenkortsluitberekening,
                            services::catalogue_message(u"transformer.velmou3.generator_kortsluiting_per_aggregaat"));
    activeer_generators(g.trafoform_generator_is_actief == 1);
    zet_generator_controls_in_form();
    zet_images_trafo(*this);
    start_hints_gezien_u3();
    // Opening the results and moving to the first size waits until the panel is visible and
    // filled, since a hidden box cannot take the focus at once.
    if (g.trafoform_generator_is_actief == 1) {
        zet_knop_B_resultaat_generator_visible(false, true);
        ui_->CbB_generator_kVA1->setFocus();
    }
}

// This choice alters only the generators' pictures, so no input is filled again. Any value other
// than 1 switches it on.
void Tvelmou3_form::B_set_gensubClick()
{
    model::ProjectGlobals &g = globals();
    g.trafoform_gensub_is_actief = g.trafoform_gensub_is_actief != 1 ? 1 : 0;
    zet_images_generators(*this);
}

// Makes the form on first use and hands out the same one after that. It has no parent, so
// release_velmou3_form has to delete it.
Tvelmou3_form &velmou3_form()
{
    QPointer<Tvelmou3_form> &form = form_pointer();
    if (!form) {
        // Stored before the texts are set, so a request for the form during that call finds this
        // one and does not make a second.
        form = new Tvelmou3_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

// Also right when no form was made: deleting a null pointer does nothing, and the stored pointer
// is null again afterwards.
void release_velmou3_form() { delete form_pointer().data(); }

// Opens the window, either from the main menu or from a place to return to; that choice decides
// the close button's caption and whether the calculate button gets the focus.
void start_trafo(bool vanuit_hoofdmenu, bool modaal)
{
    // A list run on its worker calculates with the station's records (its walks close this
    // window): the window stays closed until the run has ended.
    if (files::project_wacht_op_berekening())
        return;
    Tvelmou3_form &form = velmou3_form();
    {
        // The busy pointer lasts for this block only, so it is gone before a modal window starts
        // to wait for the user.
        const platform::BusyCursor busy;
        Ui::velmou3_form &ui = form.ui();
        ui.B_close->setText(tekst(vanuit_hoofdmenu ? u"services.button.B_close_caption" : u"transformer.velmou3.terug"));
        set_kleuren_vande_panelen_u3(form);
        form.zet_alle_controls();
        form.starthier_u3_visible();
        // A window that is already open is hidden first, so that the showing below is a real one.
        // It is also sized out of sight, and the user does not see it jump.
        form.hide();
        form.pas_grootte_aan_scherm(true);
    }
    if (modaal) {
        // Comes back after the modal window has closed, which is why the focus below is left to
        // the other case.
        form.show_modal();
        return;
    }
    form.show();
    // Asked after the showing, because isVisible is false for a button whose window is not shown
    // yet.
    if (vanuit_hoofdmenu && form.ui().B_calculate->isEnabled() && form.ui().B_calculate->isVisible())
        form.ui().B_calculate->setFocus();
}

} // namespace velmo::transformer
