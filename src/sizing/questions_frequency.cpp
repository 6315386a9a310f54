#include "sizing/questions_frequency.h"

#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/settings_access.h"
#include "sizing/questions_support.h"

#include <Qt>

namespace velmo::sizing {

using model::NoticeFlag;

namespace {

// What differs between the DC and the other-frequency correction.
struct CorrectionKind {
    bool model::lijst5::*suitable = nullptr;
    double model::lijst5::*therm = nullptr;
    double model::lijst5::*magn = nullptr;
    services::Boodschap suitable_notice;
    services::Boodschap question;
    QString title_key;
    QString query_help_key;
    QString range_error_key;
    bool tip_due = false;
    NoticeFlag tip_flag{};
    services::Boodschap tip;
    QString help_key;
};

QString stored_grid_frequency()
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Hz"));
}

void ask_correction(int module, model::lijst5 &device, const CorrectionKind &kind)
{
    double &therm = device.*kind.therm;
    double &magn = device.*kind.magn;
    for (;;) {
        services::WaardeOpvragen query = nieuwe_waardevraag(module, 5);
        query.set_title(kind.title_key);
        query.help_key = kind.query_help_key;
        services::WaardeRij &thermal = query.rows[1];
        thermal.shown = true;
        thermal.set_left_label(QStringLiteral("sizing.caption.thermal_correction_factor"));
        thermal.set_right_label(QStringLiteral("sizing.caption.correction_range"));
        thermal.text = services::double_to_label(therm, false, false, 0, 0);
        services::WaardeRij &magnetic = query.rows[2];
        magnetic.shown = true;
        magnetic.set_left_label(QStringLiteral("sizing.caption.magnetic_correction_factor"));
        magnetic.set_right_label(QStringLiteral("sizing.caption.correction_range"));
        magnetic.text = services::double_to_label(magn, false, false, 0, 0);

        if (!services::do_vqmwaardeopvragen(query)) {
            therm = 0;
            magn = 0;
            services::boodschap(services::catalogue_message(QStringLiteral("sizing.frequency.cancelled_program_corrects")));
            return;
        }
        therm = lees_getal_uit_tekst(thermal.text).value;
        magn = lees_getal_uit_tekst(magnetic.text).value;
        const auto valid = [](double f) { return f > 0.19999 && f <= 4.0001; };
        if (valid(therm) && valid(magn))
            return;
        services::toon_bericht(kind.range_error_key);
    }
}

void show_correction_tip(const CorrectionKind &kind)
{
    if (!kind.tip_due)
        return;
    for (;;) {
        const int pressed = services::boodschap(kind.tip);
        if (pressed == knop_2)
            model::niet_meer_tonen(kind.tip_flag);
        if (pressed != knop_3)
            return;
        // The help of the device's suitability box, with the related topics; the viewer opens
        // on its key.
        services::fill_help_reference_for_key(kind.help_key);
        services::load_help_text(Qt::Key_F1);
    }
}

void process_correction(int module, model::lijst5 &device, const CorrectionKind &kind, int question_focus)
{
    if (device.*kind.suitable) {
        services::boodschap(kind.suitable_notice);
        return;
    }
    services::Boodschap question = kind.question;
    question.focus = question_focus;
    if (services::boodschap(question) == knop_2)
        ask_correction(module, device, kind);
    show_correction_tip(kind);
}

} // namespace

void doe_verwerken_keuze_DC(int module, const model::lijst1 &, model::lijst5 &device)
{
    CorrectionKind kind;
    kind.suitable = &model::lijst5::automaat_is_DC_geschikt;
    kind.therm = &model::lijst5::userinstelling_correctie_automaat_DC_voor_therm;
    kind.magn = &model::lijst5::userinstelling_correctie_automaat_DC_voor_magn;
    kind.suitable_notice = services::catalogue_message(QStringLiteral("sizing.frequency.device_made_for_dc"));
    kind.question = services::catalogue_message(QStringLiteral("sizing.frequency.dc_correction"));
    kind.title_key = QStringLiteral("sizing.caption.request_dc_correction");
    kind.query_help_key = QStringLiteral("opvragen_factor_DC");
    kind.range_error_key = QStringLiteral("sizing.frequency.dc_factors_out_of_range");
    kind.tip_flag = NoticeFlag::getoond_anderefreq_wijzigtautomaat_karakteristiek2;
    kind.tip_due = model::mag_tonen(kind.tip_flag);
    kind.tip = services::catalogue_message(QStringLiteral("sizing.frequency.dc_breaker_reacts_differently"));
    kind.help_key = QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt");
    const int focus = device.userinstelling_correctie_automaat_DC_voor_therm >= 0.01 ? 2 : 1;
    process_correction(module, device, kind, focus);
}

void doe_verwerken_keuze_n50Hz(int module, const model::lijst1 &base, model::lijst5 &device)
{
    const QString f = services::int_to_label(base.freq, 0, 0);
    const QString g = gridfreq_or_5060Hz();
    const QString r = stored_grid_frequency();
    CorrectionKind kind;
    kind.suitable = &model::lijst5::automaat_is_n50Hz_geschikt;
    kind.therm = &model::lijst5::userinstelling_correctie_automaat_n50Hz_voor_therm;
    kind.magn = &model::lijst5::userinstelling_correctie_automaat_n50Hz_voor_magn;
    kind.suitable_notice = services::catalogue_message(QStringLiteral("sizing.frequency.device_made_for_frequency"));
    kind.question = services::catalogue_message(QStringLiteral("sizing.frequency.other_than_50_hz"), {f, g});
    kind.title_key = QStringLiteral("sizing.caption.request_frequency_correction");
    kind.query_help_key = QStringLiteral("opvragen_factor_n50Hz");
    kind.range_error_key = QStringLiteral("sizing.frequency.factors_out_of_range");
    kind.tip_flag = NoticeFlag::getoond_anderefreq_wijzigtautomaat_karakteristiek3;
    const model::DefinitionGlobals &limits = model::definition_globals();
    kind.tip_due = model::mag_tonen(kind.tip_flag)
        && (base.freq < limits.ondergrens_5060Hz || base.freq > limits.bovengrens_5060Hz);
    kind.tip = services::catalogue_message(QStringLiteral("sizing.frequency.breaker_reacts_differently"), {r});
    kind.help_key = QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt");
    process_correction(module, device, kind, 1);
}

} // namespace velmo::sizing
