#include "dialogs/ui/Edit_stepuptrafo_al_form.h"

#include "dialogs/stepup_rules.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/rating_series.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_choice.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/size_series.h"
#include "model/veiligheidtype.h"
#include "platform/state_reset.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_stepuptrafo_al_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace velmo::dialogs {

namespace {

model::lijst1 basis_geg_edit_stepuptrafo;
model::lijst2 zlk_edit_stepuptrafo;
model::lijst5 schakeling_edit_stepuptrafo;

const platform::StateReset stepup_copies_reset([] {
    basis_geg_edit_stepuptrafo = {};
    zlk_edit_stepuptrafo = {};
    schakeling_edit_stepuptrafo = {};
});

QPointer<TEdit_stepuptrafo_al_form> &stepup_pointer()
{
    static QPointer<TEdit_stepuptrafo_al_form> form;
    return form;
}

model::lijst510 &su() { return schakeling_edit_stepuptrafo.stepup; }

bool present() { return engineering::er_is_een_stepup(schakeling_edit_stepuptrafo); }


// The primary side's voltage and phase count: the transformer station's base data, the
// primary of every such transformer of the project.
model::lijst1 &primair() { return model::data_model().basis_geg_trafo; }

bool coupled(int module) { return engineering::trafomodule_is_verbonden(module) || module == 3; }

const char *const side_groups[] = {"RG_bevlgng_is_prim_op_stepup", "RG_voedingsvelmo_is_prim_op_stepup",
                                   "RG_UPS_is_prim_op_stepup"};
bool model::lijst510::*const side_flags[] = {&model::lijst510::bevlgng_is_prim_op_stepup,
                                              &model::lijst510::voedingsvelmo_is_prim_op_stepup,
                                              &model::lijst510::UPS_is_prim_op_stepup};

} // namespace

TEdit_stepuptrafo_al_form::TEdit_stepuptrafo_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_stepuptrafo_al_form"), parent)
{
    Ui::Edit_stepuptrafo_al_form ui;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::set_colour(this, 15724527);
    platform::set_colour(ui.Panel1, 0xFFFFFF);
    // The screen texts replace these with the user's language.
    for (const char *group : side_groups)
        require<platform::RadioGroup>(QString::fromLatin1(group))
            ->set_items({QStringLiteral(" Primary"), QStringLiteral(" Secondary ")});
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
    platform::apply_edit_colours(*this, {model::program_state().Kleur_edit, model::program_state().Kleur_edit_font,
                                         model::program_state().Kleur_resultaat_edit,
                                         model::program_state().Kleur_resultaat_edit_font});

    // Only what the user types or ticks counts; filling the form sends no textEdited or clicked.
    connect(ui.E_stepup_kva, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (const auto value = services::typed_number(text)) {
            su().kVA = *value;
            require<QCheckBox>(QStringLiteral("CB_eriseenstepup"))->setChecked(present());
            zet_eriseentrafo_visible();
        }
    });
    connect(ui.CB_eriseenstepup, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked) {
            su().kVA = 0;
            require<QLineEdit>(QStringLiteral("E_stepup_kva"))->setText(QStringLiteral(" 0"));
            require<QWidget>(QStringLiteral("CB_eriseenstepup"))->hide();
        }
        zet_eriseentrafo_visible();
    });
    connect(ui.E_stepup_sec_V, &QLineEdit::textEdited, this, [this](const QString &text) {
        bool ok = false;
        const int volt = text.trimmed().toInt(&ok);
        if (ok)
            basis_geg_edit_stepuptrafo.Unet = volt;
        zet_images();
    });
    connect(ui.E_stepup_prim_V, &QLineEdit::textEdited, this, [this] { zet_images(); });
    // The primary phase count is the station's; like its voltage it is taken over on OK only.
    connect(ui.CB_fasen_prim_is_3, &QCheckBox::clicked, this, [this] { zet_images(); });
    connect(ui.CB_fasen_sec_is_3, &QCheckBox::clicked, this, [this](bool checked) {
        basis_geg_edit_stepuptrafo.fasen_is_3 = checked;
        zet_images();
    });
    connect(ui.CbB_type_stepuptrafo, &QComboBox::activated, this, [this](int index) {
        su().type_stepuptrafo = index + 1;
        zet_images();
    });
    connect(ui.CB_trafostandaardgegevens, &QCheckBox::clicked, this, [this, ui](bool checked) {
        if (!checked)
            return;
        ui.CB_keuze_RX_berekenen_uitUk->setChecked(false);
        ui.CB_keuze_RX_opgegeven->setChecked(false);
        su().keuze_RX_berekenen_uitUK = su().keuze_RX_opgegeven = false;
        su().uk = su().kortsluitverlies = su().R_stepup = su().X_stepup = 0;
        keuze_R_X_invoermethode();
    });
    connect(ui.CB_keuze_RX_berekenen_uitUk, &QCheckBox::clicked, this, [this, ui](bool checked) {
        su().keuze_RX_berekenen_uitUK = checked;
        if (checked) {
            ui.CB_trafostandaardgegevens->setChecked(false);
            ui.CB_keuze_RX_opgegeven->setChecked(false);
            su().keuze_RX_opgegeven = false;
            if (present() && (su().uk < 0.001 || su().kortsluitverlies < 0.0001)) {
                engineering::GekozenTrafo trafo;
                trafo.kVA = su().kVA;
                bool te_groot = false;
                if (engineering::selekteer_trafo({3, 33, QString()}, basis_geg_edit_stepuptrafo.Unet, su().kVA, 0,
                                                 trafo, 2, true, te_groot)) {
                    su().kortsluitverlies = trafo.kortsluitverlies;
                    su().uk = trafo.uk;
                }
            }
        }
        keuze_R_X_invoermethode();
    });
    connect(ui.CB_keuze_RX_opgegeven, &QCheckBox::clicked, this, [this, ui](bool checked) {
        su().keuze_RX_opgegeven = checked;
        if (checked) {
            ui.CB_trafostandaardgegevens->setChecked(false);
            ui.CB_keuze_RX_berekenen_uitUk->setChecked(false);
            su().keuze_RX_berekenen_uitUK = false;
            if (present() && su().R_stepup < 0.000000001) {
                su().keuze_RX_opgegeven = false;
                bool fout = false;
                engineering::berekenen_impedantie_stepup(1, 0, QString(), basis_geg_edit_stepuptrafo,
                                                         schakeling_edit_stepuptrafo, fout);
                su().keuze_RX_opgegeven = true;
            }
        }
        keuze_R_X_invoermethode();
    });
    connect(ui.E_trafo_Uk, &QLineEdit::textEdited, this,
            [](const QString &text) { su().uk = services::typed_number(text).value_or(0); });
    connect(ui.E_trafo_ksverlies, &QLineEdit::textEdited, this, [this](const QString &text) {
        const double factor = require<QLabel>(QStringLiteral("L_trafo_ksverlies2"))->text() == QLatin1String("kW") ? 1000 : 1;
        su().kortsluitverlies = services::typed_number(text).value_or(0) * factor;
    });
    const auto impedance_edit = [this](const char *unit_label, double model::lijst510::*field) {
        return [this, unit_label, field](const QString &text) {
            const bool milli = require<QLabel>(QString::fromLatin1(unit_label))->text() == QStringLiteral("mΩ");
            su().*field = services::typed_number(text).value_or(0) / (milli ? 1000 : 1);
        };
    };
    connect(ui.E_trafo_R, &QLineEdit::textEdited, this, impedance_edit("L_trafo_R2", &model::lijst510::R_stepup));
    connect(ui.E_trafo_X, &QLineEdit::textEdited, this, impedance_edit("L_trafo_X2", &model::lijst510::X_stepup));
    for (int i = 0; i < 3; ++i) {
        auto *group = require<platform::RadioGroup>(QString::fromLatin1(side_groups[i]));
        connect(group, &platform::RadioGroup::user_changed, this, [this, group, i] {
            su().*side_flags[i] = group->item_index() == 0;
            if (i == 0 && prim_en_sec_gewisseld_door_gebruiker_) {
                require<QLabel>(QStringLiteral("L_zekering_prim"))->clear();
                require<QLabel>(QStringLiteral("L_zekering_sec"))->clear();
            }
            zet_images();
        });
    }
    // The device and drive dialogs work on the working copies.
    const auto device = [this] {
        model::lijst5 &s = schakeling_edit_stepuptrafo;
        do_opvragen_veiligheidgegevens(1, 0, QString(), s.veiligheidtype_volgnr, s.veiligheidtype_volgnr,
                                       basis_geg_edit_stepuptrafo, zlk_edit_stepuptrafo, s, false, false, false, false);
        zet_images();
    };
    on_click(ui.IMG_fuse_prim, device);
    on_click(ui.IMG_fuse_sec, device);
    const auto drive = [this] {
        do_settings_vsd(1, basis_geg_edit_stepuptrafo, zlk_edit_stepuptrafo, schakeling_edit_stepuptrafo, true);
        zet_images();
    };
    on_click(ui.IMG_vsd_prim, drive);
    on_click(ui.IMG_vsd_sec, drive);
}

void TEdit_stepuptrafo_al_form::zet_extravelmo_labels(int module)
{
    const model::SizeSystems &sizes = model::conductor_tables().sizes;
    static const int error_numbers[3][2] = {{2464, 1310}, {2465, 1311}, {2466, 1312}};
    for (int i = 1; i <= 3; ++i) {
        model::lijst514 &ev = schakeling_edit_stepuptrafo.extravelmo[i];
        QString text;
        if (ev.lengte > 0
            && model::check_doorsnedenr(module, 0, QString(), 0, error_numbers[i - 1][0], error_numbers[i - 1][1],
                                        ev.doorsnedenr, true)) {
            text = engineering::getal_tekst(ev.lengte) + QStringLiteral(" m, ");
            if (ev.parallel > 1)
                text += QString::number(ev.parallel) + QStringLiteral(" /");
            text += sizes.mm2AWG_s[ev.doorsnedenr] + QLatin1Char(' ') + sizes.mm2AWG_caption;
        }
        for (const char *side : {"_prim", "_sec"})
            require<QLabel>(QStringLiteral("L_extravelmo%1%2").arg(i).arg(QLatin1String(side)))->setText(text);
    }
}

void TEdit_stepuptrafo_al_form::zet_supply_labels()
{
    const model::lijst1 &b = basis_geg_edit_stepuptrafo;
    auto *ik1 = require<QLabel>(QStringLiteral("L_Ik1"));
    auto *ik2 = require<QLabel>(QStringLiteral("L_Ik2"));
    switch (b.keuze_kortsluitvermogen_voeding) {
    case 1:
        ik1->setText(QStringLiteral("Ik = ") + engineering::getal_tekst(b.kortsluitvermogen_voeding_max) + QStringLiteral(" kA"));
        ik2->setText(ik1->text());
        break;
    case 2:
        ik1->setText(QStringLiteral("Ik = ") + engineering::getal_tekst(primair().kortsluitstroom_max) + QStringLiteral(" kA"));
        ik2->clear();
        break;
    case 0: {
        const QString dip = engineering::getal_tekst(b.kortsluit_spanningsdaling_voeding) + QStringLiteral(" %");
        ik1->setText(services::interface_text(u"dialogs.Edit_stepuptrafo_al_form.4", {dip}));
        ik2->setText(services::interface_text(u"dialogs.Edit_stepuptrafo_al_form.5", {dip}));
        break;
    }
    default:
        break;
    }
}

void TEdit_stepuptrafo_al_form::vul(int module, bool isolation, double default_kva)
{
    prim_en_sec_gewisseld_door_gebruiker_ = false;
    const model::lijst1 &b = basis_geg_edit_stepuptrafo;
    const model::lijst5 &s = schakeling_edit_stepuptrafo;
    zet_extravelmo_labels(module);
    for (const char *name : {"L_zekering_prim", "L_zekering_sec"})
        require<QLabel>(QString::fromLatin1(name))->setText(s.zekering > 0.1 ? engineering::getal_tekst(s.zekering) + QStringLiteral(" A") : QString());
    if (s.zekering <= 0.1)
        require<QLabel>(QStringLiteral("L_stroom_prim"))->clear();
    require<QLabel>(QStringLiteral("L_stroom_sec"))->setText(engineering::getal_tekst(b.nom_stroom) + QStringLiteral(" A"));
    zet_supply_labels();

    if (su().kVA < 0.00001)
        su().kVA = default_kva;
    require<QLineEdit>(QStringLiteral("E_stepup_kva"))->setText(engineering::getal_tekst(su().kVA));
    auto *there = require<QCheckBox>(QStringLiteral("CB_eriseenstepup"));
    there->setChecked(present());
    there->setVisible(present());
    zet_eriseentrafo_visible();
    require<QLineEdit>(QStringLiteral("E_stepup_sec_V"))->setText(QString::number(b.Unet));

    auto *prim_3 = require<QCheckBox>(QStringLiteral("CB_fasen_prim_is_3"));
    auto *prim_v = require<QLineEdit>(QStringLiteral("E_stepup_prim_V"));
    prim_v->setText(QString::number(primair().Unet));
    // Coupled to the station, the primary is the station's three-phase busbar: shown, not typed.
    prim_3->setChecked(coupled(module) || primair().fasen_is_3);
    prim_3->setEnabled(!coupled(module));
    prim_v->setReadOnly(coupled(module));
    prim_v->setProperty("role", coupled(module) ? QStringLiteral("result") : QStringLiteral("input"));
    platform::apply_edit_colours(*this, {model::program_state().Kleur_edit, model::program_state().Kleur_edit_font,
                                         model::program_state().Kleur_resultaat_edit,
                                         model::program_state().Kleur_resultaat_edit_font});
    require<QCheckBox>(QStringLiteral("CB_fasen_sec_is_3"))->setChecked(b.fasen_is_3);
    for (int i = 0; i < 3; ++i)
        require<platform::RadioGroup>(QString::fromLatin1(side_groups[i]))->set_item_index(su().*side_flags[i] ? 0 : 1);

    require<QWidget>(QStringLiteral("IMG_stepup"))->setVisible(true);
    require<QCheckBox>(QStringLiteral("CB_trafostandaardgegevens"))
        ->setChecked(!su().keuze_RX_berekenen_uitUK && !su().keuze_RX_opgegeven);
    require<QCheckBox>(QStringLiteral("CB_keuze_RX_berekenen_uitUk"))->setChecked(su().keuze_RX_berekenen_uitUK);
    require<QComboBox>(QStringLiteral("CbB_type_stepuptrafo"))->setCurrentIndex(su().type_stepuptrafo - 1);
    require<QCheckBox>(QStringLiteral("CB_keuze_RX_opgegeven"))->setChecked(su().keuze_RX_opgegeven);
    keuze_R_X_invoermethode();
    zet_images();
    require<QWidget>(QStringLiteral("E_stepup_kva"))->setFocus();
    prim_en_sec_gewisseld_door_gebruiker_ = true;

    for (const char *name : {"CB_fasen_prim_is_3", "E_stepup_prim_V", "L_stepup_prim_V", "E_stepup_sec_V",
                             "L_stepup_sec_V", "CB_fasen_sec_is_3", "L_stepup1", "P_basis_geg"})
        require<QWidget>(QString::fromLatin1(name))->setVisible(!isolation);
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 1); colour != 999)
        for (const char *panel : {"P_kVA", "P_trafo", "P_basis_geg"})
            platform::set_colour(require<QWidget>(QString::fromLatin1(panel)), colour);
}

void TEdit_stepuptrafo_al_form::zet_images()
{
    const model::lijst1 &b = basis_geg_edit_stepuptrafo;
    const model::lijst5 &s = schakeling_edit_stepuptrafo;
    const bool T = present();
    const bool E = engineering::er_is_een_extra_velmo(s) >= 1;
    const bool U = engineering::er_is_een_ups(s);
    const bool Fp = s.stepup.bevlgng_is_prim_op_stepup;
    const bool Cp = s.stepup.voedingsvelmo_is_prim_op_stepup;
    const bool Up = s.stepup.UPS_is_prim_op_stepup;
    const bool vsd = model::is_vsd(s);
    const auto show = [this](const QString &name, bool visible) { require<QWidget>(name)->setVisible(visible); };
    for (int i = 1; i <= 3; ++i) {
        const bool used = s.extravelmo[i].lengte > 0;
        show(QStringLiteral("L_extravelmo%1_prim").arg(i), E && Cp && used);
        show(QStringLiteral("L_extravelmo%1_sec").arg(i), E && !Cp && used);
    }
    show(QStringLiteral("L_Ik1"), E && Cp && b.keuze_kortsluitvermogen_voeding <= 1);
    show(QStringLiteral("L_Ik2"), b.keuze_kortsluitvermogen_voeding <= 1 && !(E && Cp) && !b.doeGeenKortsluitberekening);
    show(QStringLiteral("IMG_fuse_prim"), Fp);
    show(QStringLiteral("L_zekering_prim"), Fp);
    show(QStringLiteral("IMG_fuse_sec"), !Fp);
    show(QStringLiteral("L_zekering_sec"), !Fp);
    show(QStringLiteral("IMG_vsd_prim"), Fp && vsd);
    show(QStringLiteral("IMG_vsd_sec"), !Fp && vsd);
    show(QStringLiteral("P_UPS_prim"), U && Up);
    show(QStringLiteral("P_UPS_sec"), U && !Up);
    show(QStringLiteral("IMG_stepup"), T);
    show(QStringLiteral("RG_bevlgng_is_prim_op_stepup"), T);
    show(QStringLiteral("RG_voedingsvelmo_is_prim_op_stepup"), T && E);
    show(QStringLiteral("RG_UPS_is_prim_op_stepup"), T && U);

    // The primary current by the plain ratio of the station's and the circuit's voltage.
    const double up = primair().Unet;
    const double us = b.Unet;
    auto *prim = require<QLabel>(QStringLiteral("L_stroom_prim"));
    if (up > 0.01 && us > 0.01)
        prim->setText(engineering::getal_tekst(b.nom_stroom / (up / us)) + QStringLiteral(" A"));
    else
        prim->setText(services::wachtopberekening() + services::interface_text(u"dialogs.Edit_stepuptrafo_al_form.6"));

    if (su().keuze_RX_berekenen_uitUK || su().keuze_RX_opgegeven) {
        if (require<QCheckBox>(QStringLiteral("CB_keuze_RX_berekenen_uitUk"))->isChecked()) {
            bool fout = false;
            engineering::berekenen_impedantie_stepup(1, 0, QString(), basis_geg_edit_stepuptrafo,
                                                     schakeling_edit_stepuptrafo, fout);
        }
        keuze_R_X_invoermethode();
    }
}

void TEdit_stepuptrafo_al_form::keuze_R_X_invoermethode()
{
    const bool uk = su().keuze_RX_berekenen_uitUK;
    for (const char *name : {"L_trafo_type", "CbB_type_stepuptrafo", "L_trafo_Uk1", "L_trafo_Uk2", "E_trafo_Uk",
                             "L_trafo_ksverlies1", "L_trafo_ksverlies2", "E_trafo_ksverlies"})
        require<QWidget>(QString::fromLatin1(name))->setVisible(uk);
    require<QLineEdit>(QStringLiteral("E_trafo_Uk"))->setText(engineering::getal_tekst(su().uk));
    const ShownValue loss = verlies_getoond(su().kortsluitverlies);
    require<QLineEdit>(QStringLiteral("E_trafo_ksverlies"))->setText(engineering::getal_tekst(loss.value));
    require<QLabel>(QStringLiteral("L_trafo_ksverlies2"))->setText(loss.unit);
    const bool rx = su().keuze_RX_opgegeven;
    for (const char *name : {"L_trafo_R1", "L_trafo_X1", "L_trafo_R2", "L_trafo_X2", "E_trafo_R", "E_trafo_X",
                             "L_trafogegevens4"})
        require<QWidget>(QString::fromLatin1(name))->setVisible(rx);
    const ShownValue r = impedantie_getoond(su().R_stepup, su().R_stepup);
    const ShownValue x = impedantie_getoond(su().R_stepup, su().X_stepup);
    require<QLineEdit>(QStringLiteral("E_trafo_R"))->setText(engineering::getal_tekst(r.value));
    require<QLineEdit>(QStringLiteral("E_trafo_X"))->setText(engineering::getal_tekst(x.value));
    require<QLabel>(QStringLiteral("L_trafo_R2"))->setText(r.unit);
    require<QLabel>(QStringLiteral("L_trafo_X2"))->setText(x.unit);
}

void TEdit_stepuptrafo_al_form::zet_eriseentrafo_visible()
{
    require<QWidget>(QStringLiteral("P_trafo"))->setVisible(present());
    require<QWidget>(QStringLiteral("CB_eriseenstepup"))->setVisible(present());
    adjustSize();
}

TEdit_stepuptrafo_al_form &Edit_stepuptrafo_al_form()
{
    QPointer<TEdit_stepuptrafo_al_form> &form = stepup_pointer();
    if (!form) {
        form = new TEdit_stepuptrafo_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_stepuptrafo_al_form() { delete stepup_pointer().data(); }

bool do_stepup(int module, int, const QString &, model::lijst1 &B, const model::lijst2 &K, model::lijst5 &S,
               bool isolation, double default_kva)
{
    schakeling_edit_stepuptrafo = S;
    zlk_edit_stepuptrafo = K;
    basis_geg_edit_stepuptrafo = B;
    TEdit_stepuptrafo_al_form &form = Edit_stepuptrafo_al_form();
    form.vul(module, isolation, default_kva);
    model::lijst1 &b = basis_geg_edit_stepuptrafo;
    model::lijst5 &s = schakeling_edit_stepuptrafo;
    for (;;) {
        if (form.show_modal() != platform::modal_ok)
            return false;
        if (!present()) {
            engineering::do_clear_stepup(false, s);
            B = b;
            S = s;
            return true;
        }
        std::optional<StepupFout> fout = stepup_invoerfout(su());
        double primary_V = primair().Unet;
        const bool primary_3 = form.require<QCheckBox>(QStringLiteral("CB_fasen_prim_is_3"))->isChecked();
        if (!fout && !isolation) {
            if (!coupled(module)) {
                const auto typed = services::typed_number(form.require<QLineEdit>(QStringLiteral("E_stepup_prim_V"))->text());
                if (!typed || *typed < 0.99999)
                    fout = StepupFout{QStringLiteral("dialogs.Edit_stepuptrafo_al_form.7"), {}};
                else
                    primary_V = std::round(*typed);
            }
            if (!fout) {
                const auto typed = services::typed_number(form.require<QLineEdit>(QStringLiteral("E_stepup_sec_V"))->text());
                if (!typed || *typed < 0.9999)
                    fout = StepupFout{QStringLiteral("dialogs.Edit_stepuptrafo_al_form.8"), {}};
                else
                    b.Unet = int(std::lround(*typed));
            }
        }
        if (fout) {
            services::toon_bericht(fout->key, fout->arguments);
            continue;
        }
        su().overzet = stepup_overzet(isolation, primary_V, b.Unet, primary_3, b.fasen_is_3);
        if (!su().keuze_RX_opgegeven) {
            bool cancel = false;
            engineering::berekenen_impedantie_stepup(1, 0, QString(), b, s, cancel);
            if (cancel)
                return false;
        }
        // The station's primary side changes with the accepted transformer only, so that a
        // cancelled dialog leaves it as it was.
        if (!isolation) {
            if (!coupled(module))
                primair().Unet = int(primary_V);
            primair().fasen_is_3 = primary_3;
        }
        B = b;
        S = s;
        return true;
    }
}

bool kiezen_stepup(int module, int context, const QString &text, model::lijst1 &B, const model::lijst2 &K,
                   model::lijst5 &S, bool ask, bool isolation, double default_kva)
{
    int answer = 1;
    if (ask || !engineering::er_is_een_stepup(S)) {
        services::Boodschap question =
            services::catalogue_message(isolation ? QStringLiteral("dialogs.Edit_stepuptrafo_al_form.2")
                                                  : QStringLiteral("dialogs.Edit_stepuptrafo_al_form.3"));
        question.focus = engineering::er_is_een_stepup(S) ? 1 : 2;
        answer = services::boodschap(question);
    }
    if (answer == 1) {
        do_stepup(module, context, text, B, K, S, isolation, default_kva);
        if (!engineering::er_is_een_stepup(S))
            engineering::do_clear_stepup(false, S);
        return true;
    }
    if (answer == 2)  // the third button: cancelled
        return false;
    const bool voltage_changed = B.Unet != primair().Unet;
    engineering::do_clear_stepup(false, S);
    B.Unet = primair().Unet;
    if (voltage_changed
        && (engineering::trafomodule_verbonden_een() || (module == 5 && !engineering::trafomodule_is_verbonden(5))))
        services::toon_bericht(QStringLiteral("dialogs.Edit_stepuptrafo_al_form.1"));
    return true;
}

} // namespace velmo::dialogs
