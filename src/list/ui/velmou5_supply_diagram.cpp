// The list window's supply diagram: the decision of list_supply_diagram applied to the panel's
// controls, the values a completed run leaves, and what each element opens.
#include "list/ui/velmou5_supply_diagram.h"

#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "dialogs/ups_choice.h"
#include "engineering/input_guards.h"
#include "engineering/shared_settings.h"
#include "engineering/supply_topology.h"
#include "list/calculation/list_calculation.h"
#include "list/run/list_supply_diagram.h"
#include "list/run/list_zuded_run.h"
#include "list/ui/Velmou501_form.h"
#include "list/ui/list_parameter_set_commands.h"
#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_supply_strength.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "platform/state_reset.h"
#include "platform/ui/scroll_fit.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "transformer/trafo_zuded_texts.h"
#include "transformer/ui/station_diagram.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_Velmou501_form.h"
#include "ui_velmou5_form.h"
#include "ui_velmou5_supply_diagram.h"
#include "files/calculate_run.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <optional>

namespace velmo::list {

namespace {

// Design pixels between the diagram's left edge and its supply line.
constexpr int schema_basis = 10;
// The property that keeps a symbol's size in design pixels.
constexpr const char *ontwerpmaat = "velmo_ontwerpmaat";

std::function<void(int)> &extravelmo_dialoog_u5()
{
    static std::function<void(int)> open;
    return open;
}

// The values of the last completed run that the diagram shows while the list stays calculated.
std::optional<SchemaNaRun> &schema_na_run()
{
    static std::optional<SchemaNaRun> shown;
    return shown;
}

const platform::StateReset schema_reset{[] {
    extravelmo_dialoog_u5() = {};
    schema_na_run().reset();
}};

// The drawn symbols at the window's zoom: their design size is the one the description gives.
void symbolen_op_maat(QWidget &paneel, const platform::Form &window)
{
    for (auto *symbool : paneel.findChildren<transformer::DiagramSymbol *>()) {
        const QSize ontwerp = symbool->property(ontwerpmaat).toSize();
        if (!ontwerp.isValid())
            continue;
        symbool->setFixedSize(window.pixels(ontwerp.width()) + symbool->contentsMargins().left(), window.pixels(ontwerp.height()));
    }
}

// Each member of the decision on the controls it stands for.
void zichtbaarheid_toepassen(Ui::velmou5_supply_diagram &ui, const SchemaZichtbaar &z)
{
    QWidget *const trafo[] = {nullptr, ui.IMG_trafo1, ui.IMG_trafo2, ui.IMG_trafo3, ui.IMG_trafo4};
    QWidget *const velmo_t[] = {nullptr, ui.IMG_velmo_t1, ui.IMG_velmo_t2, ui.IMG_velmo_t3, ui.IMG_velmo_t4};
    for (std::size_t k = 1; k <= 4; ++k) {
        trafo[k]->setVisible(z.trafo[k]);
        velmo_t[k]->setVisible(z.trafo[k]);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{ui.IMG_rail_MS, ui.IMG_traforail, ui.L_trafo_rail, ui.L_rail_MS, ui.L_kva_trafo,
                                                       ui.L_primkanttrafo_inplaatje, ui.L_seckanttrafo_inplaatje,
                                                       ui.L_doorsnede_trafovelmo})
        w->setVisible(z.ms_zijde);
    ui.IMG_trafo_velmo1->setVisible(z.trafo_velmo);
    QWidget *const extra[] = {nullptr, ui.IMG_velmo_extravelmo1, ui.IMG_velmo_extravelmo2, ui.IMG_velmo_extravelmo3};
    for (std::size_t n = 1; n <= 3; ++n)
        extra[n]->setVisible(z.extravelmo_beeld[n]);
    ui.IMG_tbv_generatoren->setVisible(z.tbv_generatoren);
    for (QWidget *w : std::initializer_list<QWidget *>{ui.IMG_doorsnede_mainsvelmo, ui.L_doorsnede_mainsvelmo, ui.L_lengte_mainsvelmo})
        w->setVisible(z.mainsvelmo);
    ui.P_verdeler_bovengrid->setVisible(z.verdeler_bovengrid);
    ui.L_stepup_V_prim->setVisible(z.stepup_spanningen);
    ui.L_stepup_V_sec->setVisible(z.stepup_spanningen);
    ui.IMG_UPS->setVisible(z.ups_beeld);
    ui.IMG_stepup1->setVisible(z.stepup_beeld);
    ui.IMG_velmo_UPS_stepup->setVisible(z.velmo_ups_stepup);
    ui.L_trafomodule_busbar_Ik_1->setVisible(z.busbar_ik_1);
    ui.L_trafomodule_busbar_Ik_2->setVisible(z.busbar_ik_2);
    ui.IMG_rail_G_MS->setVisible(z.rail_g_ms);
    const struct {
        QWidget *velmo_ms, *velmo, *symbool, *label, *label2;
    } generator[] = {{},
                     {ui.IMG_velmo_g1_MS, ui.IMG_velmo_g1, ui.IMG_generator1, ui.L_generator1, ui.L_generator11},
                     {ui.IMG_velmo_g2_MS, ui.IMG_velmo_g2, ui.IMG_generator2, ui.L_generator2, ui.L_generator22},
                     {ui.IMG_velmo_g3_MS, ui.IMG_velmo_g3, ui.IMG_generator3, ui.L_generator3, ui.L_generator33},
                     {ui.IMG_velmo_g4_MS, ui.IMG_velmo_g4, ui.IMG_generator4, ui.L_generator4, ui.L_generator44},
                     {ui.IMG_velmo_g5_MS, ui.IMG_velmo_g5, ui.IMG_generator5, ui.L_generator5, ui.L_generator55},
                     {ui.IMG_velmo_g6_MS, ui.IMG_velmo_g6, ui.IMG_generator6, ui.L_generator6, ui.L_generator66}};
    for (std::size_t k = 1; k <= 6; ++k) {
        const GeneratorZichtbaar &g = z.generator[k];
        generator[k].velmo_ms->setVisible(g.velmo_ms);
        generator[k].velmo->setVisible(g.velmo);
        generator[k].symbool->setVisible(g.symbool);
        generator[k].label->setVisible(g.labels);
        generator[k].label2->setVisible(g.labels);
    }
}

// Each label the diagram gives a text gets it; the others keep theirs.
void teksten_toepassen(Ui::velmou5_supply_diagram &ui, const SchemaTeksten &t)
{
    const auto zet = [](QLabel *label, const std::optional<QString> &text) {
        if (text)
            label->setText(*text);
    };
    zet(ui.L_stepup_V_prim, t.stepup_v_prim);
    zet(ui.L_stepup_V_sec, t.stepup_v_sec);
    zet(ui.L_supplyvoltage, t.supplyvoltage);
    zet(ui.L_overdimensionering, t.overdimensionering);
    zet(ui.L_primkanttrafo_inplaatje, t.primkanttrafo);
    zet(ui.L_seckanttrafo_inplaatje, t.seckanttrafo);
    zet(ui.L_doorsnede_trafovelmo, t.doorsnede_trafovelmo);
    zet(ui.L_kva_trafo, t.kva_trafo);
    QLabel *const generator[] = {nullptr, ui.L_generator1, ui.L_generator2, ui.L_generator3,
                                 ui.L_generator4, ui.L_generator5, ui.L_generator6};
    for (std::size_t k = 1; k <= 6; ++k)
        zet(generator[k], t.generator[k]);
}

void schema_toepassen(Tvelmou5_form &window, const VoedingsSchema &s)
{
    Velmou5SupplyDiagram &panel = *window.ui().P_voedingsschema;
    zichtbaarheid_toepassen(panel.ui(), s.zichtbaar);
    teksten_toepassen(panel.ui(), s.tekst);
    // The elements that move sideways keep their place in the layout and shift their drawing.
    panel.ui().IMG_trafo_velmo1->setContentsMargins(window.pixels(schema_basis + s.trafo_velmo_links), 0, 0, 0);
    panel.ui().L_doorsnede_trafovelmo->setContentsMargins(window.pixels(schema_basis + s.doorsnede_trafovelmo_links), 0, 0, 0);
    symbolen_op_maat(panel, window);
}

void extravelmo_toepassen(Tvelmou5_form &window, const ExtraVelmoSchema &s)
{
    Ui::velmou5_supply_diagram &ui = voedingsschema_u5(window);
    const struct {
        QLabel *a, *b;
        QWidget *station;
    } extra[] = {{},
                 {ui.L_extravelmo_voltagedrop1a, ui.L_extravelmo_voltagedrop1b, ui.P_substation1},
                 {ui.L_extravelmo_voltagedrop2a, ui.L_extravelmo_voltagedrop2b, ui.P_substation2},
                 {ui.L_extravelmo_voltagedrop3a, ui.L_extravelmo_voltagedrop3b, ui.P_substation3}};
    for (std::size_t n = 1; n <= 3; ++n) {
        extra[n].a->setVisible(s.aanwezig[n]);
        extra[n].b->setVisible(s.aanwezig[n]);
        extra[n].station->setVisible(s.aanwezig[n]);
        extra[n].a->setText(s.doorsnede[n]);
        extra[n].b->setText(QString());
    }
    symbolen_op_maat(*window.ui().P_voedingsschema, window);
}

// The run's values in the labels they belong to.
void run_waarden_tonen(Tvelmou5_form &window, const SchemaNaRun &run, bool alleen_extravelmos)
{
    Ui::velmou5_supply_diagram &ui = voedingsschema_u5(window);
    QLabel *const b[] = {nullptr, ui.L_extravelmo_voltagedrop1b, ui.L_extravelmo_voltagedrop2b, ui.L_extravelmo_voltagedrop3b};
    for (int n = 1; n <= 3; ++n)
        b[n]->setText(run.extravelmo_du[std::size_t(n)]);
    if (alleen_extravelmos)
        return;
    ui.L_trafomodule_busbar_Ik_1->setText(run.busbar_ik_1);
    ui.L_trafomodule_busbar_Ik_2->setText(run.busbar_ik_2);
    ui.L_doorsnede_mainsvelmo->setText(run.doorsnede_mainsvelmo);
    ui.L_lengte_mainsvelmo->setText(run.lengte_mainsvelmo);
}

const SchemaNaRun *getoonde_run(Tvelmou5_form &window)
{
    return window.velmolijst_is_berekend() && schema_na_run() ? &*schema_na_run() : nullptr;
}

// The transformer zuded's length and size, as the station's diagram shows them.
TrafoVelmoTeksten trafovelmo_teksten()
{
    return {.lengte = transformer::trafo_zuded_lengte_tekst(model::data_model()),
            .doorsnede = transformer::trafo_zuded_doorsnede_tekst()};
}

// The once-only tip before the transformer window: false when the user stops.
bool trafo_tip_doorgaan()
{
    using model::NoticeFlag;
    if (!model::mag_tonen(NoticeFlag::getoond_trafo_verbonden_vanuit_u5_inclopties) ||
        dialogs::modulenr_voedingskracht_laatst() != 5 || !engineering::er_is_een_trafo_u3())
        return true;
    const bool verbonden = model::program_state().trafomodule_verbonden_netwerk;
    const services::Boodschap tip = services::catalogue_message_per_language(u"list.u5.trafo_tip", [verbonden](int taal) {
        return QStringList{verbonden ? QString() : services::catalogue_text(u"list.u5.trafo_tip_verbinden", taal)};
    });
    const int antwoord = services::boodschap(tip);
    if (antwoord == platform::ResultFirst)
        return false;
    if (antwoord == platform::ResultThird)
        model::zet_getoond(NoticeFlag::getoond_trafo_verbonden_vanuit_u5_inclopties, 1);
    return true;
}

void hand(QWidget *w) { w->setCursor(Qt::PointingHandCursor); }

} // namespace

Velmou5SupplyDiagram::Velmou5SupplyDiagram(QWidget *parent)
    : QWidget(parent), ui_(std::make_unique<Ui::velmou5_supply_diagram>())
{
    ui_->setupUi(this);
    for (auto *symbool : findChildren<transformer::DiagramSymbol *>())
        symbool->setProperty(ontwerpmaat, symbool->minimumSize());
}

Velmou5SupplyDiagram::~Velmou5SupplyDiagram() = default;

void Velmou5SupplyDiagram::changeEvent(QEvent *event)
{
    // A zoom of the window scales its fonts; the symbols follow.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        if (const platform::Form *window = platform::form_of(this))
            symbolen_op_maat(*this, *window);
}

Ui::velmou5_supply_diagram &voedingsschema_u5(Tvelmou5_form &window) { return window.ui().P_voedingsschema->ui(); }

void zet_schema(Tvelmou5_form &window)
{
    // The floating tools as their flags say; their fields keep what the user typed (New and
    // Open set them from the project).
    zet_gereedschap_panelen_u5(window);
    const VoedingsSchema s = bepaal_schema_u5(model::data_model(), trafovelmo_teksten(), services::taal);
    schema_toepassen(window, s);
    Ui::velmou5_supply_diagram &ui = voedingsschema_u5(window);
    ui.IMG_stepup1->set_symbol(s.stepup_plaatje == StepupPlaatje::ups ? QStringLiteral("supply") : QStringLiteral("trafo"));
    // The busbar's short-circuit label under the transformer busbar or above the main distributor.
    QLabel *ik = ui.L_trafomodule_busbar_Ik_2;
    QLayout *weg = s.busbar_ik_onder_rail ? ui.layout_ik_boven : ui.layout_ik_onder;
    QBoxLayout *naar = s.busbar_ik_onder_rail ? ui.layout_ik_onder : ui.layout_ik_boven;
    if (weg->indexOf(ik) >= 0) {
        weg->removeWidget(ik);
        naar->addWidget(ik);
    }
    if (TVelmou501_form *opties = Velmou501_form_if_made()) {
        QLineEdit *unet = opties->ui().E_supplyUnet;
        const QSignalBlocker stil(unet);
        unet->setText(s.supply_unet);
    }
}

void zet_extravelmo_in_formu5(Tvelmou5_form &window)
{
    extravelmo_toepassen(window, bepaal_extravelmo_u5(model::data_model()));
    // The image of extra zuded n points only while n of them are there; a click adds one anyway.
    Ui::velmou5_supply_diagram &ui = voedingsschema_u5(window);
    const int aanwezig = engineering::er_is_een_extra_velmo(model::data_model().schakeling_supply);
    QWidget *const beelden[] = {ui.IMG_velmo_extravelmo1, ui.IMG_velmo_extravelmo2, ui.IMG_velmo_extravelmo3};
    for (int n = 1; n <= 3; ++n) {
        if (aanwezig >= n)
            hand(beelden[n - 1]);
        else
            beelden[n - 1]->unsetCursor();
    }
    // The drops stay while the list is calculated: any change since voids them with the list
    // (the window forgets them when it counts as not calculated).
    if (const SchemaNaRun *run = getoonde_run(window))
        run_waarden_tonen(window, *run, true);
}

void plaats_voedingsknoppen_u5(Tvelmou5_form &window)
{
    Ui::velmou5_form &ui = window.ui();
    auto *grid = qobject_cast<QGridLayout *>(ui.P_voeding->layout());
    QWidget *const knoppen[] = {ui.B_diverse_opties, ui.B_instellen_voedingskracht_u5, ui.B_edit_sypply_Cabledata};
    const int plaats = grid ? grid->indexOf(knoppen[0]) : -1;
    if (plaats < 0)
        return;
    // Measured on the diagram as it shows now: a part shown or hidden since leaves its measures stale.
    platform::settle_layouts(*ui.P_voedingsschema);
    int breedste = 0;
    for (QWidget *knop : knoppen)
        if (!knop->isHidden())
            breedste = std::max(breedste, knop->sizeHint().width());
    const bool naast = ui.P_voedingsschema->sizeHint().width() < breedste;
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(plaats, &rij, &kolom, &rijen, &kolommen);
    if ((kolom == 2) == naast)
        return;
    for (QWidget *knop : knoppen)
        grid->removeWidget(knop);
    grid->removeWidget(ui.P_voedingsschema);
    if (naast) {
        grid->addWidget(ui.P_voedingsschema, 0, 0, 4, 2);
        for (int i = 0; i < 3; ++i)
            grid->addWidget(knoppen[i], i, 2);
        grid->setRowStretch(3, 1);
    } else {
        // As the description places them.
        grid->addWidget(ui.P_voedingsschema, 0, 0, 1, 2);
        grid->addWidget(knoppen[0], 3, 0);
        grid->addWidget(knoppen[1], 3, 1);
        grid->addWidget(knoppen[2], 4, 0, 1, 2);
        grid->setRowStretch(3, 0);
    }
}

void activeer_voedingsschema_u5(Tvelmou5_form &window)
{
    set_knop_supplyvelmo(window);
    zet_extravelmo_in_formu5(window);
    zet_schema(window);
    plaats_voedingsknoppen_u5(window);
    // Not calculated (or changed since): the busbar's current as the supply or the station gives
    // it, and no sizes of a run.
    const SchemaNaRun *run = getoonde_run(window);
    run_waarden_tonen(window, run ? *run : bepaal_schema_na_run(model::data_model(), false), false);
}

void voedingsschema_na_run_u5(Tvelmou5_form &window)
{
    if (velmolijst_laatst_voltooid())
        schema_na_run() = list_zuded_run().schema;
    else
        schema_na_run().reset();
    activeer_voedingsschema_u5(window);
}

void vergeet_voedingsschema_resultaat() { schema_na_run().reset(); }

void IMG_trafo1Click(Tvelmou5_form &window)
{
    // The list's supply and the station are what a list run on its worker reads and sizes.
    if (files::project_wacht_op_berekening())
        return;
    window.bereken_knoppen_visible_u5(false, false, true, true, true, true);
    if (!trafo_tip_doorgaan()) {
        set_knop_supplyvelmo(window);
        window.grid().setFocus();
        return;
    }
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    model::set_supply_kind(supply, kortsluitvermogen_keuze_voor_trafo(model::supply_kind(supply),
                                                                      model::program_state().trafomodule_verbonden_netwerk));
    engineering::check_instelling_kortsluitvermogen(5, 502, QString(), 4222, supply);
    transformer::start_trafo(false, true);
    zet_schema(window);
    set_knop_supplyvelmo(window);
    window.grid().setFocus();
}

void doe_B_extravelmo_u5(Tvelmou5_form &window, int n)
{
    // The list's supply and the station are what a list run on its worker reads and sizes.
    if (files::project_wacht_op_berekening())
        return;
    if (extravelmo_dialoog_u5())
        extravelmo_dialoog_u5()(n);
    zet_extravelmo_in_formu5(window);
    zet_schema(window);
}

void IMG_stepup1Click(Tvelmou5_form &window)
{
    // The list's supply and the station are what a list run on its worker reads and sizes.
    if (files::project_wacht_op_berekening())
        return;
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_supply;
    model::lijst5 &s = m.schakeling_supply;
    if (engineering::er_is_een_stepup(s)) {
        dialogs::kiezen_stepup(5, 0, QString(), b, m.zlk_supply, s, false, false, b.kVA);
        engineering::zet_alle_spanningen_gelijk_nieuw(5500, b, s);
    } else if (engineering::er_is_een_ups(s)) {
        dialogs::kiezen_UPS(5, b, s, false);
    }
    zet_extravelmo_in_formu5(window);
    zet_schema(window);
    window.grid().setFocus();
}

void L_trafomodule_busbar_Ik_2Click(Tvelmou5_form &window)
{
    if (model::program_state().trafomodule_verbonden_netwerk) {
        IMG_trafo1Click(window);
        return;
    }
    B_instellen_voedingskracht_u5Click(window);
}

void installeer_extravelmo_dialoog_u5(std::function<void(int n)> open) { extravelmo_dialoog_u5() = std::move(open); }

void verbind_voedingsschema_u5(Tvelmou5_form &window)
{
    Tvelmou5_form *w = &window;
    Ui::velmou5_supply_diagram &ui = voedingsschema_u5(window);
    const auto klik = [w](QWidget *element, std::function<void()> opdracht, bool met_hand) {
        w->on_click(element, std::move(opdracht));
        if (met_hand)
            hand(element);
    };
    // The station's transformers, generators and their cables open the transformer window.
    for (QWidget *e : {static_cast<QWidget *>(ui.IMG_trafo1), static_cast<QWidget *>(ui.IMG_trafo2),
                       static_cast<QWidget *>(ui.IMG_trafo3), static_cast<QWidget *>(ui.IMG_trafo4),
                       static_cast<QWidget *>(ui.IMG_generator1), static_cast<QWidget *>(ui.IMG_generator2),
                       static_cast<QWidget *>(ui.IMG_generator3), static_cast<QWidget *>(ui.IMG_generator4),
                       static_cast<QWidget *>(ui.IMG_generator5), static_cast<QWidget *>(ui.IMG_generator6),
                       static_cast<QWidget *>(ui.IMG_trafo_velmo1)})
        klik(e, [w] { IMG_trafo1Click(*w); }, true);
    for (QWidget *e : {static_cast<QWidget *>(ui.IMG_velmo_t1), static_cast<QWidget *>(ui.IMG_velmo_t2),
                       static_cast<QWidget *>(ui.IMG_velmo_t3), static_cast<QWidget *>(ui.IMG_velmo_t4),
                       static_cast<QWidget *>(ui.IMG_velmo_g1), static_cast<QWidget *>(ui.IMG_velmo_g2),
                       static_cast<QWidget *>(ui.IMG_velmo_g3), static_cast<QWidget *>(ui.IMG_velmo_g4),
                       static_cast<QWidget *>(ui.IMG_velmo_g5), static_cast<QWidget *>(ui.IMG_velmo_g6),
                       static_cast<QWidget *>(ui.L_doorsnede_trafovelmo)})
        klik(e, [w] { IMG_trafo1Click(*w); }, false);
    klik(ui.L_trafomodule_busbar_Ik_2, [w] { L_trafomodule_busbar_Ik_2Click(*w); }, true);

    // The list's own supply zuded opens its parameters, when the list has one.
    QPushButton *voedingsvelmo = window.ui().B_edit_sypply_Cabledata;
    for (QWidget *e : {static_cast<QWidget *>(ui.IMG_doorsnede_mainsvelmo), static_cast<QWidget *>(ui.L_doorsnede_mainsvelmo),
                       static_cast<QWidget *>(ui.L_lengte_mainsvelmo)})
        klik(e, [voedingsvelmo] {
            if (voedingsvelmo->isVisible()) {
                voedingsvelmo->setFocus();
                voedingsvelmo->click();
            }
        }, true);
    window.on_mouse_enter(voedingsvelmo, [w, voedingsvelmo] {
        voedingsvelmo->setFocus();
        w->give_help(voedingsvelmo, false);
    });

    klik(ui.IMG_stepup1, [w] { IMG_stepup1Click(*w); }, true);
    for (QWidget *e : {static_cast<QWidget *>(ui.L_stepup_V_prim), static_cast<QWidget *>(ui.L_stepup_V_sec),
                       static_cast<QWidget *>(ui.IMG_UPS)})
        klik(e, [w] { IMG_stepup1Click(*w); }, false);

    // Extra zuded n: its image (a hand while it is there), its labels and its substation.
    const struct {
        QWidget *beeld, *a, *b, *station;
    } extra[] = {{ui.IMG_velmo_extravelmo1, ui.L_extravelmo_voltagedrop1a, ui.L_extravelmo_voltagedrop1b, ui.P_substation1},
                 {ui.IMG_velmo_extravelmo2, ui.L_extravelmo_voltagedrop2a, ui.L_extravelmo_voltagedrop2b, ui.P_substation2},
                 {ui.IMG_velmo_extravelmo3, ui.L_extravelmo_voltagedrop3a, ui.L_extravelmo_voltagedrop3b, ui.P_substation3}};
    for (int n = 1; n <= 3; ++n) {
        const auto open = [w, n] { doe_B_extravelmo_u5(*w, n); };
        klik(extra[n - 1].beeld, open, false);
        klik(extra[n - 1].a, open, true);
        klik(extra[n - 1].b, open, false);
        klik(extra[n - 1].station, open, true);
    }

    // The options dialog on the supply voltage from the transformer's secondary voltage too;
    // the supply voltage and oversizing labels are wired with the dialog.
    klik(ui.L_seckanttrafo_inplaatje, [w] { B_diverse_optiesClick(*w, &Ui::Velmou501_form::E_supplyUnet); }, true);

    // A right click anywhere on the supply panel opens its tool menu.
    QWidget *paneel = window.ui().P_voeding;
    paneel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(paneel, &QWidget::customContextMenuRequested, w, [w, paneel](const QPoint &at) {
        w->menus().Popup_u5_tool->popup(paneel->mapToGlobal(at));
    });
}

} // namespace velmo::list
