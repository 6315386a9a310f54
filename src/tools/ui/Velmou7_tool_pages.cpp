// The noise, lighting and SIL pages of the miscellaneous calculations window.
#include "tools/ui/Velmou7_form.h"

#include "engineering/report_header.h"
#include "engineering/shared_settings.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/tool_records.h"
#include "model/ui/record_binding.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/radio_group.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "print/ui/report_print.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "tools/lighting_calculation.h"
#include "tools/noise_level.h"
#include "tools/sil_calculation.h"
#include "tools/tool_reports.h"

#include "ui_Velmou7_form.h"

#include <array>
#include <cmath>

namespace velmo::tools {

namespace {

using model::Reading;

model::lijst74 &geluid() { return model::data_model().geluid; }
model::lijst76 &verlichting() { return model::data_model().verlichting; }
model::lijst81 &sil() { return model::data_model().sil; }

QString tool_page_result(double value) { return services::double_to_label(value, true, false, 0, 1); }

// The print-job dialog's request of the lighting (74) and SIL (75) reports.
print::PrintJobRequest tool_report_request(int rapport_soort, const char16_t *title_key)
{
    print::PrintJobRequest request;
    request.module_nr = 7;
    // No title of its own in French and Spanish.
    for (int l = 0; l < 6; ++l)
        request.titles[std::size_t(l)] = services::catalogue_text(title_key, l);
    request.rapport_soort = rapport_soort;
    request.talen = {true, true, true, false, false, false};
    return request;
}

// Header, body at line spacing 1.2, footer; in the print language the dialog chose.
void print_tool_report(int rapport_soort, const char16_t *title_key, const std::function<void()> &body,
                       const std::function<void()> &after_body)
{
    // The print dialog switches the program's language to the print language, which a list run
    // on its worker reads for every text and number: refused while one goes on.
    if (files::project_wacht_op_berekening())
        return;
    const int interface_taal = services::taal;
    print::ReportPdf pdf;
    if (print::Velmoprinterinfo_al_form().open(tool_report_request(rapport_soort, title_key))) {
        pdf = print::write_report_pdf(rapport_soort, [&] {
            engineering::print_header_velmoberekening(1, true, rapport_soort, QString());
            if (services::ReportPrinter *printer = services::report_printer())
                printer->set_regelafstand_correctie(1.2);
            body();
            after_body();
        });
    }
    services::taal = interface_taal;
    print::finish_report_pdf(pdf);
}

// The SIL page's eight component rows: each component's and its parallel's name and safe failure
// fraction, row 1 first.
struct SilComponentEdits {
    QLineEdit *component, *sff, *parallel, *parallel_sff;
};

std::array<SilComponentEdits, 8> sil_component_edits(const Ui::Velmou7_form &u)
{
    return {{{u.E_component1, u.E_fk1, u.E_component11, u.E_fk11},
             {u.E_component2, u.E_fk2, u.E_component21, u.E_fk21},
             {u.E_component3, u.E_fk3, u.E_component31, u.E_fk31},
             {u.E_component4, u.E_fk4, u.E_component41, u.E_fk41},
             {u.E_component5, u.E_fk5, u.E_component51, u.E_fk51},
             {u.E_component6, u.E_fk6, u.E_component61, u.E_fk61},
             {u.E_component7, u.E_fk7, u.E_component71, u.E_fk71},
             {u.E_component8, u.E_fk8, u.E_component81, u.E_fk81}}};
}

} // namespace

void TVelmou7_form::bind_geluid()
{
    Ui::Velmou7_form &u = *ui_;
    const auto field = [](const char *name) { return model::field_of(geluid, name); };
    for (auto [control, name] : {std::pair{u.E_noise_trafo, "g_trafo"}, {u.E_noise_vsd, "g_vsd"}, {u.E_noise_motor, "g_motor"},
                                 {u.E_noise_motorvsd, "g_motorvsd"}, {u.E_noise_1, "g1"}, {u.E_noise_2, "g2"},
                                 {u.E_noise_3, "g3"}, {u.E_noise_4, "g4"}, {u.E_noise_5, "g5"},
                                 {u.E_noise_afstand, "geluidafstand"}})
        binder_->bind({.control = control, .field = field(name), .reading = Reading::whole_number,
                       .minimum = model::entry::non_negative.minimum, .maximum = model::entry::non_negative.maximum});
    // The spin boxes take 0 to 99 units (their fields' range).
    for (auto [control, name] : {std::pair{u.SE_noise_trafo, "a_trafo"}, {u.SE_noise_vsd, "a_vsd"},
                                 {u.SE_noise_motor, "a_motor"}, {u.SE_noise_motorvsd, "a_motorvsd"}})
        binder_->bind({.control = control, .field = field(name), .reading = Reading::spin_value});
    binder_->bind({.control = u.Cbx_giethars, .field = field("giethars"), .reading = Reading::checked});
    binder_->bind({.control = u.CB_noise_punt, .field = field("lijn_ipv_punt"), .reading = Reading::checked});
}

void TVelmou7_form::bind_verlichting()
{
    Ui::Velmou7_form &u = *ui_;
    const auto field = [](const char *name) { return model::field_of(verlichting, name); };
    for (auto [control, name] : {std::pair{u.E_Omschrijving, "omschrijving"}, {u.E_omschrijving_armatuur, "omschrijving_armatuur"}})
        binder_->bind({.control = control, .field = field(name), .reading = Reading::text});
    for (auto [control, name] : {std::pair{u.E_lengte_verlichting, "lengte"}, {u.E_breedte_verlichting, "breedte"},
                                 {u.E_hoogteVloerPlafond, "hoogtevloerplafond"}, {u.E_hoogteWerkvlak, "hoogtewerkvlak"},
                                 {u.E_ophangafstand, "ophangafstand"}, {u.E_gewensteLux, "gewenstelux"},
                                 {u.E_LichtstroomperWatt, "LichtstroomperWatt"}}) {
        // Whole centimetres, lux and lumens, within what the project file keeps.
        const model::EntryRange range = model::entry_range(model::describe<model::lijst76>(), QString::fromLatin1(name)).value();
        binder_->bind({.control = control, .field = field(name), .reading = Reading::whole_number,
                       .minimum = range.minimum, .maximum = range.maximum});
    }
    for (auto [control, name] : {std::pair{u.E_Lampvermogen, "lampvermogen"}, {u.E_verouderingsfaktor, "verouderingsfaktor"},
                                 {u.E_Armatuurrendement, "armatuurrendement"}})
        binder_->bind({.control = control, .field = field(name), .minimum = model::entry::non_negative.minimum, .maximum = model::entry::non_negative.maximum});
    u.RG_reflectie->set_items({QStringLiteral("Good"), QStringLiteral("Bad"), QStringLiteral("Very bad")});
    u.RG_lichtspreiding->set_items({QStringLiteral("Direct lighting"), QStringLiteral("Direct/Steady lighting"),
                                    QStringLiteral("Steady scattered"), QStringLiteral("Indirect lighting")});
    // Item 0 good, 1 bad (neither flag), 2 very bad.
    binder_->bind({.control = u.RG_reflectie, .step = [this](model::Change &) {
                       const int item = ui_->RG_reflectie->item_index();
                       if (item < 0)
                           return;
                       verlichting().goedereflectie = item == 0;
                       verlichting().slechtereflectie = item == 2;
                   }});
    binder_->bind({.control = u.RG_lichtspreiding, .field = field("lichtspreiding"), .reading = Reading::item_index});
}

void TVelmou7_form::bind_sil()
{
    Ui::Velmou7_form &u = *ui_;
    const auto field = [](const char *name) { return model::field_of(sil, name); };
    // Each edit is bound to the record field of its own name without the "E_".
    const auto field_of_edit = [&field](const QLineEdit *edit) {
        return field(edit->objectName().mid(2).toLatin1().constData());
    };
    for (const SilComponentEdits &row : sil_component_edits(u)) {
        for (QLineEdit *edit : {row.component, row.parallel})
            binder_->bind({.control = edit, .field = field_of_edit(edit), .reading = Reading::text});
        for (QLineEdit *edit : {row.sff, row.parallel_sff})
            binder_->bind({.control = edit, .field = field_of_edit(edit), .minimum = model::entry::percentage.minimum, .maximum = model::entry::percentage.maximum});
    }
    u.RG_C->set_items({QStringLiteral("slight injury"), QStringLiteral("irreversible injury"), QStringLiteral("one or two death"),
                       QStringLiteral("many death")});
    u.RG_F->set_items({QStringLiteral("low (<3 hours per full day)"), QStringLiteral("high (>3 hours per full day)")});
    u.RG_p->set_items({QStringLiteral("good >50%"), QStringLiteral("bad <50%")});
    u.RG_W->set_items({QStringLiteral("very low  (<1x per 10 year)"), QStringLiteral("low     (1x per 1-10 year)"),
                       QStringLiteral("high   (>1x per year)")});
    for (auto [control, name] : {std::pair{u.RG_C, "c"}, {u.RG_F, "f"}, {u.RG_p, "p"}, {u.RG_W, "w"}})
        binder_->bind({.control = control, .field = field(name), .reading = Reading::item_plus_one});
    binder_->bind({.control = u.CB_simple, .field = field("simpel"), .reading = Reading::checked});
    // Double redundant wins when both boxes are ticked.
    for (QCheckBox *box : {u.CB_redundant1, u.CB_redundant2})
        binder_->bind({.control = box, .step = [this](model::Change &) {
                           sil().redundant = ui_->CB_redundant2->isChecked() ? 2 : ui_->CB_redundant1->isChecked() ? 1 : 0;
                       }});
}

void TVelmou7_form::set_help_links()
{
    Ui::Velmou7_form &u = *ui_;
    const auto per_taal = [](const char *nl, const char *en, const char *de) {
        const int t = services::taal;
        return QString::fromUtf8(t == 0 ? nl : t == 1 ? en : t == 2 ? de : "");
    };
    // Every field of the noise page but the two boxes also offers the topic on sound pressure.
    QWidget *const noise[] = {u.E_noise_trafo, u.E_noise_vsd, u.E_noise_motor, u.E_noise_motorvsd, u.SE_noise_trafo,
                              u.SE_noise_vsd, u.SE_noise_motor, u.SE_noise_motorvsd, u.E_noise_1, u.E_noise_2,
                              u.E_noise_3, u.E_noise_4, u.E_noise_5, u.E_noise_afstand, u.E_noise_result};
    for (QWidget *control : noise) {
        const QString key = control->property("helpKey").toString();
        set_help_action(control, [key, per_taal] {
            services::info_help_reset();
            services::infoHelp = key;
            services::HelpSeeAlso &entry = services::infoHelp.zie_ook[1];
            entry.link = QStringLiteral("general.geluidsdruk");
            entry.visible = per_taal("nadere info gelduidsdruk", "more info sound pressure", "weitere Info Schalldruck");
        });
    }
    for (QWidget *control : {static_cast<QWidget *>(u.E_gewensteLux), static_cast<QWidget *>(u.E_LichtstroomperWatt)}) {
        const QString key = control->property("helpKey").toString();
        set_help_action(control, [key, per_taal] {
            services::info_help_reset();
            services::infoHelp = key;
            auto &see = services::infoHelp.zie_ook;
            see[1].link = QStringLiteral("general.lux_lm");
            see[1].visible = QStringLiteral("Lux versus lumen versus candela");
            see[1].images[0] = QStringLiteral("Relatie_tussen_Lumen_Lux_Candela.jpg");
            see[2].link = QStringLiteral("general.cri");
            see[2].visible = per_taal("kleurechtheid CRI", "color fastness CRI", "Farbechtheit CRI");
            see[3].link = QStringLiteral("general.branduren");
            see[3].visible = per_taal("branduren", "burning hours", "Stunden brennen");
            see[4].link = QStringLiteral("general.gradenbundel");
            see[4].visible = per_taal("breedte lichtbundel, bijv. 6D", "width light beam, eg 6D", "Breite von Lichtstrahl, zB 6D");
            if (services::taal == 0) {
                see[5].link = QStringLiteral("general.normen");
                see[5].visible = QStringLiteral("eisen aan openbare verlichting");
            }
        });
    }
    for (QWidget *control : {static_cast<QWidget *>(u.E_Omschrijving), static_cast<QWidget *>(u.E_Lampvermogen),
                             static_cast<QWidget *>(u.E_AantalArmaturen)}) {
        const QString key = control->property("helpKey").toString();
        set_help_action(control, [key] {
            services::info_help_reset();
            services::infoHelp = key;
            if (services::taal == 0) {
                services::infoHelp.zie_ook[1].link = QStringLiteral("general.normen");
                services::infoHelp.zie_ook[1].visible = QStringLiteral("eisen aan openbare verlichting");
            }
        });
    }
    set_help_key(u.B_calculate_sil, QStringLiteral("velmou1.B_calculate"));
    set_help_action(u.B_sil_printen, [] {
        services::info_help_reset();
        services::infoHelp = QStringLiteral("velmou1.B_print");
        services::infoHelp.image_filenaam[0] = QStringLiteral("B_print.jpg");
    });
}

void TVelmou7_form::zet_geluid_controls_in_form()
{
    Ui::Velmou7_form &u = *ui_;
    for (QWidget *w : std::initializer_list<QWidget *>{u.E_noise_trafo, u.E_noise_vsd, u.E_noise_motor, u.E_noise_motorvsd,
                                                       u.SE_noise_trafo, u.SE_noise_vsd, u.SE_noise_motor,
                                                       u.SE_noise_motorvsd, u.E_noise_1, u.E_noise_2, u.E_noise_3,
                                                       u.E_noise_4, u.E_noise_5, u.E_noise_afstand, u.Cbx_giethars,
                                                       u.CB_noise_punt})
        binder_->fill(w);
}

void TVelmou7_form::B_calculate_geluidClick()
{
    if (!binder_->finish_pending())
        return;
    zet_geluid_controls_in_form();
    engineering::zet_huidigeberekeningstype_actief(7);
    ui_->E_noise_result->setText(QStringLiteral("  ") + QString::number(std::lround(bereken_geluid(geluid()))));
}

void TVelmou7_form::zet_verlichting_in_form()
{
    Ui::Velmou7_form &u = *ui_;
    for (QWidget *w : std::initializer_list<QWidget *>{u.E_Omschrijving, u.E_omschrijving_armatuur, u.E_lengte_verlichting,
                                                       u.E_breedte_verlichting, u.E_hoogteVloerPlafond, u.E_hoogteWerkvlak,
                                                       u.E_ophangafstand, u.E_gewensteLux, u.E_Lampvermogen,
                                                       u.E_LichtstroomperWatt, u.E_verouderingsfaktor,
                                                       u.E_Armatuurrendement, u.RG_lichtspreiding})
        binder_->fill(w);
    const model::lijst76 &v = verlichting();
    u.RG_reflectie->set_item_index(v.goedereflectie ? 0 : v.slechtereflectie ? 2 : 1);
}

void TVelmou7_form::B_calculate_verlichtingClick()
{
    if (!binder_->finish_pending())
        return;
    zet_verlichting_in_form();
    engineering::zet_huidigeberekeningstype_actief(7);
    const LightingResult r = bereken_verlichting(verlichting());
    // The room's and ageing factor's lower limits show at once, so that the page and its
    // report give the inputs the results were calculated with.
    zet_verlichting_in_form();
    Ui::Velmou7_form &u = *ui_;
    u.E_LichtstroomArmatuur->setText(QLatin1Char(' ') + QString::number(std::lround(r.lichtstroom)));
    u.E_ruimteindex->setText(tool_page_result(r.ruimteindex));
    u.E_Vertrekrendement->setText(tool_page_result(r.rendement));
    u.E_AantalArmaturen->setText(tool_page_result(r.aantal));
}

void TVelmou7_form::zet_sil_berekening_controls_in_form()
{
    Ui::Velmou7_form &u = *ui_;
    for (const SilComponentEdits &row : sil_component_edits(u))
        for (QLineEdit *edit : {row.component, row.parallel, row.sff, row.parallel_sff})
            binder_->fill(edit);
    for (QWidget *w : std::initializer_list<QWidget *>{u.RG_C, u.RG_F, u.RG_p, u.RG_W, u.CB_simple})
        binder_->fill(w);
    const QSignalBlocker block1(u.CB_redundant1);
    const QSignalBlocker block2(u.CB_redundant2);
    u.CB_redundant1->setChecked(sil().redundant == 1);
    u.CB_redundant2->setChecked(sil().redundant == 2);
}

void TVelmou7_form::B_calculate_silClick()
{
    if (!binder_->finish_pending())
        return;
    const platform::BusyCursor busy;
    engineering::zet_huidigeberekeningstype_actief(7);
    const SilResult r = bereken_sil(sil());
    // The limits of a file's values show in the fields.
    zet_sil_berekening_controls_in_form();
    Ui::Velmou7_form &u = *ui_;
    const QString sil_is = QStringLiteral("SIL=");
    u.L_SIL_nodig->setText(sil_is + (!r.nodig                ? QStringLiteral(" -")
                                     : *r.nodig == 0           ? QStringLiteral("n.v.t.")
                                     : *r.nodig == sil_boven_4 ? QStringLiteral(">4")
                                                               : QString::number(*r.nodig)));
    u.L_SIL_bereikt->setText(sil_is + (r.bereikt > 0 ? QString::number(r.bereikt) : QStringLiteral(" -")));
    const char16_t *key = r.oordeel == SilOordeel::betrouwbaarder ? u"tools.velmou7.sil_betrouwbaarder"
                          : r.oordeel == SilOordeel::precies      ? u"tools.velmou7.sil_precies"
                          : r.oordeel == SilOordeel::onvoldoende  ? u"tools.velmou7.sil_onvoldoende"
                                                                  : nullptr;
    for (int l = 0; l < 3; ++l)
        sil_resultaat_[std::size_t(l)] = key ? services::catalogue_text(key, l) : QString();
    const QColor colour = r.oordeel == SilOordeel::onvoldoende ? QColor(251, 0, 0) : QColor(0, 132, 0);
    QPalette palette = u.L_SIL_resultaat->palette();
    palette.setColor(QPalette::WindowText, colour);
    u.L_SIL_resultaat->setPalette(palette);
    if (services::taal >= 0 && services::taal <= 2)
        u.L_SIL_resultaat->setText(sil_resultaat_[std::size_t(services::taal)]);
}

void TVelmou7_form::B_sil_printenClick()
{
    // The report prints what the page shows: the page is calculated first, as Calculate does, so
    // that no level or verdict of an earlier risk graph is printed beside the one shown.
    if (!binder_->finish_pending())
        return;
    B_calculate_silClick();
    Ui::Velmou7_form &u = *ui_;
    SilReportPage page;
    platform::RadioGroup *const groups[] = {u.RG_C, u.RG_F, u.RG_p, u.RG_W};
    for (std::size_t n = 0; n < 4; ++n) {
        page.parameter_caption[n] = groups[n]->title();
        const int item = groups[n]->item_index();
        page.parameter_item[n] = item >= 0 && item < groups[n]->items().size() ? groups[n]->items()[item] : QStringLiteral(" -");
    }
    page.nodig = u.L_SIL_nodig->text();
    page.bereikt = u.L_SIL_bereikt->text();
    const std::array<SilComponentEdits, 8> rows = sil_component_edits(u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        page.component[i] = rows[i].component->text();
        page.sff[i] = rows[i].sff->text();
        page.parallel[i] = rows[i].parallel->text();
        page.parallel_sff[i] = rows[i].parallel_sff->text();
    }
    page.resultaat = sil_resultaat_;
    print_tool_report(75, u"tools.sil_report.dialoog_titel", [&page] { print_sil_report_body(page, services::taal); }, [] {
        if (services::ReportPrinter *printer = services::report_printer()) {
            printer->writetxtprn(1, true, QString());
            printer->writetxtprn(1, true, QString());
        }
        engineering::print_footer_velmoberekening(1, false, 0, true);
    });
}

void TVelmou7_form::B_printen_verlichtingClick()
{
    // Calculated first, as Calculate does: the printed results are those of the printed room.
    if (!binder_->finish_pending())
        return;
    B_calculate_verlichtingClick();
    Ui::Velmou7_form &u = *ui_;
    LightingReportPage page;
    QLineEdit *const ruimte[] = {u.E_lengte_verlichting, u.E_breedte_verlichting, u.E_hoogteVloerPlafond, u.E_hoogteWerkvlak,
                                 u.E_ophangafstand};
    for (std::size_t n = 0; n < 5; ++n)
        page.ruimte[n] = ruimte[n]->text();
    page.armatuur = u.E_omschrijving_armatuur->text();
    QLineEdit *const licht[] = {u.E_gewensteLux, u.E_Lampvermogen, u.E_LichtstroomperWatt, u.E_verouderingsfaktor,
                                u.E_Armatuurrendement};
    for (std::size_t n = 0; n < 5; ++n)
        page.licht[n] = licht[n]->text();
    page.goedereflectie = verlichting().goedereflectie;
    page.slechtereflectie = verlichting().slechtereflectie;
    page.lichtspreiding = u.RG_lichtspreiding->item_index();
    QLineEdit *const resultaat[] = {u.E_LichtstroomArmatuur, u.E_ruimteindex, u.E_Vertrekrendement, u.E_AantalArmaturen};
    for (std::size_t n = 0; n < 4; ++n)
        page.resultaat[n] = resultaat[n]->text();
    print_tool_report(74, u"tools.lighting_report.dialoog_titel", [&page] {
        // The description is the one typed into the print-job dialog.
        page.omschrijving = model::data_model().printinfo.omschrijving;
        print_lighting_report_body(page, services::taal);
    }, [] {
        if (services::ReportPrinter *printer = services::report_printer())
            printer->writetxtprn(1, true, QString());
        if (model::data_model().printinfo.print_toelichting1)
            services::print_toelichting1(1, 3, false);
        engineering::print_footer_velmoberekening(1, true, 0, true);
    });
}

} // namespace velmo::tools
