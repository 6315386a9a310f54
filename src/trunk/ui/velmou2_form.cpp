// The DC trunk window: its rows on the shared row set, the bindings of the rows and the head,
// activation, Calculate and Close.
#include "trunk/ui/velmou2_form.h"

#include "trunk/ui/ring_return.h"

#include "files/calculate_run.h"

#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "model/project_globals.h"
#include "model/rating_steps.h"
#include "model/ui/record_binding.h"
#include "platform/ui/control_roles.h"
#include "platform/state_reset.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/hover_reveal.h"
#include "platform/ui/scroll_fit.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "trunk/branch_count.h"
#include "trunk/dc_trunk.h"
#include "trunk/ring_closing.h"
#include "trunk/trunk_calculate.h"
#include "trunk/ui/trunk_column_editing.h"
#include "trunk/ui/trunk_row_setup.h"
#include "trunk/ui/trunk_sliding_panels.h"
#include "trunk/ui/trunk_window_activation.h"
#include "trunk/ui/trunk_window_fit.h"
#include "trunk/ui/trunk_window_twins.h"

#include "ui_velmou2_form.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>

#include <utility>

namespace velmo::trunk {

namespace {

Velmou2Shell &u2_shell()
{
    static Velmou2Shell installed;
    return installed;
}
const platform::StateReset u2_shell_reset{[] { u2_shell() = {}; }};

model::lijst21 &u2_trunk() { return model::data_model().trunk_DC[dc_stamvelmo_volgnr()]; }

} // namespace

Tvelmou2_form::Tvelmou2_form(QWidget *parent)
    : Form(QStringLiteral("velmou2_form"), parent), ui_(std::make_unique<Ui::velmou2_form>()),
      // The row handlers neither clear the shown results nor store undo steps.
      binder_(std::make_unique<model::RecordBinder>([] {}, [] {}))
{
    setup_ui(*ui_);
    kaderpanelen_ = Kaderpanelen(*this);
    setWindowFlags(Qt::Window);
    platform::make_row_wrap(*ui_->P_kop);
    // In a small room they scroll, so that the rows keep their least count in sight.
    kop_schuifbaar_maken(*ui_->P_kop);
    platform::make_row_wrap(*ui_->P_knoppen);
    auto *grid = qobject_cast<QGridLayout *>(ui_->P_rijen->layout());
    bouw_rijset(*grid, rijen_, RijsetOpties{.met_restart = false, .help_voorvoegsel = QStringLiteral("velmou2.")},
                [this](QWidget *control, const QString &key) { set_help_key(control, key); });
    // The ring's return piece goes on under the closing segment, "back to the supply point" beside it.
    grid->addWidget(ui_->IMG_stamvelmo2_ring, 2 * (aantal_rijen + 1) + 1, 0, Qt::AlignHCenter);
    grid->addWidget(ui_->L_verklaring_laatste_stuk, 2 * (aantal_rijen + 1) + 1, 1, 1, 3);
    // The way back beside the rows as the AC window draws it.
    ring_terugweg_ = new RingTerugweg(*this, *ui_->P_rijen, *ui_->P_titelbalk1, *ui_->IMG_stamvelmo2_ring,
                                      *rij(aantal_rijen + 1)[Kolom::E_lengte_main]);
    bind_rijen();
    bind_instellingen();
    bouw_bewerken();
    bouw_commandos();
    install_velmou2_help(*this);
    installeer_start_hints_u2(*this);
    verbind_trunk_commandos(*this);
    verbind_sub_trunk_links(*this, [](int n) {
        return aanhaken_dc_sub_stamvelmo(0, std::as_const(model::data_model().trunk_DC)[0].sub_stamvelmonr_aftakking[n], n, false);
    });
    installeer_schuivende_knoppenpanelen(*this);
    bij_activering_van_elders(*this, [this] { FormActivate(); });
    // The rows made in code keep their values whole as the design's fields do.
    platform::keep_result_values_whole(*this);
    resultaat_kleuren_.toepassen(*this);
    // The DC trunk reads the supply and the settings a list run reads and marks itself the active
    // calculation: it waits while one goes on.
    vergrendel_trunkvenster(*this);
}

Tvelmou2_form::~Tvelmou2_form() = default;

void Tvelmou2_form::bind_rijen()
{
    bind_rij_velden(*binder_, rijen_, []() -> model::lijst21 & { return u2_trunk(); },
                    [this](Kolom kolom, int n) -> std::function<void(model::Change &)> {
                        if (kolom == Kolom::SE_Br_veiligheid_plus)
                            return [this, n](model::Change &change) {
                                // Only the steps the device lists know are taken; any other becomes 0.
                                u2_trunk().sub_fuse_plus[n] = model::check_range_fuse_plus({2, 22, QString()}, change.text);
                                rij(n).edit(Kolom::E_fuse_sub)->setText(QStringLiteral(" ?"));
                                check_aantal_aftakkingen_tijdens_invoeren(u2_trunk(), n);
                            };
                        if (kolom == Kolom::E_omschr)
                            return {};
                        // Typing the first row's lengths or load follows the hint that asks for them.
                        const bool rij1_hint = n == 1 && (kolom == Kolom::E_kw_sub || kolom == Kolom::E_lengte_sub
                                                          || kolom == Kolom::E_lengte_main);
                        return [this, n, rij1_hint](model::Change &) {
                            if (rij1_hint)
                                ui_->P_starthier31->hide();
                            check_aantal_aftakkingen_tijdens_invoeren(u2_trunk(), n);
                        };
                    });
    for (const Velmou4Rij &r : rijen_)
        if (auto *box = qobject_cast<QComboBox *>(r[Kolom::CB_aftakkingIsmotor])) {
            const int n = r.n;
            model::FieldBinding binding{.control = box, .reading = model::Reading::item_index, .marks_stale = false, .undo = false};
            binding.step = [this, n, box](model::Change &) { zet_aftakking_type(n, box->currentIndex()); };
            binder_->bind(std::move(binding));
        }
}

void Tvelmou2_form::bind_instellingen()
{
    Ui::velmou2_form &ui = *ui_;
    const auto trunk = []() -> model::lijst21 & { return u2_trunk(); };
    binder_->bind({.control = ui.E_omschr0, .field = model::field_of(trunk, "sub_omschr", 0), .reading = model::Reading::text,
                   .marks_stale = false, .undo = false});
    // The spin box takes its field's range from the binding, as the definition file's reader does.
    binder_->bind({.control = ui.SE_nummerfirstpole, .field = model::field_of(trunk, "nummerfirstpole"),
                   .reading = model::Reading::spin_value,
                   .step = [this](model::Change &) { nummers_aftakkingen_vullen(); },
                   .marks_stale = false, .undo = false});
    // The ring is 2, an open trunk 1. The box has no field of its own: its check mark is read.
    binder_->bind({.control = ui.CB_ring,
                   .reading = model::Reading::checked,
                   .step = [this](model::Change &) {
                       u2_trunk().ring = ui_->CB_ring->isChecked() ? 2 : 1;
                       teken_ring();
                   },
                   .marks_stale = false, .undo = false});
    // The DC record keeps the real load as a fraction of the percentage typed. The load is read
    // as every typed number ("1e3" is 1000 %, "80,5" 80.5 %); a negative load or a text that is
    // no number is refused where it is typed, with the range.
    binder_->bind({.control = ui.E_werkelijkebelasting,
                   .minimum = model::entry::real_load.minimum,
                   .maximum = model::entry::real_load.maximum,
                   .step = [](model::Change &change) { u2_trunk().werkelijkebelasting = change.value / 100; },
                   .marks_stale = false, .undo = false, .number_entry = true, .step_when_done = true});
}

void Tvelmou2_form::zet_aftakking_type(int n, int index)
{
    const KoppelUitkomst uitkomst = bepaal_dc_sub_circuit_uit_item(n, index);
    check_aantal_aftakkingen_tijdens_invoeren(u2_trunk(), n);
    koppeling_tonen(*this, uitkomst, true);
}

QString Tvelmou2_form::status(int panel) const { return trunk_statuspaneel(*ui_, panel).text(); }

void Tvelmou2_form::zet_status(int panel, const QString &text)
{
    // In a language without texts the panel keeps what it showed.
    if (services::taal < 0 || services::taal > 2)
        return;
    trunk_status_tonen(*this, trunk_statuspaneel(*ui_, panel), text);
}

void Tvelmou2_form::zet_subtrunk_uiterlijk(bool sub)
{
    const bool was = std::exchange(subtrunk_uiterlijk_, sub);
    // A sub-trunk stands a little to the right of its main trunk, so the change is seen.
    if (was != sub && isVisible()) {
        const int shift = pixels(20);
        move(pos() + QPoint(sub ? shift : -shift, 0));
        platform::keep_on_screen(*this);
    }
}

void Tvelmou2_form::FormActivate()
{
    // The result colours may have changed with the settings while the window was away.
    resultaat_kleuren_.toepassen(*this);
    // While a list run goes on on its worker the window only comes forward.
    if (files::achtergrondrun_loopt())
        return;
    if (u2_shell().venster_actief_menu)
        u2_shell().venster_actief_menu();
    // The trunk windows become the last active calculation: the supply's pictures are commands
    // again after the zuded list had the supply.
    if (dc_stamvelmo_volgnr() == 0)
        model::project_globals().laatste_form_dat_aktief_was = dc_trunk_venster;
    clear_results(false, true);
    kolommen_->reset_voor_knoppen_omlaag();
    // Every activation shows the main DC trunk; a first opening finds the example in it.
    dc_stamvelmo_volgnr() = 0;
    dc_voorbeeld_in_lege_hoofdtrunk();
    zet_stamvelmo_controls();
    zet_status(1, services::interface_text(u"trunk.velmou4.geopend"));
    // A change of the setting "Animatie" made elsewhere shows here.
    platform::refresh_hover_reveals(*this);
}

void Tvelmou2_form::BB_CloseClick() { trunkvenster_sluiten(*this, sluiten_dc_stamvelmo); }

void Tvelmou2_form::B_CalculateClick() { bereken_met_venster(); }

StamvelmoBerekenUitkomst Tvelmou2_form::bereken_met_venster()
{
    // A press refused while another run holds the program leaves the window as it is: asked
    // before the rows and the status line are cleared for the run.
    if (files::berekening_loopt() && !files::CalculateRun().claimed())
        return {};
    const int v = dc_stamvelmo_volgnr();
    StamvelmoBerekenStappen stappen;
    stappen.knoppen = [this](bool aan) { enable_bereken_knoppen_u2(aan); };
    stappen.rijen_zetten = [this] { zet_stamvelmo_controls(); };
    stappen.starthint_verbergen = [this] { starthier_u2_visible(*this); };
    // A run refused or stopped left the trunk no results: the sizes its records keep are no
    // result of it, and the rows and totals show " -" as after an input change.
    stappen.resultaten_tonen = [this](bool gestopt) {
        if (gestopt) {
            clear_results(false, true);
            return;
        }
        bool fout = false;
        schermbijwerken_metberekendegegevens_u2(fout);
        zet_totalen(true);
    };
    clear_results(false, true);
    zet_status(0, QString());
    zet_status(1, services::interface_text(u"trunk.status.voorbereiden"));
    const DcBerekenUitkomst uitkomst = bereken_knop_dc_stamvelmo(v, stappen);
    if (!uitkomst.uitgevoerd) {
        // Refused before the passes: the rows' hints tell no result of a run before either.
        zet_stamvelmo_controls();
        zet_status(1, services::interface_text(u"trunk.status.gestopt"));
        return uitkomst;
    }
    zet_status(1, services::interface_text(uitkomst.gestopt ? u"trunk.status.gestopt" : u"trunk.status.klaar"));
    samenvatting_.show(*ui_->ScrollBox1, uitkomst.samenvatting);
    if (uitkomst.gestopt && sluitstuk_zonder_lengte(std::as_const(model::data_model().trunk_DC)[v]))
        toon_sluitstuk(rijen_, *ui_->ScrollBox1);
    return uitkomst;
}

void Tvelmou2_form::enable_bereken_knoppen_u2(bool aan)
{
    for (QWidget *knop : {static_cast<QWidget *>(ui_->B_Calculate), static_cast<QWidget *>(ui_->IMG_save),
                          static_cast<QWidget *>(ui_->B_editCabledata), static_cast<QWidget *>(ui_->B_print),
                          static_cast<QWidget *>(ui_->BB_Close)})
        knop->setEnabled(aan);
}

void Tvelmou2_form::pas_grootte_aan(QSize room) { pas_trunkvenster_aan(*this, *ui_->ScrollBox1, room); }

void Tvelmou2_form::pas_grootte_aan_scherm() { passing_.passen(*this, *ui_->ScrollBox1); }

void Tvelmou2_form::fit_to_screen() { passing_.bij_tonen(*this, *ui_->ScrollBox1); }

Tvelmou2_form &velmou2_form() { return trunkvenster_maken<Tvelmou2_form>(); }

Tvelmou2_form *velmou2_form_if_made() { return trunkvenster_plek<Tvelmou2_form>().data(); }

void release_velmou2_form() { delete trunkvenster_plek<Tvelmou2_form>().data(); }

void start_dc_stamvelmo()
{
    // Its opening writes the DC trunk records and the size series a list run on its worker
    // reads: the window stays closed until the run has ended, as the AC trunk window does.
    if (files::project_wacht_op_berekening())
        return;
    trunkvenster_openen(velmou2_form(), [] {
        dc_stamvelmo_volgnr() = 0;
        dc_voorbeeld_in_lege_hoofdtrunk();
    });
}

void installeer_velmou2_shell(Velmou2Shell installed) { u2_shell() = std::move(installed); }

const Velmou2Shell &velmou2_shell() { return u2_shell(); }

} // namespace velmo::trunk
