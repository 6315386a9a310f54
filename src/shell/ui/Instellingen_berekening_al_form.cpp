#include "shell/ui/Instellingen_berekening_al_form.h"

#include "dialogs/ui/Edit_DrieTweefasenkortsl_al_form.h"
#include "dialogs/ui/Edit_uservelmoopbouw_al_form.h"
#include "dialogs/ui/Edit_userveiligheid_al_form.h"
#include "dialogs/user_construction.h"
#include "engineering/conductor_resistivity.h"
#include "engineering/rating_series.h"
#include "engineering/shared_settings.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/settings_access.h"

#include "ui_Instellingen_berekening_al_form.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>
#include <optional>

namespace velmo::shell {

namespace {

// A resistivity as the field shows it: five decimals, with the decimal sign of the other
// numbers of the window (0,01830 in Dutch and German, 0.01830 in English).
QString calculation_resistivity_text(double value)
{
    return services::punt_naar_komma(QString::number(value, 'f', 5));
}

// The shortest decimal form with the system's decimal separator, as the resistivity notice
// shows the values.
QString calculation_system_number(double value)
{
    return QLocale::system().toString(value, 'g', QLocale::FloatingPointShortest);
}

// The motor-start voltage drop into every zuded that a motor can start on.
void calculation_spread_motor_start_drop(model::DataModel &m, double drop)
{
    m.zlk_afgaand.dumax_motor_start = drop;
    m.zlk_trafo.dumax_motor_start = drop;
    m.zlk_MS.dumax_motor_start = drop;
    for (int g = 1; g <= model::max_generator; ++g)
        m.zlk_generator[g].dumax_motor_start = drop;
    const auto take_drop = [drop](model::lijst2 &zuded) { zuded.dumax_motor_start = drop; };
    m.zlk_trunk.for_each_row(take_drop);
    m.zlk_branch.for_each_row(take_drop);
    m.zlk_supply.dumax_motor_start = drop;
    m.zlk_paramset.for_each_row(take_drop);
}

} // namespace

TInstellingen_berekening_al_form::TInstellingen_berekening_al_form(QWidget *parent)
    : Form(QStringLiteral("Instellingen_berekening_al_form"), parent),
      ui_(std::make_unique<Ui::Instellingen_berekening_al_form>())
{
    Ui::Instellingen_berekening_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_key_preview(true);
    platform::set_colour(this, 0xEFEFEF);
    connect(ui.B_uservelmoopbouw, &QPushButton::clicked, this, [] {
        model::lijst2 &zuded = model::data_model().zlk_afgaand;
        dialogs::user_construction_in_mm2(zuded);
        dialogs::voorbereiden_en_open_uservelmoopbouw_form(1, zuded, 1, true);
    });
    // All eight user protection devices, with the number chooser.
    connect(ui.B_usersafeties, &QPushButton::clicked, this, [] { dialogs::voorbereiden_en_open_userveiligheid_form(1, true); });
    connect(ui.B_kiesFasenKortsluiting, &QPushButton::clicked, this,
            [] { dialogs::Edit_DrieTweefasenkortsl_al_form().show_modal(); });
    connect(ui.B_close, &QPushButton::clicked, this, [this] { B_closeClick(); });
    const auto colour_panel = [](QWidget *panel, int group) {
        const int colour = engineering::bepaal_velmoform_kleur(0, group);
        if (colour != 999)
            platform::set_colour(panel, colour);
    };
    on_show([this, colour_panel, basis = ui.P_basis_geg, velmo = ui.P_velmo, schakeling = ui.P_schakeling] {
        colour_panel(basis, 1);
        colour_panel(velmo, 21);
        colour_panel(schakeling, 5);
    });
}

TInstellingen_berekening_al_form::~TInstellingen_berekening_al_form() = default;

void TInstellingen_berekening_al_form::fill()
{
    using services::double_to_label;
    const model::DataModel &m = model::data_model();
    const model::ProgramState &s = model::program_state();
    ui_->E_tijd_magn_vanaf->setText(double_to_label(m.schakeling_afgaand.tijd_magn_vanaf, false, false, 0, 0));
    ui_->E_tijd_thermisch_vanaf->setText(double_to_label(m.schakeling_afgaand.tijd_thermisch_vanaf, false, false, 0, 0));
    ui_->E_Imax_bij_magnvertraagd->setText(double_to_label(s.Imax_bij_magnvertraagd, false, false, 0, 0));
    ui_->E_dumax_aanloop->setText(double_to_label(m.zlk_afgaand.dumax_motor_start, false, false, 0, 0));
    ui_->E_terugwerking->setText(double_to_label(s.terugwerking, false, false, 0, 0));
    ui_->E_maxparallel->setText(services::int_to_label(s.velmo_parallel_max, 0, 0));
    double copper = 0, aluminium = 0, alpha = 0;
    engineering::bepaal_soortelijke_weerstand(0, QStringLiteral("CU"), copper, alpha);
    engineering::bepaal_soortelijke_weerstand(0, QStringLiteral("AL"), aluminium, alpha);
    ui_->E_R_cu->setText(calculation_resistivity_text(copper));
    ui_->E_R_al->setText(calculation_resistivity_text(aluminium));
    filled_R_cu = ui_->E_R_cu->text();
    filled_R_al = ui_->E_R_al->text();
    ui_->CB_weerstandcorrigerenvooriec60228->setChecked(s.weerstandcorrigerenvooriec60228);
    ui_->CB_aardenul_enkeladerig_werkelijkhalvedoorsnede->setChecked(s.aardenul_enkeladerig_werkelijkhalvedoorsnede == 1);
}

void TInstellingen_berekening_al_form::B_closeClick()
{
    using services::typed_number;
    model::DataModel &m = model::data_model();
    model::ProgramState &s = model::program_state();
    // A field that holds no number changes nothing (the times included: they keep the
    // records as they are rather than setting them to 0).
    if (const std::optional<double> t = typed_number(ui_->E_tijd_magn_vanaf->text()))
        engineering::zet_alle_magnetisch_vanaftijd_gelijk(*t);
    if (const std::optional<double> t = typed_number(ui_->E_tijd_thermisch_vanaf->text()))
        engineering::zet_alle_thermisch_vanaftijd_gelijk(*t);
    if (const std::optional<double> v = typed_number(ui_->E_Imax_bij_magnvertraagd->text()); v && *v >= 10 && *v <= 150)
        s.Imax_bij_magnvertraagd = *v;
    bool whole = false;
    const int parallel = services::komma_naar_punt(ui_->E_maxparallel->text()).trimmed().toInt(&whole);
    if (whole && parallel >= 3 && parallel <= 30) {
        s.velmo_parallel_max = parallel;
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("velmo_parallel_max"),
                                    QString::number(parallel));
    }
    if (const std::optional<double> drop = typed_number(ui_->E_dumax_aanloop->text()))
        calculation_spread_motor_start_drop(m, *drop);
    if (const std::optional<double> v = typed_number(ui_->E_terugwerking->text()); v && *v >= 0 && *v < 20)
        s.terugwerking = *v;

    bool changed = false;
    // The fields show five decimals; a field the user left as it was filled keeps the value
    // behind it, so a resistivity with more decimals is not rounded by merely closing.
    const auto take_resistivity = [&changed](const QLineEdit *field, const QString &filled, double &current) {
        if (field->text() == filled)
            return;
        const std::optional<double> v = typed_number(field->text());
        if (v && std::abs(*v - current) > 0.0000001) {
            current = *v;
            changed = true;
        }
    };
    take_resistivity(ui_->E_R_cu, filled_R_cu, s.elektrische_weerstand_coeff_Cu);
    take_resistivity(ui_->E_R_al, filled_R_al, s.elektrische_weerstand_coeff_Al);
    if (changed) {
        const QString values = QStringLiteral("Cu: ρ=") + calculation_system_number(s.elektrische_weerstand_coeff_Cu)
            + QStringLiteral("  α=") + calculation_system_number(s.elektrische_weerstand_coeff_Cu_tempafh)
            + QStringLiteral(",  Al: ρ=") + calculation_system_number(s.elektrische_weerstand_coeff_Al)
            + QStringLiteral("  α=") + calculation_system_number(s.elektrische_weerstand_coeff_Al_tempafh) + QLatin1Char('.');
        services::toon_bericht(QStringLiteral("shell.settings.resistivity_differs"), {values});
        engineering::alle_velmotypen_soortelijke_elektrische_weerstand_aanpassen(s.elektrische_weerstand_coeff_Cu,
                                                                                 s.elektrische_weerstand_coeff_Al);
    }
    s.weerstandcorrigerenvooriec60228 = ui_->CB_weerstandcorrigerenvooriec60228->isChecked();
    s.aardenul_enkeladerig_werkelijkhalvedoorsnede = ui_->CB_aardenul_enkeladerig_werkelijkhalvedoorsnede->isChecked() ? 1 : 0;
}

TInstellingen_berekening_al_form &Instellingen_berekening_al_form()
{
    static QPointer<TInstellingen_berekening_al_form> form;   // made again when something deleted it
    if (!form) {
        form = new TInstellingen_berekening_al_form;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] { delete form; form = nullptr; });
    }
    return *form;
}

void do_mnu_instellingen_berekening()
{
    TInstellingen_berekening_al_form &form = Instellingen_berekening_al_form();
    form.fill();
    form.show_modal();
}

} // namespace velmo::shell
